// The data grid's layout pass: offsets, visible and frozen columns, column
// widths (shared out over the client width when auto-fitted), row and title
// heights (with the multi-level title tree), and the row count that holds
// the records of the data link's window with the footer rows kept at the
// bottom edge; the columns are the ones given or made from the fields.
#include <QFontInfo>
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
// The rows a layout offers the link before it knows how many fit.
constexpr int ProbeRowCount = 1000;

} // namespace

int TXCustomDBGrid::DataRowHeight()
{
    Canvas().Font().Assign(Font());
    const int B = (FFlat ? 3 : 5) + (FOptions.Contains(dgRowLines) ? GridLineWidth() : 0);
    const int T = Canvas().TextHeight(HeightSample);
    const QFontMetrics fm(Canvas().QtFont());
    int height = FRowHeight < 1 && FRowLines < 1 ? T + B : (fm.leading() + fm.height()) * FRowLines + FRowHeight;
    if (FOptionsEh.Contains(dghFitRowHeightToText) && T > 0) {
        // Whole text lines: down when the spare part is at most half a line.
        const int q = (height - B) / T;
        const int r = (height - B) % T;
        height = r <= T / 2 && q != 0 ? q * T + B : (q + 1) * T + B;
        FRowLines = (height - B) / T;
        FRowHeight = B;
    }
    const int P = FFlat ? 2 : 4;
    const int internalLeading = fm.height() - QFontInfo(Canvas().QtFont()).pixelSize();
    // Never a row no taller than one line: our fonts have less internal
    // leading than the rule expects, so it alone took one-line rows for two.
    FTwoLineRows = fm.leading() + fm.height() + internalLeading + P < height && height > T + B;
    FRowsOfSeveralLines = FTwoLineRows && height - B > T;
    return height;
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

void TXCustomDBGrid::FitColumnWidths()
{
    std::vector<TXColumn*> visible = FVisibleColumns.List();
    const int n = static_cast<int>(visible.size());
    std::vector<bool> fitted(visible.size(), false);
    int avail = 0;
    int given = 0;
    for (int pass = 0; pass < n; ++pass) {
        int fixed = 0;
        int share = 0;
        int sharing = 0;
        for (int i = 0; i < n; ++i) {
            if (!visible[i]->AutoFitColWidth() || fitted[i]) {
                fixed += visible[i]->Width();
            } else {
                share += visible[i]->InitWidth();
                ++sharing;
            }
        }
        avail = std::max(ClientWidth(), FMinAutoFitWidth) - fixed;
        if (FOptions.Contains(dgIndicator))
            avail -= ColWidths(0);
        if (FOptions.Contains(dgColLines))
            avail -= n;
        if (FOptions.Contains(dgIndicator) && FOptions.Contains(dgColLines))
            avail -= 1;
        avail = std::max(0, avail);
        // Columns whose shares are all 0 share the room equally rather than
        // divide by nothing.
        const bool equal = share == 0;
        if (equal)
            share = sharing;
        bool again = false;
        given = 0;
        for (int i = 0; i < n; ++i) {
            TXColumn* c = visible[i];
            if (!c->AutoFitColWidth() || fitted[i])
                continue;
            const int width = ScaleWidth(equal ? 1 : c->InitWidth(), avail, share);
            c->SetWidth(width);
            given += c->Width();
            if (c->Width() != width) {
                fitted[i] = true;
                again = true;
            }
        }
        if (!again)
            break;
    }
    if (given == avail)
        return;
    for (int i = n - 1; i >= 0; --i) {
        TXColumn* c = visible[i];
        if (c->AutoFitColWidth() && !fitted[i]) {
            c->SetWidth(std::max(0, c->Width() + avail - given));
            return;
        }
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
    if (FAutoFitColWidths && !ComponentState().Contains(TComponentStateItem::csDesigning))
        FitColumnWidths();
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
    if (FOptions.Contains(dgRowSelect)) {
        // Restoring the left column repaints nothing in between.
        const int left = LeftCol();
        FPaintSuppressed = true;
        UpdateRowCount();
        SetLeftCol(left);
        FPaintSuppressed = false;
    } else {
        UpdateRowCount();
    }
    UpdateActive();
    Invalidate();
}

int TXCustomDBGrid::LastRowBottom() const
{
    const int last = RowCount() - 1;
    const int start = RowAxis().Start(last, TopRow());
    return start < 0 ? 0 : start + RowAxis().Extent(last) - GridLineWidth();
}

void TXCustomDBGrid::ResetRowHeights()
{
    const int title = FTitleOffset > 0 ? FTitleHeightPx : 0;
    SetDefaultRowHeight(DefaultRowHeight());
    if (FTitleOffset > 0)
        SetRowHeights(0, title);
}

void TXCustomDBGrid::UseMinimalRows()
{
    FDataLink->SetBufferCount(1);
    SetRowCount(FTitleOffset + 2 + FFooterRowCount);
    SetRowHeights(FTitleOffset + 1, 0);
}

void TXCustomDBGrid::UpdateRowCount()
{
    if (FInUpdateRowCount)
        return;
    FInUpdateRowCount = true;
    try {
        LayRows();
    } catch (...) {
        FInUpdateRowCount = false;
        throw;
    }
    FInUpdateRowCount = false;
}

void TXCustomDBGrid::LayRows()
{
    const int oldRows = RowCount();
    if (RowCount() < FTitleOffset + 1)
        SetRowCount(FTitleOffset + 1);
    SetFixedRows(FTitleOffset);
    const int F = FFooterRowCount;
    const int RH = DefaultRowHeight();
    const int L = FOptions.Contains(dgRowLines) ? GridLineWidth() : 0;
    const int FH = (RH + L) * F;
    TDataSet* ds = DataSet();
    if (!FDataLink->Active() || !ds || ds->IsEmpty()) {
        MoveColRow(Col(), FTitleOffset, false, false);
        SetRowCount(FTitleOffset + 1);
        if (HandleAllocated())
            ResetRowHeights();
        if (F > 0) {
            const int free = ClientHeight() - LastRowBottom();
            SetRowCount(RowCount() + F + 1);
            SetRowHeights(FTitleOffset + 1, std::max(0, free - FH - 1));
        }
    } else {
        SetRowCount(ProbeRowCount);
        ResetRowHeights();
        FDataLink->SetBufferCount(VisibleRowCount());
        const int N = FDataLink->RecordCount();
        const int rows = N + FTitleOffset;
        if (Row() >= rows)
            MoveColRow(Col(), rows - 1, false, false);
        SetRowCount(rows);
        if (FOptions.Contains(dgRowSelect))
            SetTopRow(FixedRows());
        const int free = ClientHeight() - LastRowBottom();
        if (F > 0 && free > FH) {
            SetRowCount(RowCount() + F + 1);
            SetRowHeights(RowCount() - F - 1, free - FH - 1);
        } else if (F > 0 && free > RH) {
            if ((RH + L) * N <= FH - free) {
                UseMinimalRows();
            } else {
                const int k = (FH - free) / (RH + L) + 1;
                SetRowCount(RowCount() + F - k + 1);
                FDataLink->SetBufferCount(N - k);
                if (N - k < 1) {
                    UseMinimalRows();
                } else {
                    const int m = (free + 1) % (RH + L);
                    SetRowHeights(RowCount() - F - 1, m != 0 && m != 1 ? m - 2 : RH - (1 - m));
                }
            }
        } else if (F > 0 && (free == 0 || free == -1)) {
            const int buffer = VisibleRowCount() - (F + 1);
            if (buffer > 0) {
                FDataLink->SetBufferCount(buffer);
                SetRowHeights(RowCount() - F - 1, free == 0 ? RH : RH - 1);
            } else {
                UseMinimalRows();
            }
        } else if (F > 0) {
            SetRowCount(RowCount() + 1);
            int buffer = VisibleRowCount() - F;
            if (buffer > 1) {
                if (free == RH)
                    --buffer;
                FDataLink->SetBufferCount(buffer);
                SetRowHeights(RowCount() - F - 1, free - 1);
            } else {
                FDataLink->SetBufferCount(1);
                SetRowCount(FTitleOffset + 2 + F);
                const int title = FOptions.Contains(dgTitles) ? RowHeights(0) : 0;
                SetRowHeights(FTitleOffset + 1,
                              std::max(0, ClientHeight() - (L * (FTitleOffset + 2) + title + RowHeights(1) + FH)));
            }
        }
        UpdateActive();
    }
    if (RowCount() != oldRows)
        Invalidate();
}

int TXCustomDBGrid::VisibleDataRowCount() const
{
    int rows = VisibleRowCount();
    if (FFooterRowCount >= 1)
        rows -= FFooterRowCount + 1;
    return std::max(1, rows);
}
