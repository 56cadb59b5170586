#include "platform/ui/up_down.h"

#include <algorithm>

#include "platform/rtl/published.h"
#include "platform/ui/draw_edge.h"

const TClassInfo& TUpDown::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TUpDown>{});
    return info;
}

TUpDown::TUpDown(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 16, 24);
    SetColor(clBtnFace);
    SetTabStop(false);
}

void TUpDown::PaintButton(const TRect& R, bool Up, bool Pressed)
{
    TCanvas& c = Canvas();
    TRect r = R;
    c.Brush().SetColor(clBtnFace);
    DrawEdge(c, r, Pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    // A small triangle in the middle, moved with the pressed face.
    const int shift = Pressed ? 1 : 0;
    const int cx = (R.Left + R.Right) / 2 + shift - (R.Width() % 2 == 0 ? 1 : 0);
    const int cy = (R.Top + R.Bottom) / 2 + shift;
    const int half = std::max(1, std::min(R.Width() / 4, R.Height() / 3));
    const int tip = Up ? cy - half / 2 - 1 : cy + half / 2;
    const int base = Up ? tip + half : tip - half;
    c.Brush().SetColor(Enabled() ? clBtnText : clBtnShadow);
    c.Pen().SetColor(Enabled() ? clBtnText : clBtnShadow);
    c.Polygon({{cx - half, base}, {cx + half, base}, {cx, tip}});
}

void TUpDown::Paint()
{
    const int middle = Height() / 2;
    PaintButton(Rect(0, 0, Width(), middle), true, FPressed == 1);
    PaintButton(Rect(0, middle, Width(), Height()), false, FPressed == 2);
}

void TUpDown::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled())
        return;
    FPressed = Y < Height() / 2 ? 1 : 2;
    Invalidate();
    if (OnChangeClick)
        OnChangeClick(this, FPressed == 1 ? btNext : btPrev);
}

void TUpDown::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (FPressed != 0) {
        FPressed = 0;
        Invalidate();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}
