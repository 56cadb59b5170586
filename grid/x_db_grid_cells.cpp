// What the grid's cells show: the title captions (with the shared upper
// bands of a multi-level title and the sort markers), the indicator column
// and the column texts of the records in the data link's window.
#include "grid/x_db_grid.h"
#include "grid/x_grid_draw.h"
#include "grid/x_grid_resources.h"
#include "platform/db/dataset.h"
#include "platform/ui/image_list.h"

namespace {

constexpr int CellMarginX = 2;
constexpr int CellMarginY = 1;
constexpr const char* SerialNoCaption = "序号";
constexpr int SortMarkerGap = 2;
constexpr int CurrentRecordImage = 0;

} // namespace

void TXCustomDBGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
    const int column = ACol - FIndicatorOffset;
    TXColumn* c = column >= 0 && column < FColumns->Count() ? FColumns->Items(column) : nullptr;
    if (ACol < FIndicatorOffset)
        DrawIndicatorCell(ARow, ARect);
    else if (ARow < FTitleOffset)
        DrawTitleCell(c, ARect);
    else
        DrawDataCell(c, ARow, ARect, AState);
}

void TXCustomDBGrid::DrawTitleCell(TXColumn* Column, TRect ARect)
{
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Column ? Column->Title()->Color() : FixedColor());
    canvas.Brush().SetStyle(bsSolid);
    if (!Column) {
        canvas.FillRect(ARect);
        return;
    }
    TXColumnTitle* title = Column->Title();
    canvas.Font().Assign(title->Font());
    std::string caption = title->Caption();
    TRect band = ARect;
    TXHeadTreeNode* leaf = nullptr;
    if (FUseMultiTitle && Column->Index() < static_cast<int>(FLeaves.size())) {
        leaf = FLeaves[static_cast<std::size_t>(Column->Index())].Leaf;
        caption = leaf->Text;
        band.Top = std::max(ARect.Top, ARect.Bottom - leaf->Height + 1);
        canvas.FillRect(ARect);
    }
    const int marker = title->GetSortMarkingWidth();
    TRect text = band;
    text.Right -= marker;
    if (title->Orientation() == tohVertical)
        WriteTextVertical(canvas, text, true, CellMarginX, CellMarginY, caption, title->Alignment(), tlBottom,
                          title->EndEllipsis(), false);
    else
        WriteText(canvas, text, true, CellMarginX, CellMarginY, caption, title->Alignment(), tlCenter, true,
                  title->EndEllipsis(), 0, 0);
    if (marker > 0) {
        TRect area = Rect(text.Right, band.Top, band.Right, band.Bottom);
        canvas.FillRect(area);
        const int image = title->SortMarker() == smUpEh ? 1 : 0;
        DrawClippedImage(*FSortMarkers, canvas, area, image, SortMarkerGap, taLeftJustify);
        if (FSortMarkedColumns.Count() >= 2) {
            canvas.Font().Assign(SortIndexFont());
            canvas.Brush().SetStyle(bsClear);
            const std::string number = std::to_string(title->SortIndex());
            const int y = (area.Top + area.Bottom - canvas.TextHeight(number)) / 2;
            canvas.TextOut(area.Left + SortMarkerGap + FSortMarkers->Width(), y, number);
            canvas.Brush().SetStyle(bsSolid);
        }
    }
    if (leaf) {
        canvas.Font().Assign(FTitleFont);
        canvas.Brush().SetColor(title->Color());
        TUpperTitleCell cell;
        cell.CellRect = ARect;
        cell.RowLines = FOptions.Contains(dgRowLines);
        cell.ColLines = FOptions.Contains(dgColLines);
        cell.Fixed3D = FOptionsEh.Contains(dghFixed3D);
        cell.Flat = FFlat;
        cell.MarginY = CellMarginY;
        cell.LastFrozenScrolled = Column->Index() + FIndicatorOffset == FixedCols() - 1 && LeftCol() > FixedCols();
        cell.EndEllipsis = title->EndEllipsis();
        DrawUpperTitles(canvas, leaf, band, cell);
    }
}

void TXCustomDBGrid::DrawIndicatorCell(int ARow, TRect ARect)
{
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(FixedColor());
    canvas.Brush().SetStyle(bsSolid);
    canvas.Font().Assign(Font());
    if (ARow < FTitleOffset) {
        if (FShowSerialNo)
            WriteText(canvas, ARect, true, CellMarginX, CellMarginY, SerialNoCaption, taCenter, tlCenter, false, false,
                      0, 0);
        else
            canvas.FillRect(ARect);
        return;
    }
    const int record = ARow - FTitleOffset;
    const bool current = FDataLink->Active() && record == FDataLink->ActiveRecord();
    if (FShowSerialNo && FDataLink->Active() && record < FDataLink->RecordCount()) {
        const std::string number = std::to_string(FDataLink->FirstRecord() + record + 1);
        WriteText(canvas, ARect, true, CellMarginX, CellMarginY, number, taRightJustify, tlCenter, false, false, 0, 0);
        return;
    }
    canvas.FillRect(ARect);
    if (current)
        DrawClippedImage(*FIndicators, canvas, ARect, CurrentRecordImage, 0, taCenter);
}

void TXCustomDBGrid::DrawDataCell(TXColumn* Column, int ARow, TRect ARect, TGridDrawState AState)
{
    TCanvas& canvas = Canvas();
    const bool highlight = AState.Contains(gdSelected) || AState.Contains(gdFocused);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(highlight ? clHighlight : Column ? Column->Color() : Color());
    canvas.Font().Assign(Column ? Column->Font() : Font());
    if (highlight)
        canvas.Font().SetColor(clHighlightText);
    const int record = ARow - FTitleOffset;
    if (!Column || !FDataLink->Active() || record >= FDataLink->RecordCount()) {
        canvas.FillRect(ARect);
        return;
    }
    const int saved = FDataLink->ActiveRecord();
    FDataLink->SetActiveRecord(record);
    std::string text;
    try {
        text = Column->GetDisplayText();
    } catch (...) {
        FDataLink->SetActiveRecord(saved);
        throw;
    }
    FDataLink->SetActiveRecord(saved);
    WriteText(canvas, ARect, true, CellMarginX, CellMarginY, text, Column->Alignment(), tlCenter,
              Column->WordWrap() && DefaultRowHeight() > 2 * canvas.TextHeight("Wg"), Column->EndEllipsis(), 0, 0);
}
