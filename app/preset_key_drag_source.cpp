#include "app/preset_key_drag_source.h"

#include <cstdlib>

#include "platform/ui/drag_drop.h"

namespace {
// How far the mouse moves with the button down before it is a drag.
constexpr int DragThreshold = 5;
} // namespace

TAutoDragSource::TAutoDragSource(TControl* Source)
    : FSource(Source), FOldDown(Source->OnMouseDown), FOldMove(Source->OnMouseMove), FOldUp(Source->OnMouseUp)
{
    Source->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        if (FOldDown)
            FOldDown(Sender, Button, Shift, X, Y);
        MouseDown(Button, X, Y);
    };
    Source->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
        if (FOldMove)
            FOldMove(Sender, Shift, X, Y);
        MouseMove(Shift, X, Y);
    };
    Source->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        if (FOldUp)
            FOldUp(Sender, Button, Shift, X, Y);
        if (Button == mbLeft)
            MouseUp(X, Y);
    };
}

void TAutoDragSource::MouseDown(TMouseButton Button, int X, int Y)
{
    FArmed = Button == mbLeft && FSource->DragMode() == dmAutomatic;
    FDownAt = {X, Y};
}

void TAutoDragSource::MouseMove(TShiftState Shift, int X, int Y)
{
    const bool mine = DragDrop::Dragging() && DragDrop::DragSource() == FSource;
    if (!mine && FArmed && Shift.Contains(ssLeft) &&
        std::abs(X - FDownAt.X) + std::abs(Y - FDownAt.Y) >= DragThreshold) {
        FArmed = false;
        DragDrop::BeginDrag(FSource, nullptr);
    }
    if (DragDrop::Dragging() && DragDrop::DragSource() == FSource)
        DragDrop::DragMove(FSource->ClientToScreen({X, Y}));
}

void TAutoDragSource::MouseUp(int X, int Y)
{
    FArmed = false;
    if (DragDrop::Dragging() && DragDrop::DragSource() == FSource)
        DragDrop::DragDrop(FSource->ClientToScreen({X, Y}));
}
