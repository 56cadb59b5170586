#include "platform/ui/buttons.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cctype>

#include "platform/rtl/published.h"
#include "platform/ui/draw_edge.h"
#include "platform/ui/draw_text.h"
#include "platform/ui/forms.h"
#include "platform/ui/qt_bridge.h"

TButtonLayoutResult CalcButtonLayout(const TRect& client, TPoint offset, TSize glyphSize, TSize textSize,
                                     TButtonLayout layout, int margin, int spacing)
{
    const TSize clientSize{client.Width(), client.Height()};
    TButtonLayoutResult out;
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    if (horizontal) {
        out.GlyphPos.Y = (clientSize.cy - glyphSize.cy + 1) / 2;
        out.TextBounds.Top = (clientSize.cy - textSize.cy + 1) / 2;
    } else {
        out.GlyphPos.X = (clientSize.cx - glyphSize.cx + 1) / 2;
        out.TextBounds.Left = (clientSize.cx - textSize.cx + 1) / 2;
    }
    if (textSize.cx == 0 || glyphSize.cx == 0)
        spacing = 0;
    const int avail = horizontal ? clientSize.cx : clientSize.cy;
    const int glyphLen = horizontal ? glyphSize.cx : glyphSize.cy;
    const int textLen = horizontal ? textSize.cx : textSize.cy;
    if (margin == -1) {
        if (spacing == -1) {
            margin = (avail - glyphLen - textLen) / 3;
            spacing = margin;
        } else {
            margin = (avail - glyphLen - spacing - textLen + 1) / 2;
        }
    } else if (spacing == -1) {
        spacing = (avail - margin - glyphLen - textLen) / 2;
    }
    int glyphAt = 0, textAt = 0;
    switch (layout) {
    case blGlyphLeft:
    case blGlyphTop:
        glyphAt = margin;
        textAt = glyphAt + glyphLen + spacing;
        break;
    case blGlyphRight:
    case blGlyphBottom:
        glyphAt = avail - margin - glyphLen;
        textAt = glyphAt - spacing - textLen;
        break;
    }
    if (horizontal) {
        out.GlyphPos.X = glyphAt;
        out.TextBounds.Left = textAt;
    } else {
        out.GlyphPos.Y = glyphAt;
        out.TextBounds.Top = textAt;
    }
    out.GlyphPos.X += client.Left + offset.X;
    out.GlyphPos.Y += client.Top + offset.Y;
    out.TextBounds.Left += client.Left + offset.X;
    out.TextBounds.Top += client.Top + offset.Y;
    out.TextBounds.Right = out.TextBounds.Left + textSize.cx;
    out.TextBounds.Bottom = out.TextBounds.Top + textSize.cy;
    return out;
}

int GlyphIndexFor(TButtonState state, int numGlyphs)
{
    const int index = static_cast<int>(state);
    return index < numGlyphs ? index : 0;
}

void DrawGlyphImage(TCanvas& canvas, const TBitmap& glyph, int numGlyphs, int index, int x, int y)
{
    if (glyph.Empty() || numGlyphs < 1)
        return;
    const int w = glyph.Width() / numGlyphs;
    const QImage piece = glyph.Image().copy(index * w, 0, w, glyph.Height());
    const QImage masked = MaskedImage(piece, FromQRgb(piece.pixel(0, piece.height() - 1)));
    canvas.Painter()->drawImage(QPoint(x, y), masked);
}

void DrawButtonFace(TCanvas& canvas, TRect& r, bool pressed, bool isDefault)
{
    if (isDefault) {
        canvas.Brush().SetColor(clWindowFrame);
        canvas.FrameRect(r);
        InflateRect(r, -1, -1);
    }
    canvas.Painter()->fillRect(ToQRect(r), ToQColor(clBtnFace));
    if (pressed) {
        canvas.Brush().SetColor(clBtnShadow);
        canvas.FrameRect(r);
        InflateRect(r, -1, -1);
    } else {
        DrawEdge(canvas, r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    }
}

// ---- TButtonGlyph

TButtonGlyph::TButtonGlyph(TControl& button) : FButton(button), FGlyph(std::make_unique<TBitmap>()) {}
TButtonGlyph::~TButtonGlyph() = default;

void TButtonGlyph::SetGlyph(const TBitmap& value)
{
    FGlyph->Assign(value);
    FButton.Invalidate();
}
void TButtonGlyph::SetNumGlyphs(int value)
{
    value = std::clamp(value, 1, 4);
    if (value != FNumGlyphs) {
        FNumGlyphs = value;
        FButton.Invalidate();
    }
}
void TButtonGlyph::SetLayout(TButtonLayout value)
{
    if (value != FLayout) {
        FLayout = value;
        FButton.Invalidate();
    }
}
void TButtonGlyph::SetMargin(int value)
{
    if (value != FMargin && value >= -1) {
        FMargin = value;
        FButton.Invalidate();
    }
}
void TButtonGlyph::SetSpacing(int value)
{
    if (value != FSpacing) {
        FSpacing = value;
        FButton.Invalidate();
    }
}

void TButtonGlyph::DrawGlyphAndCaption(TCanvas& c, const std::string& caption, const TRect& r, TPoint offset,
                                       TButtonState state)
{
    TRect textRect = Rect(0, 0, r.Width(), 0);
    TSize textSize;
    if (!caption.empty()) {
        DrawText(c, caption, textRect, DT_CALCRECT | DT_SINGLELINE);
        textSize = {textRect.Width(), textRect.Height()};
    }
    const TSize glyphSize = FGlyph->Empty() ? TSize{} : TSize{FGlyph->Width() / FNumGlyphs, FGlyph->Height()};
    const auto lay = CalcButtonLayout(r, offset, glyphSize, textSize, FLayout, FMargin, FSpacing);
    if (!FGlyph->Empty())
        DrawGlyphImage(c, *FGlyph, FNumGlyphs, GlyphIndexFor(state, FNumGlyphs), lay.GlyphPos.X, lay.GlyphPos.Y);
    c.Brush().SetStyle(bsClear);
    TRect t = lay.TextBounds;
    if (state == bsDisabled) {
        OffsetRect(t, 1, 1);
        c.Font().SetColor(clBtnHighlight);
        DrawText(c, caption, t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        OffsetRect(t, -1, -1);
        c.Font().SetColor(clBtnShadow);
    }
    DrawText(c, caption, t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// ---- TButtonControl

const TClassInfo& TButtonControl::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TButtonControl>()};
    return info;
}

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner)
{
    SetControlStyle({csSetCaption, csDoubleClicks, csClickEvents});
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    SetColor(clBtnFace);
}

void TButtonControl::SetDefault(bool value)
{
    if (value == FDefault)
        return;
    FDefault = value;
    SetButtonStyle(value);
}

void TButtonControl::SetButtonStyle(bool ADefault)
{
    if (ADefault == FActive)
        return;
    FActive = ADefault;
    Invalidate();
}

void TButtonControl::Click()
{
    for (TWinControl* p = Parent(); p; p = p->Parent()) {
        if (auto* form = dynamic_cast<TForm*>(p)) {
            if (FModalResult != 0)
                form->SetModalResult(FModalResult);
            break;
        }
    }
    TWinControl::Click();
}

void TButtonControl::SetPressed(bool value)
{
    if (value == FPressed)
        return;
    FPressed = value;
    Invalidate();
}

void TButtonControl::WMPaint(TMessage& Message)
{
    if (TCanvas* canvas = TWMPaint(Message).Canvas()) {
        TDrawItemStruct dis;
        if (FPressed)
            dis.itemState |= ODS_SELECTED;
        if (Focused())
            dis.itemState |= ODS_FOCUS;
        if (!Enabled())
            dis.itemState |= ODS_DISABLED;
        if (FActive)
            dis.itemState |= ODS_DEFAULT;
        dis.rcItem = ClientRect();
        dis.Canvas = canvas;
        Perform(DrawItemMessage(dis));
    }
    TWinControl::WMPaint(Message);
}

void TButtonControl::WMLButtonDown(TMessage& Message)
{
    if (CanFocus())
        SetFocus();
    FTracking = true;
    SetPressed(true);
    TWinControl::WMLButtonDown(Message);
}

void TButtonControl::WMLButtonDblClk(TMessage& Message) { WMLButtonDown(Message); }

void TButtonControl::WMMouseMove(TMessage& Message)
{
    if (FTracking)
        SetPressed(PtInRect(ClientRect(), TWMMouse(Message).Pos()));
    TWinControl::WMMouseMove(Message);
}

void TButtonControl::WMLButtonUp(TMessage& Message)
{
    FTracking = false;
    SetPressed(false);
    TWinControl::WMLButtonUp(Message);
}

void TButtonControl::WMSetFocus(TMessage& Message)
{
    SetButtonStyle(true);
    Invalidate();
    TWinControl::WMSetFocus(Message);
}

void TButtonControl::WMKillFocus(TMessage& Message)
{
    SetButtonStyle(FDefault);
    SetPressed(false);
    Invalidate();
    TWinControl::WMKillFocus(Message);
}

void TButtonControl::KeyDown(unsigned short& Key, TShiftState Shift)
{
    TWinControl::KeyDown(Key, Shift);
    if (Key == VK_SPACE) {
        SetPressed(true);
        Key = 0;
    } else if (Key == VK_RETURN) {
        Click();
        Key = 0;
    }
}

void TButtonControl::KeyUp(unsigned short& Key, TShiftState Shift)
{
    TWinControl::KeyUp(Key, Shift);
    if (Key == VK_SPACE && FPressed) {
        SetPressed(false);
        Click();
        Key = 0;
    }
}

void TButtonControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CN_DRAWITEM: CNDrawItem(Message); break;
    case CM_DIALOGKEY: CMDialogKey(Message); break;
    default: TWinControl::Dispatch(Message); break;
    }
}

void TButtonControl::CMDialogKey(TMessage& Message)
{
    const unsigned short key = TWMKey(Message).CharCode();
    if (((key == VK_RETURN && FActive) || (key == VK_ESCAPE && FCancel)) && CanFocus()) {
        Click();
        Message.Result = 1;
        return;
    }
    DefaultHandler(Message);
}

void TButtonControl::CMDialogChar(TMessage& Message)
{
    const std::string& t = Caption();
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == '&' && t[i + 1] != '&' &&
            std::tolower(static_cast<unsigned char>(t[i + 1])) ==
                std::tolower(static_cast<int>(TWMChar(Message).CharCode())) &&
            CanFocus()) {
            Click();
            Message.Result = 1;
            return;
        }
    }
    DefaultHandler(Message);
}

// ---- TBitBtn

const TClassInfo& TBitBtn::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TBitBtn>()};
    return info;
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButtonControl(AOwner), TButtonGlyph(static_cast<TControl&>(*this)) {}

void TBitBtn::SetKind(TBitBtnKind value)
{
    if (value == FKind)
        return;
    FKind = value;
    switch (value) {
    case bkOK:
        SetModalResult(mrOk);
        SetDefault(true);
        break;
    case bkCancel:
        SetModalResult(mrCancel);
        SetCancel(true);
        break;
    case bkYes:
        SetModalResult(mrYes);
        SetDefault(true);
        break;
    case bkNo: SetModalResult(mrNo); break;
    case bkAbort: SetModalResult(mrAbort); break;
    case bkRetry: SetModalResult(mrRetry); break;
    case bkIgnore: SetModalResult(mrIgnore); break;
    case bkAll: SetModalResult(mrAll); break;
    default: break;
    }
}

void TBitBtn::CNDrawItem(TMessage& Message)
{
    const TDrawItemStruct* dis = &TWMDrawItem(Message).DrawItemStruct();
    TCanvas& c = *dis->Canvas;
    TRect r = dis->rcItem;
    const bool pressed = dis->itemState & ODS_SELECTED;
    DrawButtonFace(c, r, pressed, dis->itemState & ODS_DEFAULT);
    const TButtonState state = (dis->itemState & ODS_DISABLED) ? bsDisabled : pressed ? bsDown : bsUp;
    c.SetFont(Font());
    DrawGlyphAndCaption(c, Caption(), r, pressed ? TPoint{1, 1} : TPoint{0, 0}, state);
    if (dis->itemState & ODS_FOCUS) {
        TRect f = r;
        InflateRect(f, -1, -1);
        c.DrawFocusRect(f);
    }
    Message.Result = 1;
}

// ---- TSpeedButton

const TClassInfo& TSpeedButton::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TSpeedButton>()};
    return info;
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), TButtonGlyph(static_cast<TControl&>(*this))
{
    SetBounds(0, 0, 23, 22);
    SetControlStyle({csCaptureMouse, csDoubleClicks});
    SetParentFont(true);
    SetColor(clBtnFace);
}

void TSpeedButton::SetFlat(bool value)
{
    if (value != FFlat) {
        FFlat = value;
        Invalidate();
    }
}
void TSpeedButton::SetTransparent(bool value)
{
    if (value != FTransparent) {
        FTransparent = value;
        Invalidate();
    }
}

void TSpeedButton::SetDown(bool value)
{
    if (FGroupIndex == 0)
        value = false;
    if (value == FDown)
        return;
    if (FDown && !FAllowAllUp) {
        // The last button down of a group stays down unless all may be up.
        bool other = false;
        if (Parent())
            for (TControl* c : Parent()->ControlList())
                if (auto* b = dynamic_cast<TSpeedButton*>(c);
                    b && b != this && b->FGroupIndex == FGroupIndex && b->FDown)
                    other = true;
        if (!other)
            return;
    }
    FDown = value;
    if (value) {
        if (FState == bsUp)
            Invalidate();
        FState = bsExclusive;
        UpdateExclusive();
    } else {
        FState = bsUp;
    }
    Invalidate();
}

void TSpeedButton::UpdateExclusive()
{
    if (!Parent() || FGroupIndex == 0)
        return;
    for (TControl* c : Parent()->ControlList()) {
        auto* b = dynamic_cast<TSpeedButton*>(c);
        if (!b || b == this || b->FGroupIndex != FGroupIndex || !b->FDown)
            continue;
        b->FDown = false;
        b->FState = bsUp;
        b->Invalidate();
    }
}

void TSpeedButton::Paint()
{
    if (!Enabled())
        FState = bsDisabled;
    else if (FState == bsDisabled)
        FState = (FDown && FGroupIndex != 0) ? bsExclusive : bsUp;
    TCanvas& c = Canvas();
    c.SetFont(Font());
    TRect paintRect = Rect(0, 0, Width(), Height());
    const bool down = FState == bsDown || FState == bsExclusive;
    if (!FFlat) {
        DrawButtonFace(c, paintRect, down, false);
    } else {
        if (down || (FMouseInControl && FState != bsDisabled) ||
            ComponentState().Contains(TComponentStateItem::csDesigning)) {
            TRect e = paintRect;
            DrawEdge(c, e, down ? BDR_SUNKENOUTER : BDR_RAISEDINNER, (FTransparent ? 0 : BF_MIDDLE) | BF_RECT);
        } else if (!FTransparent) {
            c.Brush().SetColor(Color());
            c.FillRect(paintRect);
        }
        InflateRect(paintRect, -1, -1);
    }
    DrawGlyphAndCaption(c, Caption(), paintRect, down ? TPoint{1, 1} : TPoint{0, 0}, FState);
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft && Enabled()) {
        if (!FDown) {
            FState = bsDown;
            Invalidate();
        }
        FDragging = true;
    }
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FDragging)
        return;
    TButtonState next = FDown ? bsExclusive : bsUp;
    if (X >= 0 && X < Width() && Y >= 0 && Y < Height())
        next = FDown ? bsExclusive : bsDown;
    if (next != FState) {
        FState = next;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!FDragging)
        return;
    FDragging = false;
    const bool doClick = X >= 0 && X < Width() && Y >= 0 && Y < Height();
    if (FGroupIndex == 0) {
        FState = bsUp;
        FMouseInControl = false;
        if (doClick && !(FState == bsExclusive || FState == bsDown))
            Invalidate();
    } else if (doClick) {
        SetDown(!FDown);
        if (FDown)
            Repaint();
    } else {
        if (FDown)
            FState = bsExclusive;
        Repaint();
    }
    if (doClick)
        Click();
    Invalidate();
}

void TSpeedButton::CMMouseEnter(TMessage& Message)
{
    TGraphicControl::CMMouseEnter(Message);
    if (FFlat && !FMouseInControl && Enabled() && DragMode() != dmAutomatic && !GetCaptureControl()) {
        FMouseInControl = true;
        Repaint();
    }
}

void TSpeedButton::CMMouseLeave(TMessage& Message)
{
    TGraphicControl::CMMouseLeave(Message);
    if (FFlat && FMouseInControl && Enabled() && !FDragging) {
        FMouseInControl = false;
        Invalidate();
    }
}

void TSpeedButton::CMEnabledChanged(TMessage& Message)
{
    FState = Enabled() ? (FDown ? bsExclusive : bsUp) : bsDisabled;
    TGraphicControl::CMEnabledChanged(Message);
}
