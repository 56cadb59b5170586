#pragma once
// The triangular grip in a corner of a drop-down list with which the user
// resizes the list. The list tells it to flip to another corner when it
// opens shifted or above its cell.
#include "platform/ui/controls.h"

enum class TXSizeGripPostion { sgpTopLeft, sgpTopRight, sgpBottomRight, sgpBottomLeft };
using enum TXSizeGripPostion;

// Sent to a list (and passed on to its grip) with the code in WParam: 0 the
// list was shifted left, 1 it stays right, 2 it opens above, 3 below.
constexpr unsigned WM_FLIPSIZEGRIP = WM_USER + 100;

class TXSizeGrip : public TCustomControl {
    PUBLISHED_CLASS(TXSizeGrip, TCustomControl)
public:
    explicit TXSizeGrip(TComponent* AOwner);

    bool TriangleWindow() const { return FTriangleWindow; }
    void SetTriangleWindow(bool Value);
    TXSizeGripPostion Position() const { return FPosition; }
    void SetPosition(TXSizeGripPostion Value);
    // Into its corner of the parent's client area.
    void UpdatePosition();
    // The triangle's corners in the grip's coordinates.
    std::vector<TPoint> TrianglePoints() const;
    TNotifyEvent OnParentResized;

protected:
    void Paint() override;
    void InitializeWidget() override;
    void BoundsChanged() override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void ApplyShape();
    void Flip(int Code);
    bool Left() const { return FPosition == sgpTopLeft || FPosition == sgpBottomLeft; }
    bool Top() const { return FPosition == sgpTopLeft || FPosition == sgpTopRight; }
    bool FTriangleWindow = true;
    TXSizeGripPostion FPosition = sgpBottomRight;
    bool FPositioning = false;
    bool FDragging = false;
    TPoint FDragFrom;
    TRect FParentFrom;
};
