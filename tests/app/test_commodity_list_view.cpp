// The commodity list view: code texts, shading, find filter, sort text of
// the title markers, and the CSV export read back by Python's csv module.
#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

#include "app/commodity_csv_export.h"
#include "app/commodity_list_view.h"
#include "core/language_texts.h"
#include "grid/x_column_footer.h"
#include "grid/x_db_grid.h"
#include "platform/rtl/file_utils.h"
#include "tests/app/commodity_window_fixture.h"

TEST(CommodityListView, IndexedAndCodeTexts)
{
    const std::vector<std::string> three = {"a", "b", "c"};
    struct Case {
        int Index;
        bool Wrap;
        const char* Expected;
    };
    const Case cases[] = {
        {1, true, "[1] b"}, {4, true, "[1] b"}, {3, false, ""}, {-1, true, ""}, {-4, true, ""}, {0, false, "[0] a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetIndexedText(three, c.Index, c.Wrap), c.Expected) << c.Index << " " << c.Wrap;
    EXPECT_EQ(GetIndexedText({}, 0, true), "");

    EXPECT_EQ(CodeTextsOf("mark")[1], LanguageTexts.MarkNoneWeightCaption) << "names without case";
    EXPECT_EQ(CodeTextsOf("BCDTYP")[2], LanguageTexts.BarCodeTypeQtyCaption);
    ASSERT_EQ(CodeTextsOf("BCDFMT").size(), 9u);
    EXPECT_EQ(GetIndexedText(CodeTextsOf("BCDFMT"), 10, true), "[1] FCCCCCCXXXXXS") << "10 mod 9";
    EXPECT_TRUE(CodeTextsOf("PLU").empty());

    for (int recNo : {5, 10, 15, 1000})
        EXPECT_TRUE(IsShadedRecord(recNo)) << recNo;
    for (int recNo : {0, 1, 4, 6, 14})
        EXPECT_FALSE(IsShadedRecord(recNo)) << recNo;
}

TEST(CommodityListView, CsvValuesAreQuotedOnlyWhenTheyMustBe)
{
    EXPECT_EQ(CsvValue("plain"), "plain");
    EXPECT_EQ(CsvValue("a,b"), "\"a,b\"");
    EXPECT_EQ(CsvValue("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CsvValue("two\nlines"), "\"two\nlines\"");
    EXPECT_EQ(CsvValue(""), "");
}

namespace {
class ListViewTest : public CommodityWindowTest {
protected:
    std::vector<int> VisiblePLUs()
    {
        std::vector<int> plus;
        for (Data().First(); !Data().Eof(); Data().Next())
            plus.push_back(Data().FieldByName("PLU").AsInteger());
        return plus;
    }
    void SetCode(int plu, const char* field, std::optional<int> value)
    {
        ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(plu)));
        Data().Edit();
        if (value)
            Data().FieldByName(field).SetAsInteger(*value);
        else
            Data().FieldByName(field).Clear();
        Data().Post();
    }
    void FindFilter(const std::string& text)
    {
        FPrompter->AnswerInput(text);
        FWindow->ActionByName("act_FindFilter")->Execute();
    }
};
} // namespace

TEST_F(ListViewTest, CodeCellsShowTheirNumberAndText)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 1, 0, "b"}});
    SetCode(1, "MARK", 4);
    EXPECT_EQ(CodeCellText(Data().FieldByName("MARK")), "[1] " + LanguageTexts.MarkNoneWeightCaption) << "4 mod 3";
    SetCode(2, "MARK", std::nullopt);
    EXPECT_EQ(CodeCellText(Data().FieldByName("MARK")), "");
}

TEST_F(ListViewTest, FindFilterMatchesTheTextLiterally)
{
    AddCommodities({{1, 1, 0, "x"},
                    {12, 1, 0, "y"},
                    {120, 1, 0, "z"},
                    {7, 1, 0, "box 12"},
                    {8, 1, 0, "other"},
                    {9, 1, 0, "50% off"},
                    {10, 1, 0, "500 off"},
                    {11, 1, 0, "O''Neil"},
                    {13, 1, 0, "a_b"},
                    {14, 1, 0, "axb"}});
    Sql("update BAS_PLU_MAIN set PLUNO = '12A' where PLU = 8");
    Data().Requery();
    struct Case {
        const char* Text;
        std::vector<int> Expected;
    };
    const Case cases[] = {
        {"12", {7, 8, 12, 120}}, // PLUNO 12, 120, 12A; the name "box 12"
        {"50%", {9}},            // the percent is data, not "any run"
        {"a_b", {13}},
        {"O'N", {11}}, // a quote filters without an error
        {"nothing like it", {}},
    };
    for (const Case& c : cases) {
        FindFilter(c.Text);
        EXPECT_TRUE(FWindow->FindFilterOn()) << c.Text;
        EXPECT_EQ(VisiblePLUs(), c.Expected) << c.Text;
        FWindow->ActionByName("act_FindFilter")->Execute(); // off again: every row
        EXPECT_FALSE(FWindow->FindFilterOn());
        EXPECT_EQ(Data().RecordCount(), 10) << c.Text;
    }
    // Cancelled or empty: the action goes back off and nothing changes.
    FPrompter->CancelInput();
    FWindow->ActionByName("act_FindFilter")->Execute();
    EXPECT_FALSE(FWindow->FindFilterOn());
    FindFilter("");
    EXPECT_FALSE(FWindow->FindFilterOn());
    EXPECT_EQ(Data().RecordCount(), 10);
}

// The name column's footer counts the rows the list shows: all of them, the
// find filter's, and again after rows come and go.
TEST_F(ListViewTest, TheNameFooterCountsTheShownRows)
{
    TXDBGrid* grid = FWindow->CommodityGrid();
    EXPECT_EQ(grid->FooterRowCount(), 1);
    TXColumn* name = grid->Columns().Items(grid->Columns().IndexOfFieldName("PLUNAME"));
    const TXColumnFooter* footer = name->Footer();
    auto shows = [&](const std::string& text) {
        return PumpUntil([&] { return footer->GetFooterText() == text; }, 5000);
    };
    EXPECT_TRUE(shows("计:0")) << footer->GetFooterText();
    AddCommodities(
        {{1, 1, 0, "apple"}, {12, 1, 0, "pear"}, {120, 1, 0, "plum"}, {7, 1, 0, "box 12"}, {8, 1, 0, "fig"}});
    EXPECT_TRUE(shows("计:5")) << footer->GetFooterText();
    FindFilter("12");
    EXPECT_TRUE(shows("计:3")) << footer->GetFooterText() << " under the find filter";
    FindFilter("");
    EXPECT_TRUE(shows("计:5")) << footer->GetFooterText() << " the filter off";
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(8)));
    FPrompter->AnswerMessage(mrYes);
    FWindow->ActionByName("act_Delete")->Execute();
    EXPECT_TRUE(shows("计:4")) << footer->GetFooterText() << " a row deleted";
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (grid->Columns().Items(i) != name)
            EXPECT_EQ(grid->Columns().Items(i)->Footer()->ValueType(), fvtNon) << i;
}

TEST_F(ListViewTest, TitleMarkersGiveTheSortText)
{
    TXDBGridColumns& columns = FWindow->CommodityGrid()->Columns();
    TXColumnsList marked;
    TXColumn* dpt = columns.Items(columns.IndexOfFieldName("DPTID"));
    TXColumn* price = columns.Items(columns.IndexOfFieldName("SLPRC"));
    TXColumn* name = columns.Items(columns.IndexOfFieldName("PLUNAME"));
    dpt->Title()->SetSortMarker(smUpEh);
    price->Title()->SetSortMarker(smDownEh);
    marked.Add(dpt);
    marked.Add(price);
    EXPECT_EQ(SortTextOf(marked), "DPTID ASC, SLPRC DESC");
    marked.Add(name);
    EXPECT_EQ(SortTextOf(marked), "DPTID ASC, SLPRC DESC, PLUNAME");
    EXPECT_EQ(SortTextOf(TXColumnsList()), "");
}

// Title clicks sort the list: a plain click by one column, Ctrl-clicks by
// several in the order clicked, applied when Ctrl is let go.
TEST_F(ListViewTest, TitleClicksSortTheList)
{
    AddCommodities({{1, 2, 0, "d"}, {2, 1, 0, "b"}, {3, 2, 0, "a"}, {4, 1, 0, "c"}, {5, 2, 0, "e"}});
    Sql("update BAS_PLU_MAIN set SLPRC = PLU * 1.25 where PLU in (1, 2, 3, 4, 5)");
    Data().Requery();
    TXDBGrid* grid = FWindow->CommodityGrid();
    grid->SetAcquireFocusFlag(false); // offscreen no window takes the focus
    auto title = [grid](const char* field) {
        const TRect r = grid->CellRect(grid->Columns().IndexOfFieldName(field) + 1, 0);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    auto click = [grid](TPoint p, Qt::KeyboardModifiers mods) {
        QWidget* w = grid->Handle();
        const TPoint o = grid->ClientOffset();
        const QPointF at(p.X + o.X, p.Y + o.Y);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, mods);
            QCoreApplication::sendEvent(w, &e);
        }
    };
    auto ctrlUp = [grid] { grid->Perform(KeyMessage(WM_KEYUP, VK_CONTROL, {})); };

    // DPTID up (two Ctrl-clicks), then SLPRC down.
    click(title("DPTID"), Qt::ControlModifier);
    click(title("DPTID"), Qt::ControlModifier);
    click(title("SLPRC"), Qt::ControlModifier);
    EXPECT_EQ(Data().Sort(), "") << "nothing while Ctrl is held";
    ctrlUp();
    EXPECT_EQ(Data().Sort(), "DPTID ASC, SLPRC DESC");
    EXPECT_EQ(VisiblePLUs(), (std::vector<int>{4, 2, 5, 3, 1}));

    click(title("PLUNAME"), Qt::NoModifier);
    EXPECT_EQ(Data().Sort(), "PLUNAME DESC") << "a plain click sorts by that column alone";
    EXPECT_EQ(VisiblePLUs(), (std::vector<int>{5, 1, 4, 2, 3}));
    click(title("PLUNAME"), Qt::NoModifier);
    EXPECT_EQ(VisiblePLUs(), (std::vector<int>{3, 2, 4, 1, 5}));

    // A row being edited is posted (and stamped) before the order changes.
    FWindow->ActionByName("act_EditMode")->Execute();
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(2)));
    Data().Edit();
    Data().FieldByName("PLUNAME").SetAsString("z");
    click(title("PLUNAME"), Qt::NoModifier);
    EXPECT_EQ(Data().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(VisiblePLUs(), (std::vector<int>{2, 5, 1, 4, 3}));
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(2)));
    EXPECT_EQ(Data().FieldByName("RVER").AsFloat(), 50001);
    FWindow->ActionByName("act_EditMode")->Execute();

    // Refreshing clears the markers and goes back to the order by PLU.
    FWindow->ActionByName("act_Refresh")->Execute();
    EXPECT_EQ(Data().Sort(), "");
    EXPECT_EQ(grid->SortMarkedColumns().Count(), 0);
    EXPECT_EQ(VisiblePLUs(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(FPrompter->Errors().empty());
}

TEST_F(ListViewTest, CsvExportReadsBackWithPythonsCsv)
{
    AddCommodities({{1, 1, 0, "plain"}, {2, 2, 0, "with, comma"}, {3, 1, 0, "say \"hi\""}, {4, 1, 0, "中文品名"}});
    Sql("update BAS_PLU_MAIN set INGRE = 'salt' || char(13) || char(10) || 'sugar' where PLU = 1");
    Data().Requery();
    const std::string file = Home() + "list";
    FPrompter->AnswerFileName(file).AnswerMessage(mrOk);
    FWindow->ActionByName("act_Export")->Execute();
    ASSERT_TRUE(FileExists(file + ".CSV"));

    // Python reads the GBK file and prints each row's column count, PLU,
    // name and ingredients, one row a line.
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import csv,sys\n"
                  "rows=list(csv.reader(open(sys.argv[1],encoding='gbk',newline='')))\n"
                  "h=rows[0]\n"
                  "for r in rows:\n"
                  "  print(len(r),r[h.index('秤码')],r[h.index('品名')],r[h.index('配料')],sep='|')\n",
                  QString::fromStdString(file + ".CSV")});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const std::string out = python.readAllStandardOutput().toStdString();
    const int columns = static_cast<int>(std::count_if(CommodityFieldRows().begin(), CommodityFieldRows().end(),
                                                       [](const TCommodityFieldRow& r) { return r.Visible; }));
    const std::string n = std::to_string(columns);
    EXPECT_EQ(out, n + "|秤码|品名|配料\n" + n + "|1|plain|salt;sugar\n" + n + "|2|with, comma|\n" + n +
                       "|3|say \"hi\"|\n" + n + "|4|中文品名|\n");
    EXPECT_EQ(ReadFileBytes(file + ".CSV").find("RVER"), std::string::npos);

    // A filtered list exports only its rows.
    FindFilter("中文");
    FPrompter->AnswerFileName(file + "2.CSV").AnswerMessage(mrOk);
    FWindow->ActionByName("act_Export")->Execute();
    const std::string filtered = ReadFileBytes(file + "2.CSV");
    EXPECT_EQ(std::count(filtered.begin(), filtered.end(), '\n'), 2);
}

TEST_F(ListViewTest, TheExportLeavesTheListOnItsCurrentRow)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 1, 0, "b"}, {3, 1, 0, "c"}, {4, 1, 0, "d"}});
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(2)));
    TXDBGrid* grid = FWindow->CommodityGrid();
    const int shownRow = grid->Row();
    FPrompter->AnswerFileName(Home() + "kept.CSV").AnswerMessage(mrOk);
    FWindow->ActionByName("act_Export")->Execute();
    const std::string written = ReadFileBytes(Home() + "kept.CSV");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 5) << "the heading and every row";
    EXPECT_EQ(Data().FieldByName("PLU").AsInteger(), 2) << "the walk ends where it began";
    EXPECT_EQ(grid->Row(), shownRow) << "and the grid shows that row";
    EXPECT_FALSE(Data().ControlsDisabled());
}
