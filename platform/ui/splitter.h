#pragma once
// The platform's splitter: a thin bar aligned beside the control it sizes
// (the one aligned the same way on its near side); dragging it resizes that
// control while it and the parent's remaining room keep at least MinSize.
#include "platform/rtl/notify_event.h"
#include "platform/ui/controls.h"

class TSplitter : public TGraphicControl {
    PUBLISHED_CLASS(TSplitter, TGraphicControl)
public:
    explicit TSplitter(TComponent* AOwner);

    int MinSize() const { return FMinSize; }
    void SetMinSize(int value) { FMinSize = value < 1 ? 1 : value; }
    // The control a drag would resize now, or null.
    TControl* FindControl() const;
    // After a drag changed the control's size.
    TNotifyEvent OnMoved;

protected:
    void RequestAlign() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    bool Vertical() const { return Align() == alTop || Align() == alBottom; }
    // Along the drag's axis: the mouse in the parent's client coordinates.
    int ParentPos(int X, int Y) const { return Vertical() ? Top() + Y : Left() + X; }
    int SizeOf(const TControl* c) const { return Vertical() ? c->Height() : c->Width(); }
    int FMinSize = 30;
    TControl* FControl = nullptr; // being dragged
    int FDownPos = 0;
    int FDownSize = 0;
    int FMaxSize = 0;
};
