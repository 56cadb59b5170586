// Incremental search in the current column: hits and misses by typing,
// the next and previous match, what ends a search (its time-out, the end
// keys, a move from elsewhere), when typing starts one, and the highlight
// of the matched start in the current cell.
#include <gtest/gtest.h>

#include "controls/control_gallery.h"
#include "platform/db/db_error.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/window_timers.h"
#include "tests/grid/grid_input_support.h"

namespace {

constexpr unsigned IncSearchTimer = 2;

std::vector<GridRow> Fruits()
{
    std::vector<GridRow> rows;
    int id = 0;
    for (const char* name : {"apple", "Apricot", "banana", "Berry", "cherry", "avocado"})
        rows.push_back({++id, name, false, "", "1.00"});
    return rows;
}

struct SearchGrid : GridFixture {
    explicit SearchGrid(const std::vector<GridRow>& rows = Fruits()) : GridFixture(rows)
    {
        AddColumn("ID");
        AddColumn("NAME")->SetReadOnly(true);
        Link();
        Grid->SetOptionsEh(Grid->OptionsEh() + TDBGridEhOptions{dghIncSearch});
        Grid->SetSelectedIndex(1);
    }
    void Type(const std::string& text)
    {
        for (char ch : text)
            Grid->IncSearchKeyPress(static_cast<char32_t>(ch));
    }
    bool Key(unsigned short key, TShiftState shift = {})
    {
        unsigned short k = key;
        return Grid->IncSearchKeyDown(k, shift);
    }
    std::string Name() const { return Data->FieldByName("NAME").AsString(); }
};

TEST(XDBGridSearch, TypingFindsTheFirstRecordStartingWithTheTextIgnoringCase)
{
    struct Case {
        const char* typed;
        const char* record;     // where the search leaves the dataset
        const char* searchText; // in the data's own case
    };
    const Case cases[] = {
        {"AP", "apple", "ap"},     // the current record matches: it stays
        {"apr", "Apricot", "Apr"}, // a longer text moves on, from the first record
        {"b", "banana", "b"},      // from the first record on
        {"be", "Berry", "Be"},     // "be" no longer fits banana
        {"bx", "banana", "b"},     // the character that finds nothing is dropped
        {"z", "apple", ""},        // nothing found: where it was
        {"avx", "avocado", "av"},
    };
    for (const Case& c : cases) {
        SearchGrid f;
        f.Type(c.typed);
        EXPECT_TRUE(f.Grid->IncSearching()) << c.typed;
        EXPECT_EQ(f.Name(), c.record) << c.typed;
        EXPECT_EQ(f.Grid->SearchText(), c.searchText) << c.typed;
        EXPECT_EQ(f.Grid->Row(), f.Grid->TitleOffset() + f.Grid->DataLink().ActiveRecord()) << c.typed;
    }
}

TEST(XDBGridSearch, AMissLeavesTheRecordAndTheViewAsTheyWere)
{
    SearchGrid f(ManyRows(300));
    f.Data->SetRecNo(150);
    f.Data->MoveBy(-3);
    const int first = f.Grid->DataLink().FirstRecord();
    const int active = f.Grid->DataLink().ActiveRecord();
    ASSERT_GT(active, 0);
    f.Type("rq");
    EXPECT_EQ(f.Data->RecNo(), 147);
    EXPECT_EQ(f.Grid->DataLink().FirstRecord(), first);
    EXPECT_EQ(f.Grid->DataLink().ActiveRecord(), active);
    EXPECT_EQ(f.Grid->SearchText(), "r");
    EXPECT_FALSE(f.Data->ControlsDisabled());
    f.Type("ow29");
    EXPECT_EQ(f.Data->RecNo(), 29) << "a hit far away moves there";
    EXPECT_TRUE(f.Grid->IncSearching()) << "the search's own move does not end it";
    EXPECT_EQ(f.Grid->Row(), f.Grid->TitleOffset() + f.Grid->DataLink().ActiveRecord());
}

TEST(XDBGridSearch, CtrlEnterFindsTheNextMatchAndCtrlShiftEnterThePrevious)
{
    SearchGrid f;
    f.Type("a");
    const TShiftState ctrl{ssCtrl};
    const TShiftState ctrlShift{ssCtrl, ssShift};
    const std::pair<TShiftState, const char*> steps[] = {
        {ctrl, "Apricot"},      {ctrl, "avocado"},    {ctrl, "avocado"}, // the last match stays
        {ctrlShift, "Apricot"}, {ctrlShift, "apple"}, {ctrlShift, "apple"},
    };
    for (const auto& [shift, expected] : steps) {
        EXPECT_TRUE(f.Key(VK_RETURN, shift));
        EXPECT_EQ(f.Name(), expected);
        EXPECT_TRUE(f.Grid->IncSearching());
    }
    EXPECT_EQ(f.Grid->SearchText(), "a");
}

TEST(XDBGridSearch, TheTimeOutEndsATypedSearchButNotOneStartedWithCtrlF)
{
    SearchGrid f;
    TXDBGrid& g = *f.Grid;
    f.Type("b");
    EXPECT_EQ(g.Timers().Interval(IncSearchTimer), 1500);
    f.Key(VK_RETURN, {ssCtrl});
    EXPECT_EQ(g.Timers().Interval(IncSearchTimer), 1500) << "every step restarts it";
    g.Perform(TimerMessage(IncSearchTimer));
    EXPECT_FALSE(g.IncSearching());
    EXPECT_EQ(g.SearchText(), "");
    EXPECT_FALSE(g.Timers().Running(IncSearchTimer));

    f.Type("c");
    EXPECT_TRUE(f.Key('F', {ssCtrl}));
    EXPECT_TRUE(g.IncSearching());
    EXPECT_EQ(g.SearchText(), "c") << "Ctrl+F during a search goes on with its text";
    EXPECT_FALSE(g.Timers().Running(IncSearchTimer)) << "nor does the typed search's timer end it";
    f.Type("h");
    EXPECT_EQ(g.SearchText(), "ch");
    EXPECT_FALSE(g.Timers().Running(IncSearchTimer)) << "later steps keep no time-out";
    EXPECT_EQ(g.IncSearchTimeOut(), -1);
}

TEST(XDBGridSearch, EnterEscAndF2EndTheSearch)
{
    for (unsigned short key : {VK_RETURN, VK_ESCAPE, VK_F2}) {
        SearchGrid f;
        EXPECT_FALSE(f.Key(key)) << "no search: the key is not the search's";
        f.Type("b");
        EXPECT_FALSE(f.Key(key, {ssAlt})) << "with a modifier it is not an end key";
        EXPECT_TRUE(f.Key(key));
        EXPECT_FALSE(f.Grid->IncSearching()) << key;
        EXPECT_EQ(f.Name(), "banana");
    }
}

TEST(XDBGridSearch, BackspaceShortensAndTheClipboardExtends)
{
    SearchGrid f;
    f.Type("ber");
    ASSERT_EQ(f.Grid->SearchText(), "Ber");
    f.Grid->Timers().KillTimer(IncSearchTimer);
    EXPECT_TRUE(f.Key(VK_BACK));
    EXPECT_EQ(f.Grid->SearchText(), "Be");
    EXPECT_EQ(f.Grid->Timers().Interval(IncSearchTimer), 1500) << "the time-out starts again";
    EXPECT_EQ(f.Name(), "Berry") << "shortening does not move";

    SetClipboardText("AN");
    EXPECT_TRUE(f.Key(VK_BACK));
    EXPECT_TRUE(f.Key(VK_INSERT, {ssShift}));
    EXPECT_EQ(f.Name(), "banana");
    EXPECT_EQ(f.Grid->SearchText(), "ban");
    SetClipboardText("ANA");
    EXPECT_TRUE(f.Key('V', {ssCtrl}));
    EXPECT_EQ(f.Grid->SearchText(), "banana");
}

TEST(XDBGridSearch, TextsCompareByCharactersInAnyScript)
{
    SearchGrid f({{1, "苹果", false, "", "1"},
                  {2, "Яблоко", false, "", "1"},
                  {3, "香蕉", false, "", "1"},
                  {4, "\xF0\x9F\x8D\x8Ered", false, "", "1"}});
    f.Grid->IncSearchKeyPress(U'香');
    EXPECT_EQ(f.Name(), "香蕉");
    EXPECT_TRUE(f.Key(VK_BACK));
    EXPECT_EQ(f.Grid->SearchText(), "") << "a whole character goes";
    f.Grid->IncSearchKeyPress(U'я');
    EXPECT_EQ(f.Name(), "Яблоко");
    EXPECT_EQ(f.Grid->SearchText(), "Я");
    f.Grid->StopIncSearch();
    f.Grid->IncSearchKeyPress(U'\U0001F34E');
    f.Type("R");
    EXPECT_EQ(f.Data->FieldByName("ID").AsInteger(), 4) << "a character outside the basic plane";
    EXPECT_EQ(f.Grid->SearchText(), "\xF0\x9F\x8D\x8Er");
}

TEST(XDBGridSearch, WhenTypingStartsASearch)
{
    struct Case {
        TDBGridEhOptions options;
        bool readOnlyColumn;
        bool starts;
    };
    const Case cases[] = {
        {{}, true, false},
        {{dghIncSearch}, true, true},
        {{dghIncSearch}, false, false}, // the character is the editor's
        {{dghPreferIncSearch}, false, true},
    };
    for (const Case& c : cases) {
        SearchGrid f;
        f.Grid->SetOptionsEh(c.options);
        f.Grid->Columns().Items(1)->SetReadOnly(c.readOnlyColumn);
        EXPECT_EQ(f.Grid->IncSearchKeyPress(U'b'), c.starts);
        EXPECT_EQ(f.Grid->IncSearching(), c.starts);
        EXPECT_FALSE(f.Grid->IncSearchKeyPress(U'\b')) << "control characters are never the search's";
    }
    SearchGrid f;
    f.Grid->SetOptionsEh({dghPreferIncSearch});
    f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgAlwaysShowEditor});
    EXPECT_FALSE(f.Grid->IncSearchKeyPress(U'b')) << "an editor always shown takes the typing";
    f.Grid->SetOptionsEh({});
    EXPECT_FALSE(f.Key('F', {ssCtrl})) << "Ctrl+F needs the search option";
}

TEST(XDBGridSearch, TheGridsKeysDriveTheSearchAndAColumnMoveEndsIt)
{
    SearchGrid f;
    TXDBGrid& g = *f.Grid;
    for (char32_t ch : {U'b', U'E'})
        g.Perform(CharMessage(WM_CHAR, ch));
    EXPECT_EQ(f.Name(), "Berry");
    EXPECT_EQ(g.SearchText(), "Be");
    Key(&g, VK_RETURN, {ssCtrl});
    EXPECT_EQ(f.Name(), "Berry") << "no other match";
    Key(&g, VK_DOWN);
    EXPECT_FALSE(g.IncSearching()) << "the record moved by another key";
    EXPECT_EQ(f.Name(), "cherry");

    Key(&g, 'F', {ssCtrl});
    EXPECT_TRUE(g.IncSearching());
    g.Perform(CharMessage(WM_CHAR, U'a'));
    EXPECT_EQ(f.Name(), "apple");
    Key(&g, VK_LEFT);
    EXPECT_FALSE(g.IncSearching()) << "another column";
    EXPECT_EQ(g.SelectedIndex(), 0);
    g.Perform(CharMessage(WM_CHAR, U'5'));
    EXPECT_FALSE(g.IncSearching()) << "an editable column takes the typing";
}

TEST(XDBGridSearch, AFailingWalkPropagatesAndGivesTheControlsBack)
{
    // Reading a record whose lookup finds a row fails: its result field is
    // missing.
    TDataSet keys;
    TFieldDefs defs;
    defs.Add({"ID", TFieldType::ftInteger});
    keys.CreateDataSet(defs);
    keys.Append();
    keys.FieldByName("ID").SetAsInteger(3);
    keys.Post();
    std::unique_ptr<TDataSet> data = MakeGridDataSet(Fruits());
    data->AddLookupField({"BROKEN", TFieldType::ftString, 10, "ID", &keys, "ID", "MISSING"});
    data->First();
    GridFixture f(std::move(data));
    f.AddColumn("BROKEN")->SetReadOnly(true);
    f.Link();
    EXPECT_THROW(f.Grid->DoIncSearch("x", 1500, 1), EDatabaseError);
    EXPECT_FALSE(f.Data->ControlsDisabled());
    EXPECT_FALSE(f.Grid->IncSearching());
}

TEST(XDBGridSearch, AMoveFromElsewhereEndsTheSearch)
{
    SearchGrid f;
    f.Type("b");
    f.Data->Next();
    EXPECT_FALSE(f.Grid->IncSearching());
    EXPECT_EQ(f.Grid->SearchText(), "");
}

TEST(XDBGridSearch, NoSearchOverAnInactiveLinkOrAnEmptyDataset)
{
    SearchGrid f;
    f.Data->Close();
    f.Grid->DoIncSearch("b", 1500, 0);
    EXPECT_FALSE(f.Grid->IncSearching());

    SearchGrid empty(std::vector<GridRow>{});
    empty.Type("b");
    EXPECT_TRUE(empty.Grid->IncSearching());
    EXPECT_EQ(empty.Grid->SearchText(), "");
    EXPECT_FALSE(empty.Data->ControlsDisabled());
}

// The current cell paints the matched start over yellow, and the
// indicator shows the search arrow, in a grid that is its form's active
// control.
struct FormSearchGrid : SearchGrid {
    FormSearchGrid()
    {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(0, 0, 600, 300);
        Grid->SetParent(Form.get());
        Grid->SetOptions(Grid->Options() + TDBGridOptions{dgAlwaysShowSelection});
        Form->SetActiveControl(Grid);
        RenderControl(Grid); // the layout the new parent asked for
    }
    ~FormSearchGrid() { Grid->SetParent(Host.get()); }
    int YellowIn(const TRect& r)
    {
        const QImage image = RenderControl(Grid);
        const TPoint o = Grid->ClientOffset();
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                n += At(image, o.X + x, o.Y + y) == ColorToRGB(clYellow);
        return n;
    }
    QImage Picture(const TRect& r)
    {
        const TPoint o = Grid->ClientOffset();
        return RenderControl(Grid).copy(ToQRect(r).translated(o.X, o.Y));
    }
    std::unique_ptr<TForm> Form;
};

TEST(XDBGridSearch, TheMatchedStartIsHighlightedInTheCurrentCell)
{
    FormSearchGrid f;
    TXDBGrid& g = *f.Grid;
    f.Type("ba");
    ASSERT_EQ(f.Name(), "banana");
    const int row = g.Row();
    const TRect cell = g.CellRect(2, row);
    const TRect indicator = g.CellRect(0, row);
    const QImage arrow = f.Picture(indicator);
    const int highlighted = f.YellowIn(cell);
    EXPECT_GT(highlighted, 0);
    EXPECT_LT(highlighted, cell.Width() * cell.Height() / 2) << "only the start of the text";
    EXPECT_EQ(f.YellowIn(g.CellRect(1, row)), 0) << "other columns show nothing";
    f.Type("n");
    EXPECT_GT(f.YellowIn(cell), highlighted) << "a longer match, a wider highlight";

    g.StopIncSearch();
    EXPECT_EQ(f.YellowIn(cell), 0);
    EXPECT_NE(f.Picture(indicator), arrow) << "the search arrow goes";

    f.Type("b");
    f.Form->SetActiveControl(nullptr);
    EXPECT_EQ(f.YellowIn(cell), 0) << "not the form's active control: no highlight";
}

TEST(XDBGridSearch, ARightAlignedHighlightCoversTheStartOfTheTextBesideAnEditButton)
{
    FormSearchGrid f;
    TXColumn* name = f.Grid->Columns().Items(1);
    name->SetAlignment(taRightJustify);
    name->SetButtonStyle(cbsEllipsis);
    name->SetAlwaysShowEditButton(true);
    name->SetWidth(120);
    f.Type("ba");
    const TRect cell = f.Grid->CellRect(2, f.Grid->Row());
    const QImage image = f.Picture(cell);
    // The leftmost column of the cell with yellow, and with dark text ink.
    int yellow = -1;
    int ink = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (yellow < 0 && At(image, x, y) == ColorToRGB(clYellow))
                yellow = x;
            if (ink < 0 && qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80 && x < cell.Width() - 20)
                ink = x;
        }
    ASSERT_GE(yellow, 0);
    ASSERT_GE(ink, 0);
    EXPECT_LE(yellow, ink) << "the highlight starts where the text does";
    EXPECT_GT(yellow, ink - 6);
}

} // namespace
