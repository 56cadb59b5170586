// The base grid's painting: only the cells in view, each pre-filled and
// then handed to DrawCell, the grid lines, the focus frame and the line
// that shows a column or row being sized or moved.
#include <algorithm>

#include "platform/ui/custom_grid.h"
#include "platform/ui/inplace_edit.h"

namespace {

constexpr TColor FixedLineColor = clGray;
constexpr TColor DataLineColor = clSilver;

bool Inside(const TGridRect& r, int c, int row)
{
    return c >= r.Left && c <= r.Right && row >= r.Top && row <= r.Bottom;
}

std::vector<TCustomGrid::TCellSpan> SpansInView(const TGridAxis& axis, int first, int extent)
{
    std::vector<TCustomGrid::TCellSpan> spans;
    int pos = 0;
    const auto add = [&](int i) {
        const int e = axis.Extent(i);
        if (e > 0)
            spans.push_back({i, pos, pos + e - axis.LineWidth()});
        pos += e;
    };
    for (int i = 0; i < axis.FixedCount() && i < axis.Count() && pos < extent; ++i)
        add(i);
    for (int i = first; i < axis.Count() && pos < extent; ++i)
        add(i);
    return spans;
}

} // namespace

std::vector<TCustomGrid::TCellSpan> TCustomGrid::ColsInView() const
{
    return SpansInView(FCols, FTopLeft.X, ClientWidth());
}

std::vector<TCustomGrid::TCellSpan> TCustomGrid::RowsInView() const
{
    return SpansInView(FRows, FTopLeft.Y, ClientHeight());
}

void TCustomGrid::DrawCell(int, int, const TRect&, TGridDrawState) {}

void TCustomGrid::Paint()
{
    const std::vector<TCellSpan> cols = ColsInView();
    const std::vector<TCellSpan> rows = RowsInView();
    TCanvas& canvas = Canvas();
    PaintLines(cols, rows);
    PaintCells(cols, rows);

    // What lies right of the last column and below the last row.
    canvas.Brush().SetColor(Color());
    const int right = cols.empty() ? 0 : cols.back().End + FGridLineWidth;
    const int bottom = rows.empty() ? 0 : rows.back().End + FGridLineWidth;
    if (right < ClientWidth())
        canvas.FillRect(Rect(right, 0, ClientWidth(), ClientHeight()));
    if (bottom < ClientHeight())
        canvas.FillRect(Rect(0, bottom, right, ClientHeight()));

    PaintDragLine();
}

void TCustomGrid::PaintDragLine()
{
    if (FDragLine < 0)
        return;
    TCanvas& canvas = Canvas();
    canvas.Pen().SetColor(FDragLineColor);
    // Two pixels wide: one line each side of the edge.
    for (int d : {-1, 0}) {
        if (FGridState == gsRowSizing) {
            canvas.MoveTo(0, FDragLine + 1 + d);
            canvas.LineTo(ClientWidth(), FDragLine + 1 + d);
        } else {
            canvas.MoveTo(FDragLine + d, 0);
            canvas.LineTo(FDragLine + d, ClientHeight());
        }
    }
}

void TCustomGrid::PaintLines(const std::vector<TCellSpan>& cols, const std::vector<TCellSpan>& rows)
{
    if (FGridLineWidth <= 0 || cols.empty() || rows.empty())
        return;
    TCanvas& canvas = Canvas();
    for (const TCellSpan& c : cols) {
        const bool fixed = c.Index < FixedCols();
        for (const TCellSpan& r : rows) {
            const bool fixedCell = fixed || r.Index < FixedRows();
            if (!(fixedCell ? FOptions.Contains(goFixedVertLine) : FOptions.Contains(goVertLine)))
                continue;
            canvas.Brush().SetColor(fixedCell ? FixedLineColor : DataLineColor);
            canvas.FillRect(Rect(c.End, r.Start, c.End + FGridLineWidth, r.End + FGridLineWidth));
        }
    }
    for (const TCellSpan& r : rows) {
        const bool fixed = r.Index < FixedRows();
        for (const TCellSpan& c : cols) {
            const bool fixedCell = fixed || c.Index < FixedCols();
            if (!(fixedCell ? FOptions.Contains(goFixedHorzLine) : FOptions.Contains(goHorzLine)))
                continue;
            canvas.Brush().SetColor(fixedCell ? FixedLineColor : DataLineColor);
            canvas.FillRect(Rect(c.Start, r.End, c.End, r.End + FGridLineWidth));
        }
    }
}

void TCustomGrid::PaintCells(const std::vector<TCellSpan>& cols, const std::vector<TCellSpan>& rows)
{
    TCanvas& canvas = Canvas();
    const TGridRect selection = Selection();
    const bool focused = IsFocusedGrid();
    const bool editorShown = FInplaceEdit && FInplaceEdit->Visible() && FOptions.Contains(goEditing);
    for (const TCellSpan& r : rows) {
        for (const TCellSpan& c : cols) {
            const TRect cell = Rect(c.Start, r.Start, c.End, r.End);
            const bool current = c.Index == FCurrent.X && r.Index == FCurrent.Y;
            if (current && editorShown)
                continue;
            TGridDrawState state;
            const bool fixed = c.Index < FixedCols() || r.Index < FixedRows();
            if (fixed)
                state.Include(gdFixed);
            else if (Inside(selection, c.Index, r.Index))
                state.Include(gdSelected);
            if (current && focused)
                state.Include(gdFocused);
            if (FDefaultDrawing) {
                const bool highlight = state.Contains(gdSelected) &&
                                       (!state.Contains(gdFocused) || FOptions.Contains(goDrawFocusSelected) ||
                                        FOptions.Contains(goRowSelect));
                canvas.Brush().SetColor(fixed ? FFixedColor : highlight ? clHighlight : Color());
                canvas.Font().Assign(Font());
                if (highlight)
                    canvas.Font().SetColor(clHighlightText);
                canvas.FillRect(cell);
            }
            DrawCell(c.Index, r.Index, cell, state);
            if (state.Contains(gdFocused) && !FOptions.Contains(goRowSelect) &&
                !(FOptions.Contains(goEditing) && FOptions.Contains(goAlwaysShowEditor)))
                canvas.DrawFocusRect(cell);
        }
    }
}
