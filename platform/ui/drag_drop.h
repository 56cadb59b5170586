#pragma once
// Drag and drop between controls of the program. The source begins a
// session and hands it its mouse (it holds the mouse while its button is
// down); the session finds the registered target under the cursor, asks
// it whether it accepts, tells it when the drag leaves, and gives it the
// drop. A drag image follows the cursor meanwhile.
#include <functional>
#include <memory>

#include "platform/ui/controls.h"

class TBitmap;

enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using enum TDragState;

// Asked while the drag is over the target (client coordinates); true accepts.
using TDragOverHandler = std::function<bool(TControl* Source, TPoint Pos, TDragState State)>;
using TDragDropHandler = std::function<void(TControl* Source, TPoint Pos)>;

namespace DragDrop {
// A control that takes drags; registering again replaces its handlers.
void RegisterTarget(TControl* Target, TDragOverHandler Over, TDragDropHandler Drop);
void UnregisterTarget(TControl* Target);

// Starts a drag from Source; the image (when given) follows the cursor.
void BeginDrag(TControl* Source, const TBitmap* Image);
bool Dragging();
TControl* DragSource();
// The cursor moved (screen coordinates); true when the target under it
// accepts.
bool DragMove(TPoint ScreenPos);
// Ends the drag with a drop at the point: the accepting target under it
// takes it and is returned (null when none did).
TControl* DragDrop(TPoint ScreenPos);
// Ends the drag without a drop.
void CancelDrag();
} // namespace DragDrop
