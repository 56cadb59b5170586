// Page preparation: bands on pages, pagination, page texts and values.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/report/report_error.h"
#include "platform/rtl/date_time.h"
#include "tests/report/report_fixture.h"

using namespace report_fixture;

namespace {

// A4 portrait is 794 x 1123 report units. Bands stack from the top margin
// (the page header's y, 20): header 20-100, column header 100-122, rows
// from 122. The footer sits at the page bottom less the same margin:
// 1123 - 20 - 69 = 1034. So 41 rows fit on a page (122 + 41 x 22 = 1024).
constexpr int FirstRowY = 122;
constexpr int FooterY = 1034;
constexpr int RowsPerPage = 41;

std::vector<const TfrPreparedItem*> ItemsWithText(const TfrPreparedPage& page, const std::string& text)
{
    std::vector<const TfrPreparedItem*> out;
    for (const TfrPreparedItem& i : page.Items)
        if (i.Text == text)
            out.push_back(&i);
    return out;
}

// The PLU texts of the data rows, top to bottom.
std::vector<int> RowsOn(const TfrPreparedPage& page)
{
    std::vector<std::pair<int, int>> rows;
    for (const TfrPreparedItem& i : page.Items)
        if (i.Type == TfrObjectType::otText && i.X == 20 && i.Y >= FirstRowY && i.Y < FooterY)
            rows.push_back({i.Y, std::stoi(i.Text)});
    std::sort(rows.begin(), rows.end());
    std::vector<int> out;
    for (auto [y, plu] : rows)
        out.push_back(plu);
    return out;
}

TfrPreparedReport Prepare(int rows, TfrReportTemplate t = ListTemplate())
{
    TTestData data(rows);
    TfrReport report;
    report.Template() = std::move(t);
    data.BindTo(report);
    return report.PrepareReport();
}

} // namespace

TEST(ReportPreparation, ThreeRowsOnOnePage)
{
    const TfrPreparedReport r = Prepare(3);
    ASSERT_EQ(r.Pages.size(), 1u);
    const TfrPreparedPage& page = r.Pages[0];
    EXPECT_EQ(page.Width, 794);
    EXPECT_EQ(page.Height, 1123);
    EXPECT_EQ(RowsOn(page), (std::vector<int>{1, 2, 3}));

    const auto title = ItemsWithText(page, "测试清单");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]->Y, 40) << "the title keeps its place in the page header";
    EXPECT_EQ(title[0]->X, TitleX);
    ASSERT_EQ(ItemsWithText(page, "品名").size(), 1u);
    EXPECT_EQ(ItemsWithText(page, "品名")[0]->Y, 100);

    // The second row: every cell at 122 + 22, the price in its format.
    const auto name = ItemsWithText(page, "商品2");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0]->Y, FirstRowY + RowHeight);
    EXPECT_EQ(name[0]->HAlign, TfrHAlign::haLeft);
    const auto price = ItemsWithText(page, "2.50");
    ASSERT_EQ(price.size(), 1u);
    EXPECT_EQ(price[0]->HAlign, TfrHAlign::haRight);
    EXPECT_EQ(price[0]->FrameLines, frLeft | frBottom | frRight);

    const auto pageText = ItemsWithText(page, "第 1 页  共 1 页");
    ASSERT_EQ(pageText.size(), 1u);
    EXPECT_EQ(pageText[0]->Y, FooterY + 4) << "the page footer sits at the page bottom";
    EXPECT_EQ(ItemsWithText(page, "打印日期:" + FormatDateTime("yyyy-mm-dd", Date())).size(), 1u);
}

TEST(ReportPreparation, HundredRowsOverSeveralPagesWithHeadersOnEachPage)
{
    const TfrPreparedReport r = Prepare(100);
    ASSERT_EQ(r.Pages.size(), 3u);
    std::vector<int> all;
    for (std::size_t p = 0; p < r.Pages.size(); ++p) {
        SCOPED_TRACE(p);
        const TfrPreparedPage& page = r.Pages[p];
        EXPECT_EQ(ItemsWithText(page, "测试清单").size(), 1u) << "page header on every page";
        EXPECT_EQ(ItemsWithText(page, "零售单价").size(), 1u) << "column header on every page";
        EXPECT_EQ(ItemsWithText(page, "第 " + std::to_string(p + 1) + " 页  共 3 页").size(), 1u);
        const std::vector<int> rows = RowsOn(page);
        EXPECT_EQ(rows.size(), p < 2 ? std::size_t(RowsPerPage) : std::size_t(100 - 2 * RowsPerPage));
        for (const TfrPreparedItem& i : page.Items)
            EXPECT_LE(i.Y + i.DY, 1123 - 20 + 4);
        all.insert(all.end(), rows.begin(), rows.end());
    }
    std::vector<int> expected(100);
    for (int i = 0; i < 100; ++i)
        expected[std::size_t(i)] = i + 1;
    EXPECT_EQ(all, expected) << "every row once, in order";
}

TEST(ReportPreparation, PageBoundariesByRowCount)
{
    struct Case {
        int Rows;
        std::size_t Pages;
        const char* Why;
    };
    const Case cases[] = {
        {0, 1, "no rows still gives the page with its headers and footer"},
        {RowsPerPage, 1, "a full page"},
        {RowsPerPage + 1, 2, "one row more starts a page"},
        {2 * RowsPerPage, 2, "two full pages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Prepare(c.Rows).Pages.size(), c.Pages);
    }
}

TEST(ReportPreparation, SinglePassLeavesTheTotalUnknown)
{
    TfrReportTemplate t = ListTemplate();
    t.DoublePass = false;
    const TfrPreparedReport r = Prepare(50, t);
    ASSERT_EQ(r.Pages.size(), 2u);
    EXPECT_EQ(ItemsWithText(r.Pages[1], "第 2 页  共 0 页").size(), 1u);
}

TEST(ReportPreparation, SummaryFollowsTheRowsAndMovesToANewPageWhenFull)
{
    TfrReportTemplate t = ListTemplate();
    TfrBand summary = Band(TfrBandType::btReportSummary, 220, 22);
    summary.Objects.push_back(Cell("合计 [LINETHROUGH#]", 20, 220, 200, 22, TfrHAlign::haLeft, 0));
    t.Pages[0].Bands.push_back(summary);
    const TfrPreparedReport few = Prepare(3, t);
    ASSERT_EQ(few.Pages.size(), 1u);
    ASSERT_EQ(ItemsWithText(few.Pages[0], "合计 3").size(), 1u);
    EXPECT_EQ(ItemsWithText(few.Pages[0], "合计 3")[0]->Y, FirstRowY + 3 * RowHeight);
    const TfrPreparedReport full = Prepare(RowsPerPage, t);
    ASSERT_EQ(full.Pages.size(), 2u);
    EXPECT_EQ(ItemsWithText(full.Pages[1], "合计 41").size(), 1u);
}

TEST(ReportPreparation, BandOfADataSetNotOfferedPrintsNoRows)
{
    const TfrPreparedReport r = Prepare(5, ListTemplate("ads_Other"));
    ASSERT_EQ(r.Pages.size(), 1u);
    EXPECT_TRUE(RowsOn(r.Pages[0]).empty());
    EXPECT_EQ(ItemsWithText(r.Pages[0], "测试清单").size(), 1u);
}

TEST(ReportPreparation, TheDataSetCursorGoesBackWhereItWas)
{
    TTestData data(10);
    data.DataSet.SetRecNo(7);
    TfrReport report;
    report.Template() = ListTemplate();
    data.BindTo(report);
    int notices = 0;
    data.Source.OnDataChange = [&](TDataSource&, TField*) { ++notices; };
    report.PrepareReport();
    EXPECT_EQ(data.DataSet.RecNo(), 7);
    EXPECT_LE(notices, 2) << "the controls hear of it once a pass at most, not once a row";
}

TEST(ReportPreparation, NamesTheEngineCannotResolveAreErrors)
{
    struct Case {
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {"[NOSUCH]", "Unknown variable or field: NOSUCH"},
        {"[ads_Test.\"NOFIELD\"]", "Data set ads_Test has no field NOFIELD"},
        {"[ads_Other.\"PLU\"]", "Unknown variable or field: ads_Other.\"PLU\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TfrReportTemplate t = ListTemplate();
        t.Pages[0].Bands[0].Objects[0].Text = c.Text;
        try {
            Prepare(1, t);
            ADD_FAILURE() << "prepared";
        } catch (const EReportError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

TEST(ReportPreparation, OwnerVariablesAfterTheEnginesOwnNames)
{
    TTestData data(1);
    TfrReport report;
    report.Template() = ListTemplate();
    report.Template().Pages[0].Bands[0].Objects[0].Text = "[SHOPNAME]/[page#]/[ads_test.PLU]";
    data.BindTo(report);
    std::vector<std::string> asked;
    report.OnGetVariable = [&](const std::string& name, std::string& value) {
        asked.push_back(name);
        value = "本店";
        return true;
    };
    const TfrPreparedReport r = report.PrepareReport();
    EXPECT_EQ(ItemsWithText(r.Pages[0], "本店/1/1").size(), 1u);
    EXPECT_EQ(asked, (std::vector<std::string>{"SHOPNAME", "SHOPNAME"})) << "asked once per pass";
}

TEST(ReportPreparation, ColumnFooterClosesTheRowsOfEveryPage)
{
    TfrReportTemplate t = ListTemplate();
    TfrBand closing = Band(TfrBandType::btColumnFooter, 304, 2);
    TfrObject line;
    line.Type = TfrObjectType::otLine;
    line.X = 20, line.Y = 304, line.DX = 232;
    closing.Objects.push_back(line);
    t.Pages[0].Bands.push_back(closing);
    const TfrPreparedReport r = Prepare(100, t);
    ASSERT_EQ(r.Pages.size(), 3u);
    for (const TfrPreparedPage& page : r.Pages) {
        const std::vector<int> rows = RowsOn(page);
        int lines = 0;
        for (const TfrPreparedItem& i : page.Items) {
            if (i.Type != TfrObjectType::otLine)
                continue;
            ++lines;
            EXPECT_EQ(i.Y, FirstRowY + int(rows.size()) * RowHeight) << "right under the page's last row";
            EXPECT_LE(i.Y + 2, FooterY);
        }
        EXPECT_EQ(lines, 1);
    }
}

TEST(ReportPreparation, NewPageAfterEachRowWhenTheBandAsks)
{
    TfrReportTemplate t = ListTemplate();
    t.Pages[0].Bands[2].NewPageAfter = true;
    const TfrPreparedReport r = Prepare(3, t);
    ASSERT_EQ(r.Pages.size(), 3u) << "no empty page after the last row";
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(RowsOn(r.Pages[std::size_t(p)]), (std::vector<int>{p + 1}));
}
