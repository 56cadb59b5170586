#include "controls/x_edits.h"

#include "controls/x_panels.h"
#include "platform/rtl/published.h"
#include "platform/ui/focus_moves.h"

const TClassInfo& TXCustomEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXCustomEdit>().Boolean("TabOnEnter", &TXCustomEdit::TabOnEnter,
                                                                    &TXCustomEdit::SetTabOnEnter, false)};
    return info;
}
const TClassInfo& TXEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXEdit>()};
    return info;
}

TXCustomEdit::TXCustomEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner)
{
    // A name never becomes the text.
    TControlStyle style = ControlStyle();
    style.Exclude(csSetCaption);
    SetControlStyle(style);
    SetShowHint(true);
    SetBounds(Left(), Top(), 121, 20);
}

int TXCustomEdit::EditHeight() const
{
    TCanvas measure;
    measure.SetFont(Font());
    return measure.TextHeight("Wg") + 7;
}

void TXCustomEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    (void)AHeight;
    TCustomMaskEdit::SetBounds(ALeft, ATop, AWidth, EditHeight());
}

void TXCustomEdit::CMFontChanged(TMessage& Message)
{
    TCustomMaskEdit::CMFontChanged(Message);
    if (!ComponentState().Contains(TComponentStateItem::csLoading))
        SetBounds(Left(), Top(), Width(), Height());
}

void TXCustomEdit::CreateParams(TCreateParams& Params)
{
    TCustomMaskEdit::CreateParams(Params);
    FlatCreateParams(BorderStyle(), Params);
}

void TXCustomEdit::WMNCPaint(TMessage& Message)
{
    TCustomMaskEdit::WMNCPaint(Message);
    if (TCanvas* canvas = TWMPaint(Message).Canvas(); canvas && BorderStyle() == bsSingle)
        DrawFlatBorder(this, *canvas, 1);
}

void TXCustomEdit::KeyDown(unsigned short& Key, TShiftState Shift)
{
    TCustomMaskEdit::KeyDown(Key, Shift);
    if (Key == VK_DOWN || Key == VK_UP) {
        const bool forward = Key == VK_DOWN;
        Key = 0;
        SelectNextControl(this, forward);
    }
}

void TXCustomEdit::KeyPress(char32_t& Key)
{
    if (FTabOnEnter && Key == U'\r') {
        Key = 0;
        SelectNextControl(this, true);
        return;
    }
    TCustomMaskEdit::KeyPress(Key);
}

void TXCustomEdit::DoExit()
{
    if (BeforeExit)
        BeforeExit(this);
    TCustomMaskEdit::DoExit();
}

void TXCustomEdit::CMMouseEnter(TMessage& Message)
{
    TCustomMaskEdit::CMMouseEnter(Message);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TXCustomEdit::CMMouseLeave(TMessage& Message)
{
    TCustomMaskEdit::CMMouseLeave(Message);
    if (OnMouseLeave)
        OnMouseLeave(this);
}
