// Page preparation: the band loop of TfrReport::PrepareReport.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_error.h"
#include "platform/report/report_expression.h"
#include "platform/report/report_strings.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

namespace {

// Walks a band's data set without disturbing the window that shows it: the
// controls stay quiet and the cursor goes back where it was.
class TCursorGuard {
public:
    explicit TCursorGuard(TDataSet& dataSet) : FDataSet(dataSet), FBookmark(dataSet.GetBookmarkStr())
    {
        FDataSet.DisableControls();
    }
    ~TCursorGuard()
    {
        try {
            if (!FBookmark.empty() && FDataSet.BookmarkValid(FBookmark))
                FDataSet.SetBookmarkStr(FBookmark);
        } catch (...) {
        }
        FDataSet.EnableControls();
    }
    TCursorGuard(const TCursorGuard&) = delete;
    TCursorGuard& operator=(const TCursorGuard&) = delete;

private:
    TDataSet& FDataSet;
    std::string FBookmark;
};

class TPreparer {
public:
    TPreparer(const TfrReport& report, int totalPages) : FReport(report), FTotalPages(totalPages) {}

    TfrPreparedReport Run()
    {
        FOut.Rotated = FReport.Rotated();
        CollectAggregates();
        for (const TfrPage& page : FReport.Template().Pages)
            RunPage(page);
        return std::move(FOut);
    }

private:
    void RunPage(const TfrPage& page)
    {
        FPage = &page;
        StartPage();
        PrintMasterData();
        if (const TfrBand* summary = Band(TfrBandType::btReportSummary)) {
            if (!Fits(*summary))
                NewPage();
            Print(*summary);
        }
        EndPage();
    }

    // Bands print one after another from the top margin, which is where
    // the designer put the topmost band; the bottom margin is the same.
    int TopMargin() const
    {
        int top = FPage->PixelHeight();
        for (const TfrBand& b : FPage->Bands)
            top = std::min(top, b.Y);
        return std::max(0, top);
    }
    int FooterTop() const
    {
        const TfrBand* footer = Band(TfrBandType::btPageFooter);
        return FPage->PixelHeight() - TopMargin() - (footer ? footer->DY : 0);
    }
    int DataBottom() const
    {
        const TfrBand* columnFooter = Band(TfrBandType::btColumnFooter);
        return FooterTop() - (columnFooter ? columnFooter->DY : 0);
    }
    // A band always goes onto a page that has nothing but its headers, so
    // a band taller than the page cannot loop for ever.
    bool Fits(const TfrBand& band) const { return !FBodyPrinted || FCurY + band.DY <= DataBottom(); }

    const TfrBand* Band(TfrBandType type) const
    {
        for (const TfrBand& b : FPage->Bands)
            if (b.Type == type)
                return &b;
        return nullptr;
    }

    void StartPage()
    {
        TfrPreparedPage& p = FOut.Pages.emplace_back();
        const bool portrait = FPage->Orientation == TfrOrientation::poPortrait;
        p.PaperWidth = portrait ? FPage->PaperWidth : FPage->PaperHeight;
        p.PaperHeight = portrait ? FPage->PaperHeight : FPage->PaperWidth;
        p.Width = FPage->PixelWidth();
        p.Height = FPage->PixelHeight();
        p.Orientation = FPage->Orientation;
        ++FPageNo;
        FPageTotals.clear();
        FCurY = TopMargin();
        FBodyPrinted = false;
        if (const TfrBand* b = Band(TfrBandType::btPageHeader))
            Print(*b);
        if (const TfrBand* b = Band(TfrBandType::btColumnHeader))
            Print(*b);
    }

    void EndPage()
    {
        if (const TfrBand* b = Band(TfrBandType::btColumnFooter))
            Print(*b);
        if (const TfrBand* b = Band(TfrBandType::btPageFooter))
            PrintAt(*b, FooterTop());
    }

    void NewPage()
    {
        EndPage();
        StartPage();
    }

    void PrintMasterData()
    {
        const TfrBand* band = Band(TfrBandType::btMasterData);
        if (!band)
            return;
        TDataSet* rows = RowsOf(*band);
        if (!rows || !rows->Active())
            return;
        TCursorGuard guard(*rows);
        FLine = 0;
        rows->First();
        while (!rows->Eof()) {
            ++FLine;
            ++FLineThrough;
            if (!Fits(*band))
                NewPage();
            Accumulate(*band);
            Print(*band);
            FBodyPrinted = true;
            const bool detailNewPage = PrintDetailData();
            rows->Next();
            if ((band->NewPageAfter || detailNewPage) && !rows->Eof())
                NewPage();
        }
    }

    // The detail rows under one master record, then the detail footer with
    // the totals of that record's rows. True when a new page should follow.
    bool PrintDetailData()
    {
        const TfrBand* band = Band(TfrBandType::btDetailData);
        if (!band)
            return false;
        TDataSet* rows = RowsOf(*band);
        if (!rows || !rows->Active())
            return band->NewPageAfter;
        TCursorGuard guard(*rows);
        FGroupTotals.clear();
        rows->First();
        const bool fixedRows = band->RowCount > 0 && band->RowHeight > 0;
        while (!rows->Eof()) {
            if (!Fits(*band))
                NewPage();
            if (!fixedRows) {
                Accumulate(*band);
                Print(*band);
                rows->Next();
            } else {
                // The band keeps its height: RowCount rows, then what lies below them.
                for (int k = 0; k < band->RowCount && !rows->Eof(); ++k, rows->Next()) {
                    Accumulate(*band);
                    PrintAt(*band, FCurY + k * band->RowHeight, TPart::FirstRow);
                }
                PrintAt(*band, FCurY, TPart::BelowFirstRow);
                FCurY += band->DY;
            }
            FBodyPrinted = true;
        }
        if (const TfrBand* footer = Band(TfrBandType::btDetailFooter)) {
            if (!Fits(*footer))
                NewPage();
            FInGroupFooter = true;
            Print(*footer);
            FInGroupFooter = false;
        }
        return band->NewPageAfter;
    }

    // The rows a band reads: the report data source at the position of its
    // data set name; none when the name is not offered.
    TDataSet* RowsOf(const TfrBand& band) const
    {
        const int i = FReport.IndexOfBandDataSet(band.DataSetName);
        if (i < 0 || i >= FReport.ReportDataSetCount())
            return nullptr;
        return FReport.ReportDataSets(i)->DataSet();
    }

    void Print(const TfrBand& band)
    {
        PrintAt(band, FCurY);
        FCurY += band.DY;
    }

    // Objects of a band with fixed rows: the first row's cells, or the rest.
    enum class TPart { All, FirstRow, BelowFirstRow };

    void PrintAt(const TfrBand& band, int y, TPart part = TPart::All)
    {
        TfrPreparedPage& page = FOut.Pages.back();
        for (const TfrObject& o : band.Objects) {
            const bool firstRow = o.Y - band.Y < band.RowHeight;
            if ((part == TPart::FirstRow && !firstRow) || (part == TPart::BelowFirstRow && firstRow))
                continue;
            TfrPreparedItem& item = page.Items.emplace_back(o);
            item.Y = o.Y - band.Y + y;
            item.Format = 0;
            item.FormatText.clear();
            if (o.Type == TfrObjectType::otText || o.Type == TfrObjectType::otBarCode)
                item.Text = frExpandText(
                    o.Text, [this](std::string_view e) { return Value(e); }, o.Format, o.FormatText);
        }
    }

    // Sum, Avg and their page forms SubSum, SubAvg take one field reference
    // each; every printed data row adds its value to them.
    struct TTotal {
        double Sum = 0;
        int Count = 0;
    };
    static constexpr std::string_view AggregateCalls[] = {"SUBSUM(", "SUBAVG(", "SUM(", "AVG("};

    void CollectAggregates()
    {
        for (const TfrPage& page : FReport.Template().Pages)
            for (const TfrBand& band : page.Bands)
                for (const TfrObject& o : band.Objects) {
                    const std::string text = UpperCase(o.Text);
                    for (std::string_view call : AggregateCalls)
                        for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
                            const std::size_t end = text.find(')', at);
                            if (end == std::string::npos)
                                continue;
                            const std::size_t from = at + call.size();
                            FAggregated.push_back(Trim(std::string_view(o.Text).substr(from, end - from)));
                        }
                }
        std::sort(FAggregated.begin(), FAggregated.end());
        FAggregated.erase(std::unique(FAggregated.begin(), FAggregated.end()), FAggregated.end());
    }

    // The aggregated fields of the band's data set take the current row.
    void Accumulate(const TfrBand& band)
    {
        for (const std::string& reference : FAggregated) {
            std::string set, field;
            if (!frSplitFieldReference(reference, set, field) || !SameText(set, band.DataSetName))
                continue;
            const TFieldValue v = Value(reference);
            if (v.IsNull())
                continue;
            double number = 0;
            if (v.Kind() != TValueKind::Text)
                number = v.AsFloat();
            else if (!TryStrToFloat(Trim(v.AsString()), number))
                continue;
            for (auto* totals : {&FTotals, &FPageTotals, &FGroupTotals}) {
                TTotal& t = (*totals)[UpperCase(reference)];
                t.Sum += number;
                ++t.Count;
            }
        }
    }

    // The aggregate an expression names, or false when it names none.
    bool Aggregate(const std::string& name, TFieldValue& out) const
    {
        for (std::string_view call : AggregateCalls) {
            if (name.size() <= call.size() || name.compare(0, call.size(), call) != 0 || name.back() != ')')
                continue;
            const bool page = call.front() == 'S' && call[1] == 'U' && call[2] == 'B';
            const bool average = call.find("AVG") != std::string_view::npos;
            const auto& totals = page ? FPageTotals : FInGroupFooter ? FGroupTotals : FTotals;
            const auto found =
                totals.find(Trim(std::string_view(name).substr(call.size(), name.size() - call.size() - 1)));
            const TTotal t = found == totals.end() ? TTotal{} : found->second;
            out = TFieldValue::Float(average ? (t.Count ? t.Sum / t.Count : 0) : t.Sum);
            return true;
        }
        return false;
    }

    TFieldValue Value(std::string_view expression) const
    {
        const std::string name = UpperCase(expression);
        if (TFieldValue total; Aggregate(name, total))
            return total;
        if (name == "PAGE#")
            return TFieldValue::Integer(FPageNo);
        if (name == "TOTALPAGES")
            return TFieldValue::Integer(FTotalPages);
        if (name == "DATE")
            return TFieldValue::DateTime(Date());
        if (name == "TIME")
            return TFieldValue::Text(FormatDateTime("hh:nn:ss", Now()));
        if (name == "LINE#" || name == "CURRENT#")
            return TFieldValue::Integer(FLine);
        if (name == "LINETHROUGH#")
            return TFieldValue::Integer(FLineThrough);
        if (name == "COLUMN#")
            return TFieldValue::Integer(1);
        std::string set, field;
        if (frSplitFieldReference(expression, set, field)) {
            const int i = FReport.IndexOfBandDataSet(set);
            if (i >= 0 && i < FReport.FieldDataSetCount()) {
                TField* f = FReport.FieldDataSets(i)->FindField(field);
                if (!f)
                    throw EReportError(Format(frLoadStr("SNoDataSetField"), set, field));
                return f->Value();
            }
        }
        std::string value;
        if (FReport.OnGetVariable && FReport.OnGetVariable(std::string(expression), value))
            return TFieldValue::Text(value);
        throw EReportError(Format(frLoadStr("SUnknownVariable"), expression));
    }

    const TfrReport& FReport;
    const int FTotalPages;
    const TfrPage* FPage = nullptr;
    TfrPreparedReport FOut;
    int FPageNo = 0;
    int FCurY = 0;
    bool FBodyPrinted = false;
    int FLine = 0;
    int FLineThrough = 0;
    std::vector<std::string> FAggregated;
    // Report, page, and one master record's detail rows.
    std::map<std::string, TTotal> FTotals, FPageTotals, FGroupTotals;
    bool FInGroupFooter = false;
};

} // namespace

TfrPreparedReport TfrReport::PrepareReport()
{
    int totalPages = 0;
    if (FTemplate.DoublePass)
        totalPages = static_cast<int>(TPreparer(*this, 0).Run().Pages.size());
    return TPreparer(*this, totalPages).Run();
}
