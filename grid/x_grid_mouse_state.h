#pragma once
// What the data grid remembers between mouse and key messages: the drag in
// progress, the held title button, a Ctrl title click waiting for Ctrl to
// be released, and where a Shift selection started.
#include <cstdint>
#include <string>

#include "platform/rtl/geometry.h"

class TControl;

// The grid window's timer that scrolls while a drag is outside the data
// area (timer 2 ends an incremental search).
constexpr unsigned AutoScrollTimer = 1;

// The numbers are the ones the grid's design uses.
enum class TXGridMouseMode : std::uint8_t {
    mmNone = 0,
    mmRowSelecting = 1,
    mmColSelecting = 2,
    mmRectSelecting = 3,
    mmFrozenSizing = 6
};
using enum TXGridMouseMode;

// The pointer shapes the grid chooses itself.
enum class TXGridPointer : std::uint8_t { gpDefault, gpArrow, gpHSplit, gpVSplit, gpRowSelect, gpColumnSelect };
using enum TXGridPointer;

struct TXGridMouseState {
    TXGridMouseMode Mode = mmNone;
    // The held title button: its raw column, whether the pointer is over
    // it, the press point; a column moved with the right button.
    int PressedCol = -1;
    bool Pressed = false;
    bool Tracking = false;
    TPoint PressPoint;
    bool RightMove = false;
    bool SortCtrlPending = false;
    // The key-image or check-box cell of the last press (raw).
    int CheckCol = -1;
    int CheckRow = -1;
    bool DragPending = false;
    // A left press of an automatic-drag multi-select grid is being
    // handled: it selects, the editor stays hidden, and a drag of the
    // selected rows starts from the next move instead (DragPending).
    bool AutoDragPress = false;
    // The editor's button took a press: the mouse goes to the editor, or
    // to its up-down control when that was pressed, until the release.
    TControl* EditorPressPart = nullptr;
    bool RowTracking = false;
    bool CellTracking = false;
    // Row selection by mouse: the anchor, select or deselect on the way,
    // and whether other rows are kept.
    std::string RowAnchor;
    bool SelectToggle = true;
    bool KeepSelection = false;
    // Row selection by keys: where it started and whether the row left
    // first was selected.
    std::string KeyAnchor;
    bool KeyAnchorSelected = false;
    TPoint LastPos;
    // Sizing a frozen column: the raw column, the sizing line and the
    // pointer's offset from the edge.
    int SizingCol = -1;
    int SizingPos = 0;
    int SizingOffset = 0;
    // The base grid is sizing a column or row (no click on release).
    bool BaseSizing = false;
};
