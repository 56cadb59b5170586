// What the data grid paints in each cell: the 3D decision and frame, the
// indicator column (row glyphs, record numbers, the corner caption) and
// the title cells (captions, images, sort markers, the shared bands of a
// multi-level title). Data, separator and footer cells are in
// x_db_grid_data_cells.cpp.
#include "controls/x_graph_util.h"
#include "grid/x_db_grid.h"
#include "grid/x_grid_draw.h"
#include "grid/x_grid_resources.h"
#include "platform/db/dataset.h"
#include "platform/ui/draw_edge.h"
#include "platform/ui/image_list.h"

namespace {

constexpr const char* SerialNoCaption = "序号";
constexpr TColor SelectedUpperTitleColor = 0x404040;
constexpr int SortMarkerRoom = 16;
constexpr int SortMarkerGap = 2;

// Indicator glyphs.
constexpr int GlyphCurrent = 0;
constexpr int GlyphEdit = 1;
constexpr int GlyphInsert = 2;
constexpr int GlyphCurrentSelected = 5;
constexpr int GlyphIncSearch = 6;

// Halves to even, as the platform rounds.
int RoundHalfEven(int Numerator, int Denominator)
{
    const int q = Numerator / Denominator;
    const int r = Numerator % Denominator;
    if (2 * r > Denominator || (2 * r == Denominator && q % 2 != 0))
        return q + 1;
    return q;
}

} // namespace

bool TXCustomDBGrid::Cell3D(int DataCol, int DataRow, TGridDrawState AState) const
{
    const int F = FFooterRowCount;
    const int S = SeparatorDataRow();
    const bool fixed = AState.Contains(gdFixed);
    const bool separator = F > 0 && DataRow == S;
    const TDBGridEhOptions o = FOptionsEh;
    if (o.Contains(dghFixed3D) && fixed && (DataCol < 0 || DataRow < 0) && !separator)
        return true;
    if (o.Contains(dghFooter3D) && F > 0 && DataRow > S)
        return true;
    if (o.Contains(dghData3D) && !fixed && (F == 0 || DataRow <= S))
        return true;
    if (o.Contains(dghFixed3D) && (o.Contains(dghData3D) || o.Contains(dghFrozen3D)) && separator && DataCol < 0)
        return true;
    return o.Contains(dghFrozen3D) && fixed && DataCol >= 0 && DataRow >= 0;
}

void TXCustomDBGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
    if (ARect.Left >= ARect.Right)
        return;
    TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(bsSolid);
    if (ComponentState().Contains(TComponentStateItem::csLoading)) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(ARect);
        return;
    }
    TXCellPaint cell;
    cell.DataCol = ACol - FIndicatorOffset;
    cell.DataRow = ARow - FTitleOffset;
    cell.State = AState;
    cell.Rect = ARect;
    const bool frame = Cell3D(cell.DataCol, cell.DataRow, AState);
    if (frame)
        InflateRect(cell.Rect, -1, -1);
    cell.MarginX = frame ? 1 : 2;
    cell.MarginY = FFlat ? cell.MarginX - 1 : cell.MarginX;

    TXColumn* column = nullptr;
    if (AState.Contains(gdFixed) && cell.DataCol < 0) {
        DrawIndicatorCell(cell);
    } else if (cell.DataCol < FColumns->Count()) {
        column = FColumns->Items(cell.DataCol);
        const bool titleLook = AState.Contains(gdFixed) && cell.DataRow < 0;
        canvas.Font().Assign(titleLook ? column->Title()->Font() : column->Font());
        canvas.Brush().SetColor(titleLook ? column->Title()->Color() : column->Color());
        if (cell.DataRow < 0) {
            cell.Pressed = FMouse.Pressed && ACol == FMouse.PressedCol;
            DrawTitleCell(column, cell);
        } else if (!FDataLink->Active())
            canvas.FillRect(cell.Rect);
        else
            DrawRecordCell(column, cell);
    } else {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(cell.Rect);
    }

    if (frame) {
        InflateRect(cell.Rect, 1, 1);
        DrawCellFrame(cell.Rect, cell.Highlighted, cell.Pressed);
    }
    if (column && cell.DataRow < 0 && FUseMultiTitle)
        DrawUpperTitleBands(column, cell);
    if (cell.DataCol == -1 && cell.DataRow == -1 && FOptions.Contains(dgIndicator) && FShowSerialNo) {
        canvas.Brush().SetStyle(bsClear);
        const int x = ARect.Left + RoundHalfEven(ARect.Width() - canvas.TextWidth(SerialNoCaption), 2);
        const int y = ARect.Top + RoundHalfEven(ARect.Height() - canvas.TextHeight("A"), 2);
        canvas.TextOut(x, y, SerialNoCaption);
        canvas.Brush().SetStyle(bsSolid);
    }
}

void TXCustomDBGrid::DrawCellFrame(const TRect& R, bool Highlighted, bool Pressed)
{
    TCanvas& canvas = Canvas();
    const unsigned edge = Highlighted || Pressed ? BDR_SUNKENINNER : BDR_RAISEDINNER;
    TRect r = R;
    if (FFlat) {
        canvas.Pen().SetColor(canvas.Brush().Color());
        canvas.Polyline({{R.Left, R.Bottom - 1}, {R.Right - 1, R.Bottom - 1}, {R.Right - 1, R.Top - 1}});
        DrawEdge(canvas, r, edge, BF_LEFT | BF_TOP);
    } else {
        DrawEdge(canvas, r, edge, BF_RECT);
    }
}

void TXCustomDBGrid::DrawIndicatorCell(TXCellPaint& Cell)
{
    TCanvas& canvas = Canvas();
    const bool separator = FFooterRowCount > 0 && Cell.DataRow == SeparatorDataRow();
    canvas.Brush().SetColor(separator && !FOptionsEh.Contains(dghFrozen3D) ? Color() : FixedColor());
    canvas.Font().Assign(Font());
    if (!FDataLink->Active()) {
        canvas.FillRect(Cell.Rect);
        return;
    }
    // Only a row that shows a record reads one: an empty dataset has none.
    const bool showsRecord = Cell.DataRow >= 0 && Cell.DataRow < FDataLink->RecordCount();
    bool rowSelected = false;
    int recNo = -1;
    if (showsRecord) {
        const TActiveRecordScope scope(*FDataLink, Cell.DataRow);
        rowSelected = RecordSelected(-1);
        recNo = DataSet()->RecNo();
    }
    if (rowSelected || AllSelected()) {
        canvas.Brush().SetColor(clBtnHighlight);
        Cell.Highlighted = true;
    }
    canvas.FillRect(Cell.Rect);
    if (FOptions.Contains(dgIndicator) && FShowSerialNo && showsRecord && recNo > 0) {
        canvas.Font().SetColor(clBlack);
        TRect r = Cell.Rect;
        r.Right -= FIndicators->Width() + 2;
        DrawTextFormatConst(canvas, r, std::to_string(recNo), {tfRight, tfSingleLine, tfVerticalCenter});
    }
    if (!showsRecord || Cell.DataRow != FDataLink->ActiveRecord())
        return;
    int glyph = GlyphCurrent;
    switch (DataSet()->State()) {
    case TDataSetState::dsBrowse:
        glyph = rowSelected ? GlyphCurrentSelected : FIncSearching ? GlyphIncSearch : GlyphCurrent;
        break;
    case TDataSetState::dsEdit: glyph = GlyphEdit; break;
    case TDataSetState::dsInsert: glyph = GlyphInsert; break;
    default: break;
    }
    const int x = Cell.Rect.Right - FIndicators->Width() - Cell.MarginX;
    const int y = static_cast<int>(static_cast<unsigned>(Cell.Rect.Top + Cell.Rect.Bottom - FIndicators->Height()) / 2);
    FIndicators->Draw(canvas, x, y, glyph);
}

void TXCustomDBGrid::DrawTitleCell(TXColumn* Column, TXCellPaint& Cell)
{
    TCanvas& canvas = Canvas();
    TXColumnTitle* title = Column->Title();
    const TRect& ARect = Cell.Rect;
    TRect text = ARect;
    std::string caption = title->Caption();
    int leafHeight = ARect.Height();
    if (FUseMultiTitle && Column->Index() < static_cast<int>(FLeaves.size())) {
        const TXHeadTreeNode* leaf = FLeaves[static_cast<std::size_t>(Column->Index())].Leaf;
        caption = leaf->Text;
        leafHeight = leaf->Height;
        text.Top = ARect.Bottom - leaf->Height + 3;
    }
    const bool image = FTitleImages && title->ImageIndex() != -1;
    const int imageWidth = image ? FTitleImages->Width() : 0;
    if (image)
        caption.clear();

    TSortMarkerEh marker = title->SortMarker();
    if (Column->Field() && OnGetBtnParams) {
        TColor background = canvas.Brush().Color();
        OnGetBtnParams(this, Column, canvas.Font(), background, marker, Cell.Pressed);
        canvas.Brush().SetColor(background);
    }
    const int shift = !Cell.Pressed ? 0 : FUseMultiTitle || FTitleHeight != 0 || FTitleLines != 0 ? 2 : 1;
    text.Top += shift;

    bool drawMarker = marker == smDownEh || marker == smUpEh;
    int indexWidth = 0;
    if (drawMarker) {
        text.Right -= SortMarkerRoom;
        if (FSortMarkedColumns.Count() >= 2) {
            canvas.Font().Assign(SortIndexFont());
            indexWidth = canvas.TextWidth(std::to_string(title->SortIndex()));
        }
        // Too narrow: the marker gives its room back first, then the number.
        if (text.Left + imageWidth > text.Right) {
            text.Right += 14 - indexWidth;
            drawMarker = false;
        }
        if (text.Left + imageWidth > text.Right) {
            text.Right += 2 + indexWidth;
            indexWidth = 0;
        }
    }
    canvas.Font().Assign(title->Font());
    if (Column->Field() && OnGetBtnParams) {
        TColor ignored = canvas.Brush().Color();
        TSortMarkerEh again = marker;
        OnGetBtnParams(this, Column, canvas.Font(), ignored, again, Cell.Pressed);
    }
    const bool highlighted = ColumnSelected(Column);
    Cell.Highlighted = highlighted;
    canvas.FillRect(Rect(text.Right, ARect.Top, ARect.Right, ARect.Bottom));

    if (title->Orientation() == tohVertical) {
        WriteTextVertical(canvas, text, false, Cell.MarginX, Cell.MarginY + 2, caption,
                          FUseMultiTitle ? taCenter : title->Alignment(), tlBottom, title->EndEllipsis(), false);
    } else if (FUseMultiTitle) {
        WriteText(canvas, text, false, Cell.MarginX, Cell.MarginY, caption, taCenter, tlCenter, true,
                  title->EndEllipsis(), shift, -shift);
    } else if (FTitleHeight != 0 || FTitleLines != 0) {
        WriteText(canvas, text, false, Cell.MarginX, Cell.MarginY, caption, title->Alignment(), tlCenter, true,
                  title->EndEllipsis(), shift, -shift);
    } else {
        text.Left += shift;
        text.Right += shift;
        WriteText(canvas, text, false, Cell.MarginX, Cell.MarginY, caption, title->Alignment(), tlTop, false,
                  title->EndEllipsis(), shift, -shift);
    }
    if (image)
        DrawClippedImage(*FTitleImages, canvas, text, title->ImageIndex(), shift,
                         FUseMultiTitle ? taCenter : title->Alignment());
    if (!drawMarker)
        return;
    // In a multi-level title the marker sits in the column's own part: the
    // shared bands above are drawn over the rest of the cell.
    const int markerTop = FUseMultiTitle ? std::max(ARect.Top, ARect.Bottom - leafHeight) : ARect.Top;
    const int markerY = (markerTop + ARect.Bottom - FSortMarkers->Height()) / 2 + shift;
    FSortMarkers->Draw(canvas, ARect.Right - FSortMarkers->Width() - SortMarkerGap - indexWidth + shift, markerY,
                       marker == smUpEh ? 1 : 0);
    if (indexWidth > 0) {
        canvas.Font().Assign(SortIndexFont());
        if (highlighted)
            canvas.Font().SetColor(clWhite);
        canvas.Brush().SetStyle(bsClear);
        canvas.TextOut(ARect.Right - indexWidth - SortMarkerGap + shift, markerY - 1,
                       std::to_string(title->SortIndex()));
        canvas.Brush().SetStyle(bsSolid);
        canvas.Font().Assign(FTitleFont);
        if (highlighted)
            canvas.Font().SetColor(clWhite);
    }
}

void TXCustomDBGrid::DrawUpperTitleBands(TXColumn* Column, const TXCellPaint& Cell)
{
    if (Column->Index() >= static_cast<int>(FLeaves.size()))
        return;
    TXHeadTreeNode* leaf = FLeaves[static_cast<std::size_t>(Column->Index())].Leaf;
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(FTitleFont);
    if (Cell.Highlighted) {
        canvas.Brush().SetColor(SelectedUpperTitleColor);
        canvas.Font().SetColor(clWhite);
    } else {
        canvas.Brush().SetColor(FixedColor());
    }
    TUpperTitleCell upper;
    upper.CellRect = Cell.Rect;
    upper.RowLines = FOptions.Contains(dgRowLines);
    upper.ColLines = FOptions.Contains(dgColLines);
    upper.Fixed3D = FOptionsEh.Contains(dghFixed3D);
    upper.Flat = FFlat;
    upper.MarginY = Cell.MarginY;
    upper.LastFrozenScrolled = Column->Index() + FIndicatorOffset == FixedCols() - 1 && LeftCol() > FixedCols();
    upper.EndEllipsis = Column->Title()->EndEllipsis();
    TRect band = Cell.Rect;
    band.Top = std::max(Cell.Rect.Top, Cell.Rect.Bottom - leaf->Height + 1);
    DrawUpperTitles(canvas, leaf, band, upper);
}
