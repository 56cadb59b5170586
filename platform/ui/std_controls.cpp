#include "platform/ui/std_controls.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include "platform/rtl/published.h"
#include "platform/rtl/scoped_flag.h"
#include "platform/ui/dialog_codes.h"
#include "platform/ui/draw_edge.h"
#include "platform/ui/draw_text.h"
#include "platform/ui/event_bridge.h"
#include "platform/ui/forms.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/qt_bridge.h"

namespace {
unsigned AlignmentFlag(TAlignment a)
{
    switch (a) {
    case taRightJustify: return DT_RIGHT;
    case taCenter: return DT_CENTER;
    default: return DT_LEFT;
    }
}
} // namespace

// ---- TCustomPanel

const TClassInfo& TCustomPanel::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TCustomPanel>()};
    return info;
}
const TClassInfo& TPanel::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TPanel>()};
    return info;
}

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle(
        {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks, csReplicatable});
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TCustomPanel::SetBevelInner(TBevelCut value)
{
    if (value != FBevelInner) {
        FBevelInner = value;
        Realign();
        Invalidate();
    }
}
void TCustomPanel::SetBevelOuter(TBevelCut value)
{
    if (value != FBevelOuter) {
        FBevelOuter = value;
        Realign();
        Invalidate();
    }
}
void TCustomPanel::SetBevelWidth(int value)
{
    if (value != FBevelWidth) {
        FBevelWidth = value;
        Realign();
        Invalidate();
    }
}
void TCustomPanel::SetBorderWidth(int value)
{
    if (value != FBorderWidth) {
        FBorderWidth = value;
        Realign();
        Invalidate();
    }
}

void TCustomPanel::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    RecreateWnd();
}

void TCustomPanel::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    // A single border is the platform's sunken client edge.
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomPanel::AdjustClientRect(TRect& Rect)
{
    TCustomControl::AdjustClientRect(Rect);
    InflateRect(Rect, -FBorderWidth, -FBorderWidth);
    if (FBevelOuter != bvNone)
        InflateRect(Rect, -FBevelWidth, -FBevelWidth);
    if (FBevelInner != bvNone)
        InflateRect(Rect, -FBevelWidth, -FBevelWidth);
}

void TCustomPanel::Paint()
{
    TCanvas& c = Canvas();
    TRect r = ClientRect();
    auto bevel = [&](TBevelCut cut) {
        const TColor top = cut == bvLowered ? clBtnShadow : clBtnHighlight;
        const TColor bottom = cut == bvLowered ? clBtnHighlight : clBtnShadow;
        Frame3D(c, r, top, bottom, FBevelWidth);
    };
    if (FBevelOuter != bvNone)
        bevel(FBevelOuter);
    Frame3D(c, r, Color(), Color(), FBorderWidth);
    if (FBevelInner != bvNone)
        bevel(FBevelInner);
    c.Brush().SetColor(Color());
    c.FillRect(r);
    c.Brush().SetStyle(bsClear);
    c.SetFont(Font());
    const int h = c.TextHeight("W");
    r.Top = (r.Bottom + r.Top - h) / 2;
    r.Bottom = r.Top + h;
    DrawText(c, Caption(), r, DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE | AlignmentFlag(FAlignment));
}

// ---- TCustomGroupBox

const TClassInfo& TCustomGroupBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TCustomGroupBox>()};
    return info;
}
const TClassInfo& TGroupBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TGroupBox>()};
    return info;
}

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable});
    SetBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
}

void TCustomGroupBox::AdjustClientRect(TRect& Rect)
{
    TCustomControl::AdjustClientRect(Rect);
    Canvas().SetFont(Font());
    Rect.Top += Canvas().TextHeight("0");
    InflateRect(Rect, -2, -2);
}

void TCustomGroupBox::Paint()
{
    TCanvas& c = Canvas();
    c.SetFont(Font());
    const int h = c.TextHeight("0");
    TRect r = Rect(0, h / 2 - 1, Width(), Height());
    TRect outer = r;
    Frame3D(c, outer, clBtnShadow, clBtnHighlight, 1);
    Frame3D(c, outer, clBtnHighlight, clBtnShadow, 1);
    if (!Caption().empty()) {
        TRect t = Rect(0, 0, 0, h);
        DrawText(c, Caption(), t, DT_CALCRECT | DT_SINGLELINE);
        t = Rect(8, 0, 8 + t.Width(), h);
        c.Brush().SetColor(Color());
        DrawText(c, Caption(), t, DT_SINGLELINE);
    }
}

void TCustomGroupBox::CMTextChanged(TMessage& Message)
{
    Realign();
    TCustomControl::CMTextChanged(Message);
}

// ---- TCustomLabel

const TClassInfo& TCustomLabel::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TCustomLabel>()};
    return info;
}
const TClassInfo& TLabel::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TLabel>()};
    return info;
}

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csReplicatable, csDoubleClicks});
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
}

void TCustomLabel::SetAlignment(TAlignment value)
{
    if (value != FAlignment) {
        FAlignment = value;
        Invalidate();
    }
}
void TCustomLabel::SetAutoSize(bool value)
{
    if (value != FAutoSize) {
        FAutoSize = value;
        AdjustBounds();
    }
}
void TCustomLabel::SetLayout(TTextLayout value)
{
    if (value != FLayout) {
        FLayout = value;
        Invalidate();
    }
}
void TCustomLabel::SetWordWrap(bool value)
{
    if (value != FWordWrap) {
        FWordWrap = value;
        AdjustBounds();
        Invalidate();
    }
}
void TCustomLabel::SetShowAccelChar(bool value)
{
    if (value != FShowAccelChar) {
        FShowAccelChar = value;
        AdjustBounds();
        Invalidate();
    }
}
void TCustomLabel::SetTransparent(bool value)
{
    if (value != FTransparent) {
        FTransparent = value;
        Invalidate();
    }
}

void TCustomLabel::DoDrawText(TRect& Rect, unsigned Flags)
{
    TCanvas& c = Canvas();
    c.SetFont(Font());
    std::string text = Caption();
    if ((Flags & DT_CALCRECT) && (text.empty() || (FShowAccelChar && text == "&")))
        text = " ";
    if (!FShowAccelChar)
        Flags |= DT_NOPREFIX;
    if (!Enabled() && !(Flags & DT_CALCRECT)) {
        OffsetRect(Rect, 1, 1);
        c.Font().SetColor(clBtnHighlight);
        DrawText(c, text, Rect, Flags);
        OffsetRect(Rect, -1, -1);
        c.Font().SetColor(clBtnShadow);
        DrawText(c, text, Rect, Flags);
    } else {
        DrawTextEx(c, text, Rect, Flags);
    }
}

void TCustomLabel::Paint()
{
    TCanvas& c = Canvas();
    if (!FTransparent) {
        c.Brush().SetColor(Color());
        c.FillRect(ClientRect());
    }
    c.Brush().SetStyle(bsClear);
    TRect r = ClientRect();
    unsigned flags = DT_EXPANDTABS | AlignmentFlag(FAlignment) | (FWordWrap ? DT_WORDBREAK : 0);
    if (FLayout != tlTop) {
        TRect calc = r;
        DoDrawText(calc, flags | DT_CALCRECT);
        if (FLayout == tlBottom)
            OffsetRect(r, 0, Height() - calc.Bottom);
        else
            OffsetRect(r, 0, (Height() - calc.Bottom) / 2);
    }
    DoDrawText(r, flags);
}

void TCustomLabel::AdjustBounds()
{
    if (!FAutoSize || ComponentState().Contains(TComponentStateItem::csLoading))
        return;
    TRect r = ClientRect();
    DoDrawText(r, DT_EXPANDTABS | DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0));
    int x = Left();
    if (FAlignment == taRightJustify)
        x += Width() - r.Right;
    else if (FAlignment == taCenter)
        x += (Width() - r.Right) / 2;
    SetBounds(x, Top(), r.Right, r.Bottom);
}

void TCustomLabel::CMTextChanged(TMessage& Message)
{
    Invalidate();
    AdjustBounds();
    DefaultHandler(Message);
}

void TCustomLabel::CMFontChanged(TMessage& Message)
{
    TGraphicControl::CMFontChanged(Message);
    AdjustBounds();
}

void TCustomLabel::CMDialogChar(TMessage& Message)
{
    // "&x" in the caption focuses the associated control.
    if (FFocusControl && Enabled() && FShowAccelChar) {
        const std::string& t = Caption();
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i] == '&' && t[i + 1] != '&' &&
                std::tolower(static_cast<unsigned char>(t[i + 1])) ==
                    std::tolower(static_cast<int>(TWMChar(Message).CharCode()))) {
                if (FFocusControl->CanFocus())
                    FFocusControl->SetFocus();
                Message.Result = 1;
                return;
            }
        }
    }
    DefaultHandler(Message);
}

// ---- TCustomMemo

namespace {
class TMemoEditor : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    void SetMargins(int m) { setViewportMargins(m, m, m, m); }
};

// The editor holds line feeds only; the memo's text has CR LF breaks.
std::string WithoutCR(std::string_view text)
{
    std::string lf;
    lf.reserve(text.size());
    for (char ch : text)
        if (ch != '\r')
            lf += ch;
    return lf;
}
} // namespace

const TClassInfo& TCustomMemo::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TCustomMemo>()};
    return info;
}
const TClassInfo& TMemo::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TMemo>()};
    return info;
}

TCustomMemo::TCustomMemo(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    SetColor(clWindow);
}

QPlainTextEdit* TCustomMemo::Editor() const { return static_cast<QPlainTextEdit*>(Widget()); }

void TCustomMemo::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_GETDLGCODE)
        Message.Result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    else
        TWinControl::Dispatch(Message);
}

QWidget* TCustomMemo::CreateWidget(QWidget* ParentWidget)
{
    auto* e = new TMemoEditor(ParentWidget);
    e->setFrameShape(QFrame::NoFrame);
    GuardedConnect(e, &QPlainTextEdit::textChanged, e, [this, e] {
        if (FSyncing)
            return;
        {
            const TScopedFlag syncing(FSyncing);
            QString t = e->toPlainText();
            if (FMaxLength > 0 && t.size() > FMaxLength) {
                t.truncate(FMaxLength);
                e->setPlainText(t);
                e->moveCursor(QTextCursor::End);
            }
            std::string crlf;
            for (char ch : FromQString(t)) {
                if (ch == '\n')
                    crlf += '\r';
                crlf += ch;
            }
            SetText(crlf);
        }
        Change();
    });
    return e;
}

void TCustomMemo::InitializeWidget()
{
    TWinControl::InitializeWidget();
    Editor()->setFocusPolicy(Qt::StrongFocus);
    {
        const TScopedFlag syncing(FSyncing);
        Editor()->setPlainText(ToQString(WithoutCR(Text())));
    }
    PushOptions();
}

void TCustomMemo::PushOptions()
{
    if (!HandleAllocated())
        return;
    QPlainTextEdit* e = Editor();
    e->setReadOnly(FReadOnly);
    e->setLineWrapMode(FWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const bool h = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    const bool v = FScrollBars == ssVertical || FScrollBars == ssBoth;
    e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, ToQColor(Color()));
    pal.setColor(QPalette::Text, ToQColor(Font().Color()));
    e->setPalette(pal);
    e->setFont(ToQFont(Font()));
    static_cast<TMemoEditor*>(e)->SetMargins(ClientOffset().X);
}

TStringList TCustomMemo::Lines() const
{
    TStringList l;
    l.SetText(Text());
    return l;
}

void TCustomMemo::SetLines(const TStrings& lines) { SetText(lines.Text()); }

void TCustomMemo::AddLine(const std::string& line)
{
    // Appended in place: a log takes lines all day, and rebuilding the whole
    // text for each one makes every line cost the length of the log.
    const std::string& text = Text();
    std::string added;
    if (!text.empty() && text.back() == '\r')
        added = "\n";
    else if (!text.empty() && text.back() != '\n')
        added = "\r\n";
    added += line + "\r\n";
    AppendText(added);
    if (!HandleAllocated())
        return;
    {
        const TScopedFlag syncing(FSyncing);
        // As a replaced text, the added line leaves nothing to undo.
        QTextDocument* document = Editor()->document();
        document->setUndoRedoEnabled(false);
        QTextCursor end(document);
        end.movePosition(QTextCursor::End);
        end.insertText(ToQString(WithoutCR(added)));
        document->setUndoRedoEnabled(true);
    }
    Change();
    Editor()->moveCursor(QTextCursor::End);
    Editor()->ensureCursorVisible();
}

void TCustomMemo::SetReadOnly(bool value)
{
    if (value != FReadOnly) {
        FReadOnly = value;
        PushOptions();
    }
}
void TCustomMemo::SetWordWrap(bool value)
{
    if (value != FWordWrap) {
        FWordWrap = value;
        PushOptions();
    }
}
void TCustomMemo::SetScrollBars(TScrollStyle value)
{
    if (value != FScrollBars) {
        FScrollBars = value;
        PushOptions();
    }
}
void TCustomMemo::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    RecreateWnd();
    PushOptions();
}

void TCustomMemo::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomMemo::BoundsChanged()
{
    TWinControl::BoundsChanged();
    PushOptions();
}

void TCustomMemo::CMTextChanged(TMessage& Message)
{
    if (HandleAllocated() && !FSyncing) {
        {
            const TScopedFlag syncing(FSyncing);
            Editor()->setPlainText(ToQString(WithoutCR(Text())));
        }
        Change();
    }
    TWinControl::CMTextChanged(Message);
}

void TCustomMemo::CMColorChanged(TMessage& Message)
{
    PushOptions();
    TWinControl::CMColorChanged(Message);
}
void TCustomMemo::CMFontChanged(TMessage& Message)
{
    TWinControl::CMFontChanged(Message);
    PushOptions();
}

// ---- scrolling controls

int ScrollBarSize() { return 16; }

void TControlScrollBar::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    FVisible = value;
    FControl->UpdateScrollBars();
}

void TControlScrollBar::SetPosition(int value)
{
    const TRect c = FControl->ClientRect();
    const int page = FKind == sbHorizontal ? c.Width() : c.Height();
    value = std::clamp(value, 0, std::max(0, FRange - page));
    if (value == FPosition)
        return;
    const int delta = FPosition - value;
    FPosition = value;
    if (FKind == sbHorizontal)
        FControl->ScrollBy(delta, 0);
    else
        FControl->ScrollBy(0, delta);
    if (FBar && FBar->value() != value)
        FBar->setValue(value);
}

bool TControlScrollBar::IsScrollBarVisible() const { return FShown; }

const TClassInfo& TScrollingWinControl::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TScrollingWinControl>()};
    return info;
}

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner) : TWinControl(AOwner) {}
TScrollingWinControl::~TScrollingWinControl() = default;

void TScrollingWinControl::WMNCCalcSize(TMessage& Message)
{
    TWinControl::WMNCCalcSize(Message);
    TRect& r = TWMNCCalcSize(Message).Rect();
    FVert.FShown = FVert.FVisible && FVert.FRange > r.Height();
    if (FVert.FShown)
        r.Right -= ScrollBarSize();
    FHorz.FShown = FHorz.FVisible && FHorz.FRange > r.Width();
    if (FHorz.FShown)
        r.Bottom -= ScrollBarSize();
}

void TScrollingWinControl::InitializeWidget()
{
    TWinControl::InitializeWidget();
    for (TControlScrollBar* sb : {&FHorz, &FVert}) {
        auto* bar = new QScrollBar(sb->FKind == sbHorizontal ? Qt::Horizontal : Qt::Vertical, Widget());
        sb->FBar = bar;
        GuardedConnect(bar, &QScrollBar::valueChanged, bar, [sb](int v) { sb->SetPosition(v); });
    }
    PlaceBars();
}

void TScrollingWinControl::PlaceBars()
{
    if (!HandleAllocated() || !FHorz.FBar)
        return;
    const TPoint o = ClientOffset();
    const TRect c = ClientRect();
    const bool v = FVert.FShown;
    const bool h = FHorz.FShown;
    FVert.FBar->setVisible(v);
    FHorz.FBar->setVisible(h);
    FVert.FBar->raise();
    FHorz.FBar->raise();
    RecreateWnd(); // the children's clipping follows the new client area
    if (v) {
        FVert.FBar->setGeometry(o.X + c.Width(), o.Y, ScrollBarSize(), c.Height());
        FVert.FBar->setRange(0, std::max(0, FVert.FRange - c.Height()));
        FVert.FBar->setPageStep(c.Height());
        FVert.FBar->setSingleStep(FVert.FIncrement);
    }
    if (h) {
        FHorz.FBar->setGeometry(o.X, o.Y + c.Height(), c.Width(), ScrollBarSize());
        FHorz.FBar->setRange(0, std::max(0, FHorz.FRange - c.Width()));
        FHorz.FBar->setPageStep(c.Width());
        FHorz.FBar->setSingleStep(FHorz.FIncrement);
    }
}

void TScrollingWinControl::UpdateScrollBars()
{
    if (FUpdating)
        return;
    const TScopedFlag updating(FUpdating);
    int right = 0, bottom = 0;
    for (TControl* c : ControlList()) {
        if (!c->Visible())
            continue;
        if (c->Align() == alNone || c->Align() == alLeft || c->Align() == alRight)
            right = std::max(right, c->Left() + c->Width() + FHorz.FPosition);
        if (c->Align() == alNone || c->Align() == alTop || c->Align() == alBottom)
            bottom = std::max(bottom, c->Top() + c->Height() + FVert.FPosition);
    }
    FHorz.FRange = right;
    FVert.FRange = bottom;
    UpdateClientRect();
    PlaceBars();
    Invalidate();
}

void TScrollingWinControl::AlignControls(TControl* AControl, TRect& Rect)
{
    TWinControl::AlignControls(AControl, Rect);
    UpdateScrollBars();
}

void TScrollingWinControl::BoundsChanged()
{
    TWinControl::BoundsChanged();
    UpdateScrollBars();
}

void TScrollingWinControl::ChildBoundsChanged(TControl* AControl)
{
    TWinControl::ChildBoundsChanged(AControl);
    UpdateScrollBars();
}

void TScrollingWinControl::ScrollBy(int dx, int dy)
{
    DisableAlign();
    for (TControl* c : ControlList()) {
        PlaceChild(c, c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
    }
    EnableAlign();
    Invalidate();
}

void TScrollingWinControl::ScrollInView(TControl* AControl)
{
    if (!AControl || AControl->Parent() != this)
        return;
    const TRect c = ClientRect();
    if (AControl->Left() < 0)
        FHorz.SetPosition(FHorz.FPosition + AControl->Left());
    else if (AControl->Left() + AControl->Width() > c.Width())
        FHorz.SetPosition(FHorz.FPosition + AControl->Left() + AControl->Width() - c.Width());
    if (AControl->Top() < 0)
        FVert.SetPosition(FVert.FPosition + AControl->Top());
    else if (AControl->Top() + AControl->Height() > c.Height())
        FVert.SetPosition(FVert.FPosition + AControl->Top() + AControl->Height() - c.Height());
}

const TClassInfo& TScrollBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TScrollBox>()};
    return info;
}

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TScrollBox::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& Params)
{
    TScrollingWinControl::CreateParams(Params);
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}
