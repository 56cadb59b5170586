// The report wizard's generated layouts: column widths, bands, cells and
// their frame lines, texts and formats, as tables.
#include <gtest/gtest.h>

#include "platform/report/report_format.h"
#include "platform/report/report_stream.h"
#include "platform/rtl/streams.h"
#include "reports/report_wizard_layout.h"
#include "tests/report/report_fixture.h"

namespace {

// A4 portrait in report units.
constexpr int PW = 794, PH = 1123;

TWizardColumn Column(std::string label, int width, std::string field, TWizardFieldKind kind = TWizardFieldKind::wfText,
                     std::string format = "", std::string function = "")
{
    TWizardColumn c;
    c.Label = std::move(label);
    c.Width = width;
    c.FieldName = std::move(field);
    c.Kind = kind;
    c.Format = std::move(format);
    c.Function = std::move(function);
    return c;
}

std::vector<TWizardColumn> ThreeColumns()
{
    return {Column("PLU", 6, "PLU", TWizardFieldKind::wfNumber), Column("品名", 20, "PLUNAME"),
            Column("数量", 10, "QTY", TWizardFieldKind::wfNumber, "#.00", "合计")};
}

TfrPage Build(const std::vector<TWizardColumn>& rows, const TWizardPageOptions& o)
{
    TfrReportTemplate t;
    BuildListReport(t, "ads_PLU", rows, o);
    EXPECT_TRUE(t.DoublePass);
    return t.Pages.at(0);
}

const TfrBand& BandOf(const TfrPage& page, TfrBandType type)
{
    for (const TfrBand& b : page.Bands)
        if (b.Type == type)
            return b;
    throw std::runtime_error("no band");
}

} // namespace

TEST(ReportWizardLayout, ColumnWidthsByMode)
{
    struct Case {
        int Mode;
        std::vector<TWizardColumn> Rows;
        std::vector<int> Widths;
        const char* Why;
    };
    const Case cases[] = {
        {cmFieldWidth, {Column("A", 3, "A"), Column("B", 5, "B")}, {40, 52}, "Round(19.5) = 20, Round(32.5) = 32"},
        {cmFieldWidth, {Column("商品名称", 2, "N")}, {72}, "a longer label widens the column to its bytes"},
        {cmEven, {Column("A", 3, "A")}, {712}, "one column takes PW - 80, down to a multiple of 4"},
        {cmEven, {Column("A", 3, "A"), Column("B", 30, "B"), Column("C", 1, "C")}, {236, 236, 236}, "evenly"},
        {cmEvenByWidth, {Column("A", 4, "A"), Column("B", 6, "B")}, {284, 428}, "by the widths"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TWizardPageOptions o;
        o.ColumnMode = c.Mode;
        const TfrPage page = Build(c.Rows, o);
        const TfrBand& header = BandOf(page, TfrBandType::btColumnHeader);
        ASSERT_EQ(header.Objects.size(), c.Widths.size());
        int x = 40;
        for (std::size_t i = 0; i < c.Widths.size(); ++i) {
            EXPECT_EQ(header.Objects[i].DX, c.Widths[i]) << i;
            EXPECT_EQ(header.Objects[i].X, x) << "placed side by side from x 40";
            x += c.Widths[i];
        }
    }
}

TEST(ReportWizardLayout, BandsOfTheListReport)
{
    struct Case {
        bool Frame, Grid, Function;
        std::vector<std::tuple<TfrBandType, int, int>> Bands; // type, y, height
    };
    const int footer = (PH - 80) - (PH - 140) / 22 * 22 + 8;
    const Case cases[] = {
        {false,
         false,
         false,
         {{TfrBandType::btPageHeader, 20, 80},
          {TfrBandType::btColumnHeader, 132, 22},
          {TfrBandType::btMasterData, 176, 22},
          {TfrBandType::btPageFooter, 368, footer}}},
        {true,
         false,
         true,
         {{TfrBandType::btPageHeader, 20, 80},
          {TfrBandType::btColumnHeader, 132, 22},
          {TfrBandType::btMasterData, 176, 22},
          {TfrBandType::btReportSummary, 220, 22},
          {TfrBandType::btColumnFooter, 304, 2},
          {TfrBandType::btPageFooter, 368, footer}}},
        {true,
         true,
         false,
         {{TfrBandType::btPageHeader, 20, 80},
          {TfrBandType::btColumnHeader, 132, 22},
          {TfrBandType::btMasterData, 176, 22},
          {TfrBandType::btPageFooter, 368, footer}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Frame << c.Grid << c.Function);
        TWizardPageOptions o;
        o.Frame = c.Frame, o.Grid = c.Grid;
        std::vector<TWizardColumn> rows = ThreeColumns();
        if (!c.Function)
            rows[2].Function.clear();
        const TfrPage page = Build(rows, o);
        ASSERT_EQ(page.Bands.size(), c.Bands.size());
        for (std::size_t i = 0; i < c.Bands.size(); ++i) {
            EXPECT_EQ(page.Bands[i].Type, std::get<0>(c.Bands[i]));
            EXPECT_EQ(page.Bands[i].Y, std::get<1>(c.Bands[i]));
            EXPECT_EQ(page.Bands[i].DY, std::get<2>(c.Bands[i]));
            EXPECT_EQ(page.Bands[i].X, 0);
            EXPECT_EQ(page.Bands[i].DX, PW);
        }
        if (c.Frame && !c.Grid) {
            const TfrObject& line = BandOf(page, TfrBandType::btColumnFooter).Objects.at(0);
            const TfrBand& header = BandOf(page, TfrBandType::btColumnHeader);
            EXPECT_EQ(line.X, 40);
            EXPECT_EQ(line.DX, header.Objects.back().X + header.Objects.back().DX - 40) << "closes the table";
            EXPECT_EQ(line.DY, 1);
            EXPECT_EQ(line.FrameLines, frTop);
        }
    }
}

TEST(ReportWizardLayout, FrameLinesOfTheCells)
{
    constexpr std::uint8_t L = frLeft, T = frTop, R = frRight, B = frBottom;
    struct Case {
        bool Frame, Grid;
        std::vector<std::uint8_t> Header, Data, Total;
    };
    const Case cases[] = {
        {false, false, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {true, false, {T | L, T, T | R}, {L, 0, R}, {B | L, B, B | R}},
        {false, true, {B, B | L, B | L}, {T, T | L, T | L}, {T, T | L, T | L}},
        {true, true, {T | L | B, T | B | L, T | B | L | R}, {L | B, L | B, L | R | B}, {B | L, B | L, B | L | R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.Frame << " grid " << c.Grid);
        TWizardPageOptions o;
        o.Frame = c.Frame, o.Grid = c.Grid;
        const TfrPage page = Build(ThreeColumns(), o);
        const auto lines = [&](TfrBandType type) {
            std::vector<std::uint8_t> v;
            for (const TfrObject& obj : BandOf(page, type).Objects)
                v.push_back(obj.FrameLines);
            return v;
        };
        EXPECT_EQ(lines(TfrBandType::btColumnHeader), c.Header);
        EXPECT_EQ(lines(TfrBandType::btMasterData), c.Data);
        EXPECT_EQ(lines(TfrBandType::btReportSummary), c.Total);
    }
}

TEST(ReportWizardLayout, TextsFormatsAndAlignment)
{
    std::vector<TWizardColumn> rows = ThreeColumns();
    rows.push_back(Column("日期", 10, "SDATE", TWizardFieldKind::wfDateTime, "YYYY\"年\"MM\"月\"DD\"日\""));
    rows.push_back(Column("均价", 8, "PRICE", TWizardFieldKind::wfNumber, "", "平均值"));
    rows.push_back(Column("隐藏", 8, "HIDDEN"));
    rows.back().Visible = false;
    TWizardPageOptions o;
    o.PageNumbers = o.PrintDate = true;
    const TfrPage page = Build(rows, o);
    const TfrBand& data = BandOf(page, TfrBandType::btMasterData);
    EXPECT_EQ(data.DataSetName, "ads_PLU");
    ASSERT_EQ(data.Objects.size(), 5u) << "unchecked rows make no column";
    const TfrObject& qty = data.Objects[2];
    EXPECT_EQ(qty.Text, "[ads_PLU.\"QTY\"]");
    EXPECT_EQ(qty.HAlign, TfrHAlign::haRight);
    EXPECT_EQ(qty.Format, frFormatWord(TfrFormatCategory::fcNumber, frNumberCustom));
    EXPECT_EQ(qty.FormatText, "#.00");
    EXPECT_EQ(qty.VAlign, TfrVAlign::vaCenter);
    EXPECT_EQ(qty.Font, (TfrFont{"宋体", 9}));
    EXPECT_EQ(data.Objects[1].HAlign, TfrHAlign::haLeft);
    EXPECT_EQ(data.Objects[1].Format, 0u);
    EXPECT_EQ(data.Objects[3].Format, frFormatWord(TfrFormatCategory::fcDate, frDateCustom));
    EXPECT_EQ(data.Objects[3].FormatText, "YYYY\"年\"MM\"月\"DD\"日\"");

    const TfrBand& summary = BandOf(page, TfrBandType::btReportSummary);
    EXPECT_EQ(summary.Objects[0].Text, "") << "no function, an empty cell";
    EXPECT_EQ(summary.Objects[2].Text, "[Sum(ads_PLU.\"QTY\")]");
    EXPECT_EQ(summary.Objects[2].FormatText, "#.00");
    EXPECT_EQ(summary.Objects[2].HAlign, TfrHAlign::haRight);
    EXPECT_EQ(summary.Objects[4].Text, "[Avg(ads_PLU.\"PRICE\")]");
    EXPECT_EQ(summary.Objects[4].Format, 0u) << "no format: none on the total";

    const TfrBand& footer = BandOf(page, TfrBandType::btPageFooter);
    ASSERT_EQ(footer.Objects.size(), 2u);
    EXPECT_EQ(footer.Objects[0].Text, "第 [PAGE#] 页  共 [TOTALPAGES] 页");
    EXPECT_EQ(std::tuple(footer.Objects[0].X, footer.Objects[0].Y, footer.Objects[0].DX),
              std::tuple(PW - 148, 372, 100));
    EXPECT_EQ(footer.Objects[0].HAlign, TfrHAlign::haRight);
    EXPECT_EQ(footer.Objects[1].Text, "[DATE]");
    EXPECT_EQ(footer.Objects[1].X, 344);
    EXPECT_EQ(footer.Objects[1].FormatText, "YYYY\"-\"MM\"-\"DD");
}

TEST(ReportWizardLayout, TitleAndPaper)
{
    struct Case {
        std::string Title;
        int PaperCode;
        std::string Width, Height;
        TfrOrientation Orientation;
        int ExpectedCode, PageWidth, TitleX, TitleWidth;
    };
    const Case cases[] = {
        {"", 9, "", "", TfrOrientation::poPortrait, 9, PW, 380, 28}, // two blanks, centred
        {"商品清单", 9, "", "", TfrOrientation::poPortrait, 9, PW, 336, 116},
        {"商品清单", 9, "", "", TfrOrientation::poLandscape, 9, PH, 500, 116},
        {"X", 256, "150", "100", TfrOrientation::poPortrait, 256, 567, 276, 12}, // Round(14.5) = 14,
        {"X", 256, "150.5", "100", TfrOrientation::poPortrait, 9, PW, 388, 12},  // not whole: A4
        {"X", 256, "0", "100", TfrOrientation::poPortrait, 9, PW, 388, 12},      // no width: A4
        {"X", 256, "150", "-5", TfrOrientation::poPortrait, 9, PW, 388, 12},     // no height: A4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title + " " + c.Width);
        TWizardPageOptions o;
        o.Title = c.Title, o.PaperCode = c.PaperCode, o.CustomWidth = c.Width, o.CustomHeight = c.Height;
        o.Orientation = c.Orientation;
        const TfrPage page = Build(ThreeColumns(), o);
        EXPECT_EQ(page.PaperCode, c.ExpectedCode);
        EXPECT_EQ(page.PixelWidth(), c.PageWidth);
        const TfrObject& title = BandOf(page, TfrBandType::btPageHeader).Objects.at(0);
        EXPECT_EQ(title.Text, c.Title.empty() ? "  " : c.Title);
        EXPECT_EQ(std::tuple(title.X, title.Y, title.DX, title.DY), std::tuple(c.TitleX, 40, c.TitleWidth, 32));
        EXPECT_EQ(title.Font, (TfrFont{"宋体", 20, true}));
        EXPECT_EQ(title.FrameLines, 0);
    }
}

TEST(ReportWizardLayout, ColumnsFromADataSetPrepareIntoRows)
{
    report_fixture::TTestData data(2, "ads_PLU");
    data.DataSet.FieldByName("PLUNAME").SetDisplayLabel("品名");
    const std::vector<TWizardColumn> rows = WizardColumns(data.DataSet);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Kind, TWizardFieldKind::wfNumber);
    EXPECT_EQ(rows[1].Label, "品名");
    EXPECT_EQ(rows[1].Kind, TWizardFieldKind::wfText);
    EXPECT_EQ(rows[2].FieldName, "SLPRC");
    TfrReport report;
    TWizardPageOptions o;
    o.Title = "清单";
    BuildListReport(report.Template(), "ads_PLU", rows, o);
    data.BindTo(report);
    const TfrPreparedReport pages = report.PrepareReport();
    ASSERT_EQ(pages.Pages.size(), 1u);
    std::vector<std::string> texts;
    for (const TfrPreparedItem& i : pages.Pages[0].Items)
        texts.push_back(i.Text);
    for (const char* expected : {"清单", "品名", "商品1", "商品2"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

TEST(ReportWizardLayout, MasterDetailBands)
{
    struct Case {
        bool Subtotal, TableTotal;
        std::vector<std::tuple<TfrBandType, int, int>> Bands; // type, y, height
    };
    const int footer = (PH - 80) - (PH - 140) / 22 * 22 + 8;
    using B = TfrBandType;
    const Case cases[] = {
        {false,
         false,
         {{B::btPageHeader, 20, 82},
          {B::btMasterData, 132, 2},
          {B::btColumnHeader, 133, 22},
          {B::btDetailData, 159, 220},
          {B::btPageFooter, 383, footer}}},
        {true,
         false, // the subtotal row fits inside the detail band
         {{B::btPageHeader, 20, 82},
          {B::btMasterData, 132, 2},
          {B::btColumnHeader, 133, 22},
          {B::btDetailData, 159, 242},
          {B::btPageFooter, 405, footer}}},
        {true,
         true,
         {{B::btPageHeader, 20, 82},
          {B::btMasterData, 132, 2},
          {B::btColumnHeader, 133, 22},
          {B::btDetailData, 159, 242},
          {B::btDetailFooter, 405, 22},
          {B::btPageFooter, 431, footer}}},
    };
    const std::vector<TWizardColumn> master = {Column("A", 3, "A"),
                                               Column("B", 3, "B", TWizardFieldKind::wfNumber, "0.00"),
                                               Column("C", 3, "C"), Column("D", 3, "D")};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Subtotal << c.TableTotal);
        std::vector<TWizardColumn> detail = {Column("品名", 20, "PLUNAME"),
                                             Column("数量", 10, "QTY", TWizardFieldKind::wfNumber, "#.00")};
        if (c.Subtotal)
            detail[1].Function = "合计";
        if (c.TableTotal)
            detail[1].TableFunction = "平均值";
        TWizardPageOptions o;
        o.ColumnMode = cmFieldWidth;
        o.Frame = o.Grid = o.PageNumbers = o.PrintDate = true;
        TfrReportTemplate t;
        BuildMasterDetailReport(t, "ads_Main", master, "ads_Detail", detail, o, TWizardDetailOptions{});
        const TfrPage& page = t.Pages.at(0);
        ASSERT_EQ(page.Bands.size(), c.Bands.size());
        for (std::size_t i = 0; i < c.Bands.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(page.Bands[i].Type, std::get<0>(c.Bands[i]));
            EXPECT_EQ(page.Bands[i].Y, std::get<1>(c.Bands[i]));
            EXPECT_EQ(page.Bands[i].DY, std::get<2>(c.Bands[i]));
        }
        const TfrBand& detailBand = BandOf(page, B::btDetailData);
        EXPECT_EQ(detailBand.DataSetName, "ads_Detail");
        EXPECT_EQ(std::tuple(detailBand.RowHeight, detailBand.RowCount, detailBand.NewPageAfter),
                  std::tuple(22, 10, true));
        EXPECT_EQ(BandOf(page, B::btMasterData).DataSetName, "ads_Main");
        if (c.Subtotal) {
            const TfrObject& sub = detailBand.Objects.back();
            EXPECT_EQ(sub.Text, "[SubSum(ads_Detail.\"QTY\")]");
            EXPECT_EQ(sub.Y, 159 + 220);
        }
        if (c.TableTotal) {
            EXPECT_EQ(BandOf(page, B::btDetailFooter).Objects.back().Text, "[Avg(ads_Detail.\"QTY\")]");
        }
        const TfrBand& pageFooter = BandOf(page, B::btPageFooter);
        EXPECT_EQ(std::tuple(pageFooter.Objects[0].X, pageFooter.Objects[0].Y, pageFooter.Objects[0].DX),
                  std::tuple(PW - 200, pageFooter.Y + 2, 150));
        EXPECT_EQ(pageFooter.Objects[1].Y, pageFooter.Y + 2);
        // The layout, row settings included, survives the stream.
        EXPECT_EQ(report_fixture::StreamedBack(t), t);
    }
}

TEST(ReportWizardLayout, MasterFieldsInRowsOfThreePairs)
{
    const std::vector<TWizardColumn> master = {Column("A", 3, "A"),
                                               Column("B", 3, "B", TWizardFieldKind::wfNumber, "0.00"),
                                               Column("C", 3, "C"), Column("D", 3, "D")};
    TWizardPageOptions o;
    o.ColumnMode = cmFieldWidth;
    TfrReportTemplate t;
    BuildMasterDetailReport(t, "ads_Main", master, "ads_Detail", {Column("X", 3, "X")}, o, TWizardDetailOptions{});
    const TfrBand& header = BandOf(t.Pages.at(0), TfrBandType::btPageHeader);
    ASSERT_EQ(header.Objects.size(), 1u + 2 * 4);
    struct Pair {
        int X, Y;
        const char* Label;
        const char* Value;
    };
    const Pair pairs[] = {{40, 77, "A", "[ads_Main.\"A\"]"},
                          {160, 77, "B", "[ads_Main.\"B\"]"},
                          {280, 77, "C", "[ads_Main.\"C\"]"},
                          {40, 102, "D", "[ads_Main.\"D\"]"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TfrObject& label = header.Objects[1 + 2 * i];
        const TfrObject& value = header.Objects[2 + 2 * i];
        EXPECT_EQ(std::tuple(label.X, label.Y, label.DX, label.DY), std::tuple(pairs[i].X, pairs[i].Y, 40, 22));
        EXPECT_EQ(label.Text, pairs[i].Label);
        EXPECT_EQ(std::tuple(value.X, value.Y, value.DX), std::tuple(pairs[i].X + 40, pairs[i].Y, 40));
        EXPECT_EQ(value.Text, pairs[i].Value);
        EXPECT_EQ(value.FrameLines, 0);
    }
    EXPECT_EQ(header.Objects[3].HAlign, TfrHAlign::haRight) << "numeric label right-aligned";
    EXPECT_EQ(header.Objects[4].FormatText, "0.00");
}

TEST(ReportWizardLayout, TotalsOfAGeneratedListArePrinted)
{
    report_fixture::TTestData data(3, "ads_PLU"); // SLPRC 1.5, 2.5, 3.5
    std::vector<TWizardColumn> rows = WizardColumns(data.DataSet);
    rows[0].Function = "合计";
    rows[2].Function = "平均值";
    rows[2].Format = "0.00";
    TfrReport report;
    BuildListReport(report.Template(), "ads_PLU", rows, TWizardPageOptions{});
    data.BindTo(report);
    const TfrPreparedReport pages = report.PrepareReport();
    ASSERT_EQ(pages.Pages.size(), 1u);
    // The summary row: the items below the last data row, above the footer.
    int lastRow = 0;
    for (const TfrPreparedItem& i : pages.Pages[0].Items)
        if (i.Text == "商品3")
            lastRow = i.Y;
    std::vector<std::string> totals;
    for (const TfrPreparedItem& i : pages.Pages[0].Items)
        if (i.Y == lastRow + 22)
            totals.push_back(i.Text);
    EXPECT_EQ(totals, (std::vector<std::string>{"6", "", "2.50"})) << "the summary follows the last row";
}

TEST(ReportWizardLayout, AGeneratedMasterDetailReportPrintsEachRecordWithItsRows)
{
    report_fixture::TTestData master(2, "ads_Main");
    report_fixture::TTestData detail(3, "ads_Detail"); // SLPRC 1.5, 2.5, 3.5
    std::vector<TWizardColumn> detailRows = WizardColumns(detail.DataSet);
    detailRows[2].Format = "0.00";
    detailRows[2].Function = "合计";      // page subtotal
    detailRows[2].TableFunction = "合计"; // the record's total
    TfrReport report;
    TWizardDetailOptions rows;
    rows.Rows = 5;
    BuildMasterDetailReport(report.Template(), "ads_Main", WizardColumns(master.DataSet), "ads_Detail", detailRows,
                            TWizardPageOptions{}, rows);
    master.BindTo(report);
    detail.BindTo(report);
    const TfrPreparedReport pages = report.PrepareReport();
    ASSERT_EQ(pages.Pages.size(), 2u) << "a new page after each master record";
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        std::map<std::string, std::vector<int>> ys;
        for (const TfrPreparedItem& i : pages.Pages[std::size_t(p)].Items)
            ys[i.Text].push_back(i.Y);
        EXPECT_EQ(ys.count(Format("商品%d", p + 1)), 1u) << "the master's value in the page header";
        EXPECT_EQ(ys["商品3"].size(), 1u) << "a detail row";
        const int first = ys["1.50"].at(0);
        EXPECT_EQ(ys["2.50"].at(0), first + 22) << "rows of the row height";
        EXPECT_EQ(ys["3.50"].at(0), first + 44);
        ASSERT_EQ(ys["7.50"].size(), 2u) << "subtotal and the record's total, not the report's";
        EXPECT_EQ(ys["7.50"][0], first + 5 * 22) << "the subtotal row below the fixed rows";
        EXPECT_EQ(ys["7.50"][1], first + 6 * 22) << "the detail footer right below the band";
    }
}
