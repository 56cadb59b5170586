// The data grid's painting loop: the grid lines in the colours of their
// band (titles and indicator, frozen columns, data, footers), then every
// cell in view through DrawCell. Only the cells in view are walked, so a
// paint costs the same for ten records as for a million.
#include <algorithm>

#include "grid/x_db_grid.h"
#include "platform/ui/inplace_edit.h"

namespace {

constexpr TColor FlatFixedLineColor = 0x808080;
constexpr TColor FixedLineColor = 0x000000;
constexpr TColor DataLineColor = 0xCB8C6A;
constexpr TColor SilverGridLineColor = 0x808080;
constexpr TColor SilverGridColor = 0xC0C0C0;

} // namespace

TColor TXCustomDBGrid::LineColorAt(int ACol, int ARow) const
{
    const TColor fixedLine = FFlat ? FlatFixedLineColor : FixedLineColor;
    const TColor dataLine = Color() == SilverGridColor ? SilverGridLineColor : DataLineColor;
    if (ACol < FIndicatorOffset || ARow < FTitleOffset)
        return fixedLine;
    if (FFooterRowCount > 0 && ARow > RowCount() - FFooterRowCount - 1)
        return FOptionsEh.Contains(dghFooter3D) || FFooterColor == clBtnFace ? fixedLine : dataLine;
    if (ACol < FixedCols() && FOptionsEh.Contains(dghFrozen3D))
        return fixedLine;
    return dataLine;
}

void TXCustomDBGrid::PaintGridLines(const std::vector<TCellSpan>& Cols, const std::vector<TCellSpan>& Rows)
{
    const int line = GridLineWidth();
    if (line <= 0 || Cols.empty() || Rows.empty())
        return;
    TCanvas& canvas = Canvas();
    const TGridOptions options = TCustomGrid::Options();
    for (const TCellSpan& r : Rows) {
        for (const TCellSpan& c : Cols) {
            const bool fixed = c.Index < FixedCols() || r.Index < FixedRows();
            canvas.Brush().SetColor(LineColorAt(c.Index, r.Index));
            if (options.Contains(fixed ? goFixedVertLine : goVertLine))
                canvas.FillRect(Rect(c.End, r.Start, c.End + line, r.End + line));
            if (options.Contains(fixed ? goFixedHorzLine : goHorzLine))
                canvas.FillRect(Rect(c.Start, r.End, c.End, r.End + line));
        }
    }
    // The footer band's top edge runs across the whole band.
    if (FFooterRowCount > 0 && options.Contains(goHorzLine)) {
        const int first = RowCount() - FFooterRowCount;
        const auto it =
            std::find_if(Rows.begin(), Rows.end(), [first](const TCellSpan& r) { return r.Index == first; });
        if (it != Rows.end()) {
            canvas.Brush().SetColor(LineColorAt(FIndicatorOffset, first));
            canvas.FillRect(Rect(0, it->Start - line, Cols.back().End + line, it->Start));
        }
    }
}

void TXCustomDBGrid::Paint()
{
    if (FPaintSuppressed)
        return;
    const std::vector<TCellSpan> cols = ColsInView();
    const std::vector<TCellSpan> rows = RowsInView();
    TCanvas& canvas = Canvas();
    PaintGridLines(cols, rows);

    const TGridOptions options = TCustomGrid::Options();
    const TGridRect selection = TCustomGrid::Selection();
    const bool focused = Focused() || (InplaceEditor() && InplaceEditor()->Focused());
    const bool designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    const bool editorShown =
        options.Contains(goEditing) && EditorMode() && InplaceEditor() && InplaceEditor()->Visible() && !designing;
    // Only the cells in the area being painted are drawn: a scroll bar's
    // thumb moving over the grid repaints none.
    const TRect clip = canvas.ClipRect();
    for (const TCellSpan& r : rows) {
        if (r.End < clip.Top || r.Start >= clip.Bottom)
            continue;
        for (const TCellSpan& c : cols) {
            if (c.End < clip.Left || c.Start >= clip.Right)
                continue;
            const bool current = c.Index == Col() && r.Index == Row();
            if (current && editorShown)
                continue;
            TGridDrawState state;
            if (c.Index < FixedCols() || r.Index < FixedRows())
                state.Include(gdFixed);
            else if (c.Index >= selection.Left && c.Index <= selection.Right && r.Index >= selection.Top &&
                     r.Index <= selection.Bottom)
                state.Include(gdSelected);
            if (current && focused)
                state.Include(gdFocused);
            const TRect cell = Rect(c.Start, r.Start, c.End, r.End);
            DrawCell(c.Index, r.Index, cell, state);
            if (state.Contains(gdFocused) && !designing && !options.Contains(goRowSelect) &&
                !(options.Contains(goEditing) && options.Contains(goAlwaysShowEditor)))
                canvas.DrawFocusRect(cell);
        }
    }
    if (options.Contains(goRowSelect) && focused && !designing && Row() >= FixedRows()) {
        TRect box = BoxRect(FixedCols(), Row(), ColCount() - 1, Row());
        if (!box.IsEmpty())
            canvas.DrawFocusRect(box);
    }

    // What lies right of the last column and below the last row.
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(bsSolid);
    const int right = cols.empty() ? 0 : cols.back().End + GridLineWidth();
    const int bottom = rows.empty() ? 0 : rows.back().End + GridLineWidth();
    if (right < ClientWidth())
        canvas.FillRect(Rect(right, 0, ClientWidth(), ClientHeight()));
    if (bottom < ClientHeight())
        canvas.FillRect(Rect(0, bottom, right, ClientHeight()));

    if (FOptions.Contains(dgTitles) && FUseMultiTitle)
        FHeadTree->ForEach(FHeadTree.get(), [](TXHeadTreeNode* node) { node->Drawn = false; });
    PaintDragLine();
}
