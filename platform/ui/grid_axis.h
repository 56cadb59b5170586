#pragma once
// One direction of a grid: its columns or its rows. Cells have a default
// size and may each have their own; a cell's extent is its size plus the
// grid line after it, so a size of -1 with a one-pixel line hides the cell
// completely. Only cells with their own size are stored, so a million rows
// cost nothing, and every walk starts at the first scrolled cell and stops
// at the client's edge: the cost follows the visible cells, never Count.
#include <map>

class TGridAxis {
public:
    int Count() const { return FCount; }
    // Drops the own sizes of cells that no longer exist.
    void SetCount(int value);
    int FixedCount() const { return FFixedCount; }
    void SetFixedCount(int value) { FFixedCount = value; }
    int DefaultSize() const { return FDefaultSize; }
    // Forgets every own size, as the platform does.
    void SetDefaultSize(int value);
    int LineWidth() const { return FLineWidth; }
    void SetLineWidth(int value) { FLineWidth = value; }

    int Size(int index) const;
    void SetSize(int index, int value);
    // Size plus line, never negative.
    int Extent(int index) const;

    // The pixels the fixed cells take.
    int FixedExtent() const;
    // The start of cell index when the scrolled part begins with cell
    // first; -1 for a scrolled cell before first.
    int Start(int index, int first) const;
    // The cell under pixel pos, -1 beyond the last cell or for pos < 0.
    int CellAt(int pos, int first, int clientExtent) const;
    // The last cell that starts inside the client (Full: that ends inside
    // it); at least first - 1.
    int LastVisible(int first, int clientExtent, bool full) const;
    // The largest first cell that still shows the last cell: as many cells
    // at the end as fit the scrolled part of the client.
    int MaxFirst(int clientExtent) const;
    // The smallest first cell that shows index wholly (or index itself when
    // it is larger than the scrolled part).
    int FirstShowing(int index, int clientExtent) const;
    // Total extent of every cell (walks the cells; for scroll ranges of
    // columns, not for rows of a large data view).
    int TotalExtent() const;

private:
    int FCount = 0;
    int FFixedCount = 0;
    int FDefaultSize = 0;
    int FLineWidth = 1;
    std::map<int, int> FSizes;
};
