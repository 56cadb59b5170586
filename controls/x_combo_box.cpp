#include "controls/x_combo_box.h"

#include "platform/rtl/published.h"
#include "platform/ui/std_controls.h"

namespace {
constexpr int kDropDownGlyph = 2; // in XButtonBitmaps
constexpr int kGlyphSize = 10;
} // namespace

const TClassInfo& TXCustomComboBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXCustomComboBox>()};
    return info;
}
const TClassInfo& TXComboBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXComboBox>()};
    return info;
}

TXCustomComboBox::TXCustomComboBox(TComponent* AOwner) : TCustomComboBox(AOwner)
{
    SetHeight(20);
    SetDropDownCount(8);
    UpdateButtonRect();
}

void TXCustomComboBox::UpdateButtonRect()
{
    FButtonRect = Rect(Width() - ScrollBarSize() - 2, 1, Width() - 1, Height() - 1);
}

void TXCustomComboBox::WMSize(TMessage& Message)
{
    TCustomComboBox::WMSize(Message);
    UpdateButtonRect();
}

void TXCustomComboBox::WMNCPaint(TMessage& Message)
{
    TCustomComboBox::WMNCPaint(Message);
    TCanvas* canvas = TWMPaint(Message).Canvas();
    if (!canvas)
        return;
    // Over what the platform painted, whatever the border setting.
    DrawFlatBorder(this, *canvas, 1);
    canvas->Brush().SetStyle(bsSolid);
    canvas->Brush().SetColor(clBtnFace);
    canvas->FillRect(FButtonRect);
    canvas->Pen().SetColor(FlatFrameColor);
    canvas->Pen().SetStyle(psSolid);
    canvas->MoveTo(FButtonRect.Left, FButtonRect.Top);
    canvas->LineTo(FButtonRect.Left, FButtonRect.Bottom);
    TRect glyph = Bounds(FButtonRect.Left + (RectWidth(FButtonRect) - kGlyphSize) / 2 + 2,
                         FButtonRect.Top + (RectHeight(FButtonRect) - kGlyphSize) / 2, kGlyphSize, kGlyphSize);
    if (FButtonPressed)
        InflateRect(glyph, -1, -1);
    XButtonBitmaps().Draw(*canvas, glyph.Left, glyph.Top, kDropDownGlyph, Enabled());
}

void TXCustomComboBox::SetButtonPressed(bool value)
{
    if (value == FButtonPressed)
        return;
    FButtonPressed = value;
    Invalidate();
}

void TXCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The mouse comes in client coordinates; the button is in window ones.
    const TPoint w{X + ClientOffset().X, Y + ClientOffset().Y};
    if (Button == mbLeft && PtInRect(FButtonRect, w))
        SetButtonPressed(true);
    TCustomComboBox::MouseDown(Button, Shift, X, Y);
}

void TXCustomComboBox::MouseMove(TShiftState Shift, int X, int Y)
{
    const TPoint w{X + ClientOffset().X, Y + ClientOffset().Y};
    if (FButtonPressed && !PtInRect(FButtonRect, w))
        SetButtonPressed(false);
    TCustomComboBox::MouseMove(Shift, X, Y);
}

void TXCustomComboBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft)
        SetButtonPressed(false);
    TCustomComboBox::MouseUp(Button, Shift, X, Y);
}

void TXCustomComboBox::CMMouseEnter(TMessage& Message)
{
    TCustomComboBox::CMMouseEnter(Message);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TXCustomComboBox::CMMouseLeave(TMessage& Message)
{
    TCustomComboBox::CMMouseLeave(Message);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TXCustomComboBox::DoExit()
{
    if (OnExitEvent)
        OnExitEvent(this);
    TCustomComboBox::DoExit();
}
