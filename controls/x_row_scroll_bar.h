#pragma once
// The row scrolling of the controls that scroll by rows (the button group,
// the progress-bar group): the first row shown, the rows of one page and the
// last first row, and the flat vertical scroll bar that shows them right of
// the client area and sends its moves to the control as WM_VSCROLL.
class QScrollBar;
class QWidget;
class TControl;
struct TMessage;

// The scroll state for a number of items.
struct TBarScrollRange {
    int VisibleRows = 0;
    int TotalRows = 0;
    int PageRows = 0;
    int MaxFirstRow = 0;
    bool Shown = false;
};
TBarScrollRange BarScrollRange(int Count, int Columns, int ClientHeight, int ItemHeight);
// The new first row after a scroll request.
int BarScrollTarget(int Request, int Position, int FirstRow, int PageRows, int MaxFirstRow);

class TRowScroller {
public:
    explicit TRowScroller(TControl* Control) : FControl(Control) {}

    int FirstRow() const { return FFirstRow; }
    int PageRows() const { return FPageRows; }
    int MaxFirstRow() const { return FMaxFirstRow; }
    bool Shown() const { return FShown; }

    // The bar, made on the control's widget (Parent).
    void CreateBar(QWidget* Parent);
    bool HasBar() const { return FBar != nullptr; }
    // Back at the first row, with the range for Count items in rows of
    // ItemHeight; true when the bar comes or goes.
    bool SetRange(int Count, int Columns, int ClientHeight, int ItemHeight);
    // For WM_NCCALCSIZE: the shown bar's width comes off the client area.
    void NarrowClientRect(TMessage& Message) const;
    // After the control's client area is up to date: shows the bar with
    // range 0 to MaxFirstRow, or hides it.
    void PlaceBar() const;
    // Clamped to the range; false when the first row stays. The bar follows.
    bool ScrollTo(int Row);
    // A scroll request (SB_LINEUP ... SB_BOTTOM, Position for the thumb).
    bool Scroll(int Request, int Position)
    {
        return ScrollTo(BarScrollTarget(Request, Position, FFirstRow, FPageRows, FMaxFirstRow));
    }

private:
    TControl* FControl;
    QScrollBar* FBar = nullptr;
    int FFirstRow = 0;
    int FPageRows = 0;
    int FMaxFirstRow = 0;
    bool FShown = false;
};
