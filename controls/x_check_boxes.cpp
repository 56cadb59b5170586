#include "controls/x_check_boxes.h"

#include "controls/x_panels.h"
#include "platform/rtl/published.h"
#include "platform/ui/accel_char.h"

namespace {
constexpr TColor kDotColor = 32768; // green
constexpr int kTextGap = 5;
} // namespace

void DrawCheckTick(TCanvas& Canvas, TPoint o, TColor Color)
{
    static constexpr int kLines[6][4] = {{3, 5, 7, 9}, {3, 6, 6, 9}, {3, 7, 6, 10},
                                         {9, 3, 5, 7}, {9, 4, 5, 8}, {9, 5, 6, 8}};
    Canvas.Pen().SetColor(Color);
    Canvas.Pen().SetStyle(psSolid);
    Canvas.Pen().SetWidth(1);
    for (const auto& l : kLines) {
        Canvas.MoveTo(o.X + l[0], o.Y + l[1]);
        Canvas.LineTo(o.X + l[2], o.Y + l[3]);
    }
}

void DrawRadioDot(TCanvas& Canvas, const TRect& Box, TColor Color)
{
    TRect dot = Box;
    InflateRect(dot, -3, -3);
    Canvas.Pen().SetColor(Color);
    Canvas.Brush().SetColor(Color);
    Canvas.Ellipse(dot);
}

// ---- TXCustomCheckBox

const TClassInfo& TXCustomCheckBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXCustomCheckBox>().Boolean("Checked", &TXCustomCheckBox::Checked,
                                                                        &TXCustomCheckBox::SetChecked, false)};
    return info;
}

TXCustomCheckBox::TXCustomCheckBox(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 121, 17);
    SetParentColor(true);
    SetParentFont(true);
    SetTabStop(true);
}

void TXCustomCheckBox::SetChecked(bool Value)
{
    if (Value != FChecked)
        Perform(CM_CHANGED);
}

void TXCustomCheckBox::Toggle() { Perform(CM_CHANGED); }

void TXCustomCheckBox::CMChanged(TMessage& Message)
{
    FChecked = !FChecked;
    if (OnChange)
        OnChange(this);
    Invalidate();
    TCustomControl::CMChanged(Message);
}

void TXCustomCheckBox::SetTransparent(bool value)
{
    if (value != FTransparent) {
        FTransparent = value;
        Invalidate();
    }
}
void TXCustomCheckBox::SetLayout(TLeftRight value)
{
    if (value == FLayout)
        return;
    FLayout = value;
    LayoutRects();
    Invalidate();
}
void TXCustomCheckBox::SetLabelFormat(TXLabelFormats value)
{
    if (value == FLabelFormat)
        return;
    FLabelFormat = value;
    InvalidateRect(FTextRect);
}

void TXCustomCheckBox::LayoutRects()
{
    const TSize g = GetGlyphSize();
    const TRect c = ClientRect();
    const int top = (c.Height() - g.cy) / 2;
    const int textWidth = c.Width() - g.cx - kTextGap;
    if (FLayout == taRightJustify) {
        FGlyphRect = Bounds(c.Width() - g.cx, top, g.cx, g.cy);
        FTextRect = Rect(0, 0, textWidth, c.Height());
    } else {
        FGlyphRect = Bounds(0, top, g.cx, g.cy);
        FTextRect = Rect(g.cx + kTextGap, 0, g.cx + kTextGap + textWidth, c.Height());
    }
}

void TXCustomCheckBox::WMSize(TMessage& Message)
{
    LayoutRects();
    TCustomControl::WMSize(Message);
}

void TXCustomCheckBox::Click()
{
    if (CanToggle())
        Toggle();
    TCustomControl::Click();
}

void TXCustomCheckBox::DblClick()
{
    if (CanToggle())
        Toggle();
    TCustomControl::DblClick();
}

void TXCustomCheckBox::PrepareGlyphCanvas(TCanvas& Canvas)
{
    Canvas.Pen().SetColor(FlatFrameColor);
    Canvas.Pen().SetStyle(psSolid);
    Canvas.Pen().SetWidth(1);
    Canvas.Brush().SetStyle(bsSolid);
    if (FHot && FPressed)
        Canvas.Brush().SetColor(static_cast<TColor>(0x808080));
    else if (FHot)
        Canvas.Brush().SetColor(clWhite);
    else
        Canvas.Brush().SetColor(Color());
}

void TXCustomCheckBox::Paint()
{
    LayoutRects();
    TCanvas& c = Canvas();
    if (FTransparent) {
        DrawParentBackground(this, c);
    } else {
        c.Brush().SetColor(Color());
        c.FillRect(ClientRect());
    }
    DrawGlyph(c);
    DrawCaption(c);
}

void TXCustomCheckBox::DrawCaption(TCanvas& c)
{
    TTextFormat format;
    LabelFormatToTextFormat(FLabelFormat, FLayout, format);
    c.SetFont(Font());
    c.Brush().SetStyle(bsClear);
    TRect measure = FTextRect;
    DrawTextFormatConst(c, measure, Caption(), format + TTextFormat{tfCalcRect});
    TRect r = FTextRect;
    const int h = RectHeight(measure), w = std::min(RectWidth(measure), RectWidth(FTextRect));
    r.Top = FTextRect.Top + (RectHeight(FTextRect) - h) / 2;
    r.Bottom = r.Top + h;
    if (FLayout == taRightJustify)
        r.Left = r.Right - w;
    else
        r.Right = r.Left + w;
    DrawCaptionText(c, Caption(), r, format, Enabled());
    if (Focused()) {
        TRect focus = r;
        InflateRect(focus, 1, 1);
        c.Brush().SetColor(clBtnFace);
        c.DrawFocusRect(focus);
    }
}

void TXCustomCheckBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        FHot = true;
        FPressed = true;
        if (CanFocus())
            SetFocus();
        Invalidate();
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TXCustomCheckBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        FPressed = false;
        Invalidate();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TXCustomCheckBox::KeyPress(char32_t& Key)
{
    TCustomControl::KeyPress(Key);
    if (Key == U' ') {
        Click();
        Key = 0;
    }
}

void TXCustomCheckBox::CMMouseEnter(TMessage& Message)
{
    TCustomControl::CMMouseEnter(Message);
    FHot = true;
    InvalidateRect(FGlyphRect);
}

void TXCustomCheckBox::CMMouseLeave(TMessage& Message)
{
    TCustomControl::CMMouseLeave(Message);
    FHot = false;
    InvalidateRect(FGlyphRect);
}

void TXCustomCheckBox::CMDialogChar(TMessage& Message)
{
    if (IsAccel(TWMChar(Message).CharCode(), Caption()) && CanFocus()) {
        SetFocus();
        if (Focused())
            Click();
        Message.Result = 1;
        return;
    }
    TCustomControl::CMDialogChar(Message);
}

void TXCustomCheckBox::CMEnabledChanged(TMessage& Message)
{
    TCustomControl::CMEnabledChanged(Message);
    InvalidateRect(FTextRect);
}

void TXCustomCheckBox::CMTextChanged(TMessage& Message)
{
    TCustomControl::CMTextChanged(Message);
    InvalidateRect(FTextRect);
}

void TXCustomCheckBox::WMSetFocus(TMessage& Message)
{
    TCustomControl::WMSetFocus(Message);
    InvalidateRect(FTextRect);
}

void TXCustomCheckBox::WMKillFocus(TMessage& Message)
{
    TCustomControl::WMKillFocus(Message);
    InvalidateRect(FTextRect);
}

// ---- TXCheckBox

const TClassInfo& TXCheckBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXCheckBox>()};
    return info;
}

void TXCheckBox::DrawGlyph(TCanvas& c)
{
    PrepareGlyphCanvas(c);
    const TRect box = GlyphRect();
    c.FillRect(box);
    if (Checked())
        DrawCheckTick(c, box.TopLeft(), Enabled() ? clBlack : clBtnShadow);
    DrawFlatFrame(c, Color(), box, 0);
}

// ---- TXRadioBox

const TClassInfo& TXRadioBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXRadioBox>()};
    return info;
}

void TXRadioBox::DrawGlyph(TCanvas& c)
{
    PrepareGlyphCanvas(c);
    c.Ellipse(GlyphRect());
    if (Checked())
        DrawRadioDot(c, GlyphRect(), Enabled() ? kDotColor : clBtnShadow);
}

void TXRadioBox::CMChanged(TMessage& Message)
{
    const bool checking = !Checked();
    SetTabStop(checking);
    if (checking && Parent()) {
        for (TControl* c : Parent()->ControlList()) {
            auto* other = dynamic_cast<TXRadioBox*>(c);
            if (other && other != this && other->FGroupIndex == FGroupIndex && other->Checked())
                other->Perform(CM_CHANGED);
        }
    }
    TXCustomCheckBox::CMChanged(Message);
}
