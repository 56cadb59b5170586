#pragma once
// Starts a drag from a control set to drag automatically: pressing the left
// button and moving a few pixels begins it, the moves carry it, and letting
// go drops it on the target under the cursor.
#include "platform/ui/controls.h"

class TAutoDragSource {
public:
    // Takes over Source's mouse events, keeping the handlers it had.
    explicit TAutoDragSource(TControl* Source);

private:
    void MouseDown(TMouseButton Button, int X, int Y);
    void MouseMove(TShiftState Shift, int X, int Y);
    void MouseUp(int X, int Y);
    TControl* FSource;
    TMouseEvent FOldDown;
    TMouseMoveEvent FOldMove;
    TMouseEvent FOldUp;
    bool FArmed = false;
    TPoint FDownAt;
};
