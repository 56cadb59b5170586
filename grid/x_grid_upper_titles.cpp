// The upper bands of a multi-level title, drawn one cell at a time: each
// cell paints the part of every band above its column that lies over it,
// with the band's text placed as if the whole band were drawn at once
// (the text margins of a cut side are negative: they reach past the cell).
#include <algorithm>

#include "grid/x_grid_draw.h"
#include "grid/x_head_tree.h"

namespace {

constexpr int EdgeStrip = 2;

void DrawBandFrame(TCanvas& Canvas, const TRect& R, bool LeftSide, bool RightSide)
{
    Canvas.Brush().SetColor(clBtnHighlight);
    Canvas.FillRect(Rect(R.Left, R.Top, R.Right, R.Top + 1));
    if (LeftSide)
        Canvas.FillRect(Rect(R.Left, R.Top, R.Left + 1, R.Bottom));
    Canvas.Brush().SetColor(clBtnShadow);
    Canvas.FillRect(Rect(R.Left, R.Bottom - 1, R.Right, R.Bottom));
    if (RightSide)
        Canvas.FillRect(Rect(R.Right - 1, R.Top, R.Right, R.Bottom));
}

} // namespace

void DrawUpperTitles(TCanvas& Canvas, TXHeadTreeNode* Leaf, TRect BandRect, const TUpperTitleCell& Cell)
{
    const int lineWidth = Cell.ColLines ? 1 : 0;
    const TColor fill = Canvas.Brush().Color();
    for (TXHeadTreeNode* node = Leaf; node && node->Host && node->Host->Host; node = node->Host) {
        TXHeadTreeNode* parent = node->Host;
        TRect band;
        band.Bottom = BandRect.Top - (Cell.RowLines ? 1 : 0);
        band.Top = band.Bottom - parent->Height;
        band.Left = BandRect.Left;
        for (TXHeadTreeNode* c : parent->Children()) {
            if (c == node)
                break;
            band.Left -= c->Width + lineWidth;
        }
        band.Right = band.Left + parent->Width;

        // A band that goes on to the next cell covers the column line
        // between them too, so a shared cell reads as one (unless the next
        // cell in view is not its neighbour: the last frozen column while
        // the grid is scrolled).
        TRect r = band;
        const bool goesOn = band.Right > Cell.CellRect.Right && !Cell.LastFrozenScrolled;
        r.Left = std::max(band.Left, Cell.CellRect.Left);
        r.Right = std::min(band.Right, Cell.CellRect.Right + (goesOn ? lineWidth : 0));
        const int cutLeft = std::max(0, Cell.CellRect.Left - band.Left);
        const int cutRight = std::max(0, band.Right - r.Right);
        if (Cell.Fixed3D) {
            ++r.Top;
            --r.Bottom;
        }
        Canvas.Brush().SetColor(fill);
        // A cut side's text area reaches over the cut part to the band's
        // far edge (less its strip), so the text is centred over the whole
        // band in every cell it crosses.
        int leftMargin = EdgeStrip - cutLeft;
        int rightMargin = EdgeStrip - cutRight;
        if (cutLeft == 0) {
            Canvas.FillRect(Rect(r.Left, r.Top, r.Left + EdgeStrip, r.Bottom));
            r.Left += EdgeStrip;
            leftMargin = 0;
        }
        if (cutRight == 0) {
            Canvas.FillRect(Rect(r.Right - EdgeStrip, r.Top, r.Right, r.Bottom));
            r.Right -= EdgeStrip;
            rightMargin = 0;
        }
        WriteText(Canvas, r, false, 0, Cell.MarginY, parent->Text, taCenter, tlCenter, true, Cell.EndEllipsis,
                  leftMargin, rightMargin);
        parent->Drawn = true;
        if (Cell.Fixed3D) {
            TRect frame = r;
            if (cutLeft == 0)
                frame.Left -= EdgeStrip;
            if (cutRight == 0)
                frame.Right += EdgeStrip;
            InflateRect(frame, 0, 1);
            DrawBandFrame(Canvas, frame, cutLeft == 0, cutRight == 0);
        }
        if (Cell.RowLines) {
            Canvas.Brush().SetColor(Cell.Flat ? clGray : clBlack);
            Canvas.FillRect(Rect(std::max(band.Left, Cell.CellRect.Left), band.Bottom,
                                 std::min(band.Right, Cell.CellRect.Right + (goesOn ? lineWidth : 0)),
                                 band.Bottom + 1));
        }
        Canvas.Brush().SetColor(fill);
        BandRect = band;
    }
}
