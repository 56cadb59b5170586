// The data grid's layout pass: offsets, visible and frozen columns, column
// widths, row and title heights (with the multi-level title tree), and the
// rows that hold the records of the data link's window, over the columns
// given or made from the dataset's fields. Auto-fitted widths and footer
// rows are not laid out here yet.
#include <QFontMetrics>

#include <algorithm>

#include "grid/x_db_grid.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/qt_bridge.h"

namespace {

constexpr int IndicatorWidth = 11;
constexpr const char* SerialNoSample = "00000";
constexpr const char* HeightSample = "Wg";

} // namespace

int TXCustomDBGrid::DataRowHeight()
{
    Canvas().Font().Assign(Font());
    const int B = (FFlat ? 3 : 5) + (FOptions.Contains(dgRowLines) ? GridLineWidth() : 0);
    const int T = Canvas().TextHeight(HeightSample);
    const QFontMetrics fm(Canvas().QtFont());
    if (FRowHeight < 1 && FRowLines < 1)
        return T + B;
    return (fm.leading() + fm.height()) * FRowLines + FRowHeight;
}

int TXCustomDBGrid::TitleRowHeight()
{
    const int P = FFlat ? 2 : 4;
    int height = 0;
    if (FColumns->Count() == 0) {
        Canvas().Font().Assign(FTitleFont);
        return Canvas().TextHeight(HeightSample) + P;
    }
    for (int i = 0; i < FColumns->Count(); ++i) {
        Canvas().Font().Assign(FColumns->Items(i)->Title()->Font());
        height = std::max(height, Canvas().TextHeight(HeightSample) + P);
    }
    return height;
}

void TXCustomDBGrid::SetColumnAttributes()
{
    const int hidden = FOptions.Contains(dgColLines) ? -1 : 0;
    for (int i = 0; i < FColumns->Count(); ++i) {
        TXColumn* c = FColumns->Items(i);
        const int raw = i + FIndicatorOffset;
        if (raw >= ColCount())
            break;
        TField* f = c->Field();
        SetTabStops(raw, c->Visible() && !c->ReadOnly() && FDataLink->Active() && f && !f->ReadOnly());
        SetColWidths(raw, c->Visible() ? c->Width() : hidden);
    }
    if (FOptions.Contains(dgIndicator)) {
        Canvas().Font().Assign(Font());
        SetColWidths(0, FShowSerialNo ? Canvas().TextWidth(SerialNoSample) + IndicatorWidth : IndicatorWidth);
    }
}

void TXCustomDBGrid::InternalLayout()
{
    if (ComponentState().Contains(TComponentStateItem::csLoading))
        return;
    FLayoutPending = false;
    FColumns->FreeMixedDefaults();
    FIndicatorOffset = FOptions.Contains(dgIndicator) ? 1 : 0;
    FDataLink->ClearMapping();
    if (FDataLink->Active())
        DefineFieldMap();
    // Fields are found again by name: a reopened dataset has new ones.
    FColumns->BindToFieldMap(*FDataLink);

    // Visible columns, and the hidden ones among the frozen that the fixed
    // part must also cover.
    FVisibleColumns.Clear();
    for (int i = 0; i < FColumns->Count(); ++i)
        if (FColumns->Items(i)->Visible())
            FVisibleColumns.Add(FColumns->Items(i));
    int hiddenFrozen = 0;
    for (int i = 0; i < FColumns->Count() && i < FFrozenCols + hiddenFrozen; ++i)
        if (!FColumns->Items(i)->Visible())
            ++hiddenFrozen;
    while (FFrozenCols + hiddenFrozen < FColumns->Count() && FFrozenCols > 0 &&
           !FColumns->Items(FFrozenCols + hiddenFrozen)->Visible())
        ++hiddenFrozen;
    if (FVisibleColumns.Count() == 0 && hiddenFrozen > 0)
        --hiddenFrozen;

    const int colCount = std::max(FColumns->Count(), 1) + FIndicatorOffset;
    SetFixedCols(0);
    SetColCount(colCount);
    SetFixedCols(std::min(FIndicatorOffset + FFrozenCols + hiddenFrozen, colCount - 1));
    FTitleOffset = FOptions.Contains(dgTitles) ? 1 : 0;

    SetDefaultRowHeight(DataRowHeight());
    SetColumnAttributes();
    if (FOptions.Contains(dgTitles)) {
        int titleHeight = TitleRowHeight();
        if (FTitleHeight != 0 || FTitleLines != 0) {
            const QFontMetrics fm(ToQFont(FTitleFont));
            titleHeight =
                FTitleLines * fm.height() + fm.leading() + 2 + FTitleHeight + (FOptions.Contains(dgRowLines) ? 1 : 0);
        }
        if (FUseMultiTitle) {
            std::vector<TXHeadColumn> heads;
            const bool lines = FOptions.Contains(dgColLines);
            for (int i = 0; i < FColumns->Count(); ++i) {
                TXColumn* c = FColumns->Items(i);
                heads.push_back({c, c->Title()->Caption(), c->Visible() ? c->Width() : (lines ? -1 : 0),
                                 c->Title()->SortMarker() != smNoneEh});
            }
            BuildTitleTree(*FHeadTree, FLeaves, heads, titleHeight, lines);
            Canvas().Font().Assign(FTitleFont);
            const int tree = MeasureTitleTree(*FHeadTree, Canvas(), FVTitleMargin);
            titleHeight = tree - (FOptionsEh.Contains(dghFixed3D) ? 1 : 3);
        }
        FTitleHeightPx = titleHeight;
    }
    SetColumnAttributes();
    UpdateRowCount();
    Invalidate();
}

void TXCustomDBGrid::UpdateRowCount()
{
    const int first = FTitleOffset;
    if (FTitleOffset >= RowCount())
        SetRowCount(FTitleOffset + 1);
    SetFixedRows(FTitleOffset);
    if (FTitleOffset > 0)
        SetRowHeights(0, FTitleHeightPx);
    TDataSet* ds = DataSet();
    if (!FDataLink->Active() || !ds || ds->RecordCount() == 0) {
        SetRowCount(first + 1);
        return;
    }
    // Room for as many rows as the client shows: that many records form
    // the link's window.
    SetRowCount(first + 1000);
    FDataLink->SetBufferCount(std::max(1, VisibleRowCount()));
    SetRowCount(first + std::max(1, FDataLink->RecordCount()));
}
