#include "grid/x_size_grip.h"

#include <QPolygon>
#include <QRegion>
#include <QWidget>

#include "platform/rtl/published.h"

namespace {
// The system's vertical scroll-bar width and arrow-button height.
constexpr int GripWidth = 16;
constexpr int GripHeight = 16;
} // namespace

const TClassInfo& TXSizeGrip::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TXSizeGrip>{});
    return info;
}

TXSizeGrip::TXSizeGrip(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, GripWidth, GripHeight);
    SetColor(clBtnFace);
    SetTabStop(false);
    SetCursor(crSizeNWSE);
}

void TXSizeGrip::SetTriangleWindow(bool Value)
{
    if (Value == FTriangleWindow)
        return;
    FTriangleWindow = Value;
    ApplyShape();
}

void TXSizeGrip::SetPosition(TXSizeGripPostion Value)
{
    if (Value == FPosition)
        return;
    FPosition = Value;
    SetCursor(Left() == Top() ? crSizeNWSE : crSizeNESW);
    ApplyShape();
    UpdatePosition();
}

std::vector<TPoint> TXSizeGrip::TrianglePoints() const
{
    const int w = Width();
    const int h = Height();
    switch (FPosition) {
    case sgpBottomRight: return {{0, h}, {w, h}, {w, 0}};
    case sgpBottomLeft: return {{w, h}, {0, h}, {0, 0}};
    case sgpTopLeft: return {{w - 1, 0}, {0, 0}, {0, h - 1}};
    case sgpTopRight: return {{w, h - 1}, {w, 0}, {1, 0}};
    }
    return {};
}

void TXSizeGrip::ApplyShape()
{
    if (!HandleAllocated())
        return;
    if (!FTriangleWindow) {
        Widget()->clearMask();
    } else {
        QPolygon polygon;
        for (const TPoint& p : TrianglePoints())
            polygon << QPoint(p.X, p.Y);
        Widget()->setMask(QRegion(polygon));
    }
    Invalidate();
}

void TXSizeGrip::InitializeWidget()
{
    TCustomControl::InitializeWidget();
    ApplyShape();
}

void TXSizeGrip::BoundsChanged()
{
    TCustomControl::BoundsChanged();
    ApplyShape();
    if (!FPositioning)
        UpdatePosition();
}

void TXSizeGrip::UpdatePosition()
{
    TWinControl* parent = Parent();
    if (!parent || FPositioning)
        return;
    const int x = Left() ? 0 : parent->ClientWidth() - Width();
    const int y = Top() ? 0 : parent->ClientHeight() - Height();
    FPositioning = true;
    try {
        SetBounds(x, y, Width(), Height());
    } catch (...) {
        FPositioning = false;
        throw;
    }
    FPositioning = false;
}

void TXSizeGrip::Paint()
{
    TCanvas& c = Canvas();
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    // Groups of four lines parallel to the long edge, from the corner in.
    const TColor colors[4] = {clBtnHighlight, clBtnShadow, clBtnShadow, clBtnFace};
    const int w = Width();
    const int h = Height();
    for (int start = 1; start < w; start += 4) {
        for (int k = 0; k < 4; ++k) {
            const int d = start + k;
            if (d >= w)
                break;
            c.Pen().SetColor(colors[k]);
            switch (FPosition) {
            case sgpBottomRight:
                c.MoveTo(w - d, h);
                c.LineTo(w, h - d);
                break;
            case sgpBottomLeft:
                c.MoveTo(d, h);
                c.LineTo(0, h - d);
                break;
            case sgpTopLeft:
                c.MoveTo(d, 0);
                c.LineTo(0, d);
                break;
            case sgpTopRight:
                c.MoveTo(w - d, 0);
                c.LineTo(w, d);
                break;
            }
        }
    }
}

void TXSizeGrip::Flip(int Code)
{
    TXSizeGripPostion p = FPosition;
    switch (Code) {
    case 0:
        if (p == sgpTopRight)
            p = sgpTopLeft;
        else if (p == sgpBottomRight)
            p = sgpBottomLeft;
        break;
    case 1:
        if (p == sgpTopLeft)
            p = sgpTopRight;
        else if (p == sgpBottomLeft)
            p = sgpBottomRight;
        break;
    case 2:
        if (p == sgpBottomRight)
            p = sgpTopRight;
        else if (p == sgpBottomLeft)
            p = sgpTopLeft;
        break;
    case 3:
        if (p == sgpTopRight)
            p = sgpBottomRight;
        else if (p == sgpTopLeft)
            p = sgpBottomLeft;
        break;
    default: break;
    }
    SetPosition(p);
}

void TXSizeGrip::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_FLIPSIZEGRIP) {
        Flip(static_cast<int>(Message.WParam));
        return;
    }
    TCustomControl::Dispatch(Message);
}

void TXSizeGrip::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Parent())
        return;
    FDragging = true;
    FDragFrom = ClientToScreen({X, Y});
    FParentFrom = Parent()->BoundsRect();
    SetMouseCapture(true);
}

void TXSizeGrip::MouseMove(TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseMove(Shift, X, Y);
    TWinControl* parent = Parent();
    if (!FDragging || !parent)
        return;
    const TPoint at = ClientToScreen({X, Y});
    const int dx = at.X - FDragFrom.X;
    const int dy = at.Y - FDragFrom.Y;
    const TPoint before{parent->ClientWidth(), parent->ClientHeight()};
    TRect r = FParentFrom;
    // The edge on the grip's side follows the pointer; the other stays.
    if (Left())
        r.Left = FParentFrom.Right - (FParentFrom.Width() - dx);
    else
        r.Right = FParentFrom.Right + dx;
    if (Top())
        r.Top = FParentFrom.Bottom - (FParentFrom.Height() - dy);
    else
        r.Bottom = FParentFrom.Bottom + dy;
    parent->SetBoundsRect(r);
    if (before.X != parent->ClientWidth() || before.Y != parent->ClientHeight()) {
        if (OnParentResized)
            OnParentResized(this);
    }
    UpdatePosition();
}

void TXSizeGrip::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && FDragging) {
        FDragging = false;
        SetMouseCapture(false);
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}
