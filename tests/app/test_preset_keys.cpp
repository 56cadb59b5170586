// The preset-key editor: the key board's numbering and grids, the key sets
// following the scale table, keys filled by dragging commodities, emptied,
// copied and given out, sent to and fetched back from simulated scales
// 243-248, saved and opened (a damaged file changes nothing), printed.
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>

#include "app/options_scales_page.h"
#include "app/preset_key_file.h"
#include "app/preset_key_layout.h"
#include "app/preset_key_page.h"
#include "app/preset_key_sheet.h"
#include "controls/x_button_group.h"
#include "controls/x_label_controls.h"
#include "core/language_texts.h"
#include "core/xado_dataset.h"
#include "grid/x_bookmark_list.h"
#include "grid/x_db_grid.h"
#include "platform/db/field.h"
#include "platform/rtl/file_utils.h"
#include "platform/ui/drag_drop.h"
#include "tests/app/options_fixture.h"
#include "tests/support/ui_test_support.h"

namespace {
class PresetKeysTest : public OptionsFixture {
protected:
    void SetUp() override
    {
        OptionsFixture::SetUp();
        Sql("insert into BAS_PORT_ADDR (PORT, ADDR) values (243, '127.0.0.243'), (244, '127.0.0.244'), "
            "(245, '127.0.0.245')");
        Sql("insert into BAS_DPT_PORT (DPTID, PORT) values (1, 243), (2, 244), (1, 245)");
    }
    // Commodities PLU First.. of a department, named "品<PLU>", priced PLU / 100.
    void AddCommodities(int Department, int First, int Count)
    {
        for (int plu = First; plu < First + Count; ++plu)
            Sql("insert into BAS_PLU_MAIN (DPTID, PLU, PLUNO, PLUNAME, SLPRC) values (" + std::to_string(Department) +
                ", " + std::to_string(plu) + ", 'C" + std::to_string(plu) + "', '品" + std::to_string(plu) + "', " +
                std::to_string(plu / 100.0) + ")");
    }
    TPresetKeyEditor& Editor() { return FSetup->Keys(); }
    // Opens the window and chooses the scale listed as Number.
    TPresetKeyEditor& EditorOn(const std::string& Number)
    {
        OpenSetup().pgp_Main->SetPageIndex(Tfrm_Setup::pgKeys);
        const int entry = Editor().edt_ScaleList->Items().IndexOf(Number);
        EXPECT_GE(entry, 0) << Number;
        Editor().ChooseScale(entry);
        return Editor();
    }
    static TScalePresetItem* Preset(int Scale)
    {
        const int at = Config->ScalePresets()->IndexOfScaleID(static_cast<std::uint8_t>(Scale));
        return at < 0 ? nullptr : Config->ScalePresets()->GetItem(at);
    }
    static TKeyItem& Key(int Scale, int Page, int Number)
    {
        TPresetKeys& keys = *Preset(Scale)->PresetKeys();
        TKeyItems* layer = Page == 1 ? keys.Layer1() : Page == 2 ? keys.Layer2() : keys.Layer3();
        return *layer->GetItem(Number - 1);
    }
    static void SetKey(TKeyItem& key, int Plu, const std::string& Name, const char* Price)
    {
        key.SetPlu(Plu);
        key.SetName(Name);
        key.SetPrice(Currency::FromString(Price));
    }
    std::string Caption(int Page, int KeyNumber)
    {
        return Editor()
            .bgp_Key[static_cast<std::size_t>(Page - 1)]
            ->Items()
            .Items(KeyButtonIndex(KeyNumber - 1))
            ->Caption();
    }
    // The centre of the button of a key, on the screen.
    TPoint KeyOnScreen(int Page, int KeyNumber)
    {
        TXButtonGroup* group = Editor().bgp_Key[static_cast<std::size_t>(Page - 1)];
        const TRect r = group->ButtonRect(KeyButtonIndex(KeyNumber - 1));
        return group->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    void SelectRows(std::initializer_list<int> Plus)
    {
        TXADODataSet& list = Editor().PLUSelect();
        for (int plu : Plus) {
            ASSERT_TRUE(list.Locate("PLU", TFieldValue::Integer(plu))) << plu;
            Editor().grd_PLUSelect->SelectedRows().SetCurrentRowSelected(true);
        }
    }
    TControl* DropOnKey(int Page, int KeyNumber)
    {
        Editor().pgp_KeysPage->SetPageIndex(Page - 1);
        DragDrop::BeginDrag(Editor().grd_PLUSelect, nullptr);
        DragDrop::DragMove(KeyOnScreen(Page, KeyNumber));
        return DragDrop::DragDrop(KeyOnScreen(Page, KeyNumber));
    }
    using Lines = std::vector<std::string>;
};

TEST_F(PresetKeysTest, KeysStandOnTheBoardAsOnTheScale)
{
    struct Case {
        int key; // 1-based, as shown
        int button;
        const char* why;
    } const cases[] = {
        {1, 48, "key 1 is the bottom-left button"},
        {8, 55, "key 8 the bottom-right"},
        {9, 40, "key 9 starts the row above"},
        {49, 0, "key 49 the top-left"},
        {56, 7, "key 56 the top-right"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyButtonIndex(c.key - 1), c.button) << c.why;
        EXPECT_EQ(KeyButtonIndex(c.button), c.key - 1) << c.why << " (the mapping is its own inverse)";
    }

    OpenSetup();
    TXButtonGroup* group = Editor().bgp_Key[0];
    EXPECT_EQ(group->Width(), 617) << "96 ppi x 135 mm / 25.4 x 1.21";
    EXPECT_EQ(group->Height(), 261) << "96 ppi x 115 mm / 25.4 x 0.6";
    EXPECT_EQ(group->ButtonWidth(), 617 / 8);
    EXPECT_EQ(group->ButtonHeight(), 261 / 7);
    ASSERT_EQ(group->Items().Count(), 56);
    EXPECT_EQ(group->Items().Items(0)->Caption(), "49.");
    EXPECT_EQ(group->Items().Items(48)->Caption(), "1.");
    EXPECT_EQ(group->Items().Items(55)->Caption(), "8.");
    EXPECT_EQ(group->ButtonRect(48).Top, 6 * group->ButtonHeight()) << "key 1 on the bottom row";
}

TEST_F(PresetKeysTest, TheKeySetsFollowTheScaleTable)
{
    Config->ScalePresets()->Add()->SetScaleID(9); // a scale no longer in the table
    TScalePresetItem* kept = Config->ScalePresets()->Add();
    kept->SetScaleID(244);
    kept->PresetKeys()->SetKeyCount(56);
    SetKey(*kept->PresetKeys()->Layer2()->GetItem(3), 201, "牛肉", "45.6");

    OpenSetup();
    EXPECT_EQ(Editor().edt_ScaleList->Combo().ItemList(), (Lines{"243", "244", "245"}));
    EXPECT_EQ(Editor().edt_ScaleList->ItemIndex(), -1) << "no scale chosen";
    EXPECT_EQ(Preset(9), nullptr) << "the set of a scale not in the table is dropped";
    ASSERT_NE(Preset(243), nullptr);
    EXPECT_EQ(Preset(243)->PresetKeys()->Layer3()->Count(), 56) << "a new scale gets three pages of 56 keys";
    EXPECT_EQ(Key(244, 2, 4).Name(), "牛肉") << "an existing set is kept";
    EXPECT_EQ(Caption(2, 4), "4.") << "without a scale the keys show their numbers only";

    Editor().ChooseScale(1);
    EXPECT_EQ(Caption(2, 4), "4.牛肉\n45.60");
    EXPECT_EQ(Caption(1, 1), "1.");

    Sql("delete from BAS_PORT_ADDR where PORT = 244");
    Click(*FSetup, "btn_Refresh");
    EXPECT_EQ(Preset(244), nullptr) << "a scale removed from the table loses its keys at the next loading";
    EXPECT_EQ(Editor().edt_ScaleList->Combo().ItemList(), (Lines{"243", "245"}));
}

TEST_F(PresetKeysTest, DroppedCommoditiesFillTheKeysInScreenOrder)
{
    AddCommodities(1, 101, 5);
    AddCommodities(2, 201, 2);
    EditorOn("243");
    EXPECT_EQ(Editor().PLUSelect().RecordCount(), 5) << "only the scale's departments";

    SelectRows({102, 103, 105});
    EXPECT_EQ(DropOnKey(1, 55), Editor().bgp_Key[0]);
    EXPECT_EQ(Key(243, 1, 55).Plu(), 102);
    EXPECT_EQ(Key(243, 1, 56).Plu(), 103);
    EXPECT_EQ(Key(243, 1, 41).Plu(), 105) << "the next button on screen is the first of the row below";
    EXPECT_EQ(Key(243, 1, 41).Name(), "品105");
    EXPECT_EQ(Key(243, 1, 41).Price(), Currency::FromString("1.05"));
    EXPECT_EQ(Caption(1, 56), "品103\n1.03");

    Editor().grd_PLUSelect->SelectedRows().Clear();
    ASSERT_TRUE(Editor().PLUSelect().Locate("PLU", TFieldValue::Integer(104)));
    DropOnKey(2, 1);
    EXPECT_EQ(Key(243, 2, 1).Plu(), 104) << "one row or none selected: the current row";
    EXPECT_EQ(Key(243, 2, 2).Plu(), 0);

    SelectRows({101, 102, 103, 104, 105});
    ASSERT_TRUE(Editor().PLUSelect().Locate("PLU", TFieldValue::Integer(104)));
    DropOnKey(3, 7);
    EXPECT_EQ(Key(243, 3, 7).Plu(), 101);
    EXPECT_EQ(Key(243, 3, 8).Plu(), 102);
    EXPECT_EQ(Key(243, 3, 9).Plu(), 0) << "key 9 is on the row above, not next on screen";
    EXPECT_EQ(Editor().PLUSelect().FieldByName("PLU").AsInteger(), 104) << "the list stays on its row";
}

TEST_F(PresetKeysTest, PricesShowTwoDecimalsInTheListAndOnTheKey)
{
    AddCommodities(1, 150, 1); // 1.5
    AddCommodities(1, 300, 1); // 3
    EditorOn("243");
    TField& price = Editor().PLUSelect().FieldByName("SLPRC");
    for (auto [plu, shown] : {std::pair{150, "1.50"}, {300, "3.00"}}) {
        ASSERT_TRUE(Editor().PLUSelect().Locate("PLU", TFieldValue::Integer(plu)));
        EXPECT_EQ(price.DisplayText(), shown) << plu;
    }
    EXPECT_EQ(price.Alignment(), taRightJustify) << "a price stands at the right of its column";
    SelectRows({150});
    DropOnKey(1, 1);
    EXPECT_EQ(Caption(1, 1), "品150\n1.50") << "the key shows the price as the list does";
}

TEST_F(PresetKeysTest, TheLastButtonsOfTheBoardEndAMultipleDrop)
{
    AddCommodities(1, 101, 4);
    EditorOn("243");
    SelectRows({101, 102, 103, 104});
    DropOnKey(1, 7); // keys 7, 8 are the last two buttons of the bottom row
    EXPECT_EQ(Key(243, 1, 7).Plu(), 101);
    EXPECT_EQ(Key(243, 1, 8).Plu(), 102);
    for (int k = 1; k <= 56; ++k) {
        if (k != 7 && k != 8) {
            EXPECT_EQ(Key(243, 1, k).Plu(), 0) << k;
        }
    }
}

TEST_F(PresetKeysTest, ADropIsRefusedWithoutCommoditiesOrScale)
{
    AddCommodities(1, 101, 2);
    OpenSetup();
    EXPECT_EQ(DropOnKey(1, 1), nullptr) << "no scale chosen";
    Editor().ChooseScale(Editor().edt_ScaleList->Items().IndexOf("244"));
    EXPECT_EQ(Editor().PLUSelect().RecordCount(), 0);
    EXPECT_EQ(DropOnKey(1, 1), nullptr) << "the commodity list is empty";
    EXPECT_EQ(Key(244, 1, 1).Plu(), 0);
}

TEST_F(PresetKeysTest, AKeyIsFilledByDraggingWithTheMouse)
{
    AddCommodities(1, 101, 3);
    EditorOn("243");
    TXDBGrid* grid = Editor().grd_PLUSelect;
    ASSERT_TRUE(Editor().PLUSelect().Locate("PLU", TFieldValue::Integer(103)));
    const TRect third = grid->CellRect(2, 3); // title row, then PLU 101, 102, 103
    const int x = (third.Left + third.Right) / 2, y = (third.Top + third.Bottom) / 2;
    const TPoint target = grid->ScreenToClient(KeyOnScreen(1, 10));
    SendClientMouse(grid, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    SendClientMouse(grid, QEvent::MouseMove, x + 2, y, Qt::LeftButton);
    EXPECT_FALSE(DragDrop::Dragging()) << "a small move is no drag yet";
    SendClientMouse(grid, QEvent::MouseMove, x + 20, y, Qt::LeftButton);
    EXPECT_TRUE(DragDrop::Dragging());
    SendClientMouse(grid, QEvent::MouseMove, target.X, target.Y, Qt::LeftButton);
    SendClientMouse(grid, QEvent::MouseButtonRelease, target.X, target.Y, Qt::NoButton);
    EXPECT_FALSE(DragDrop::Dragging());
    EXPECT_EQ(Key(243, 1, 10).Plu(), 103) << "the current row went to key 10";
}

TEST_F(PresetKeysTest, DeletingAKeyShowsOnlyItsNumber)
{
    AddCommodities(1, 101, 1);
    EditorOn("243");
    DropOnKey(2, 12);
    ASSERT_EQ(Key(243, 2, 12).Plu(), 101);
    TXButtonGroup* page2 = Editor().bgp_Key[1];
    const TPoint key12 = page2->ScreenToClient(KeyOnScreen(2, 12));
    SendClientMouse(page2, QEvent::MouseButtonPress, key12.X, key12.Y, Qt::LeftButton);
    SendClientMouse(page2, QEvent::MouseButtonRelease, key12.X, key12.Y, Qt::NoButton);
    ASSERT_EQ(page2->ItemIndex(), KeyButtonIndex(11)) << "a click makes the key current";
    Editor().pgp_KeysPage->SetPageIndex(0);
    Editor().DeleteKey();
    EXPECT_EQ(Key(243, 2, 12).Plu(), 101) << "only the key of the page shown is emptied";
    Editor().pgp_KeysPage->SetPageIndex(1);
    Editor().DeleteKey();
    EXPECT_EQ(Key(243, 2, 12).Plu(), 0);
    EXPECT_EQ(Key(243, 2, 12).Name(), "");
    EXPECT_EQ(Key(243, 2, 12).Price(), Currency());
    EXPECT_EQ(Caption(2, 12), "12.");
    Editor().ShowPages();
    EXPECT_EQ(Caption(2, 12), "12.") << "shown again: the number only";
}

TEST_F(PresetKeysTest, DeleteAndDeleteAllEmptyThePagesAndSaySo)
{
    OpenSetup();
    EXPECT_THROW(
        try { Editor().btn_DeleteClick(); } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), LanguageTexts.MustSelectScaleCaption);
            throw;
        },
        Exception);
    SetKey(Key(243, 1, 1), 101, "甲", "1");
    SetKey(Key(244, 3, 56), 201, "乙", "2");
    SetKey(Key(245, 2, 30), 301, "丙", "3");
    Editor().ChooseScale(0);
    FPrompter->AnswerMessage(mrOk);
    Editor().btn_DeleteClick();
    EXPECT_EQ(Key(243, 1, 1).Plu(), 0);
    EXPECT_EQ(Key(244, 3, 56).Plu(), 201) << "the other scales keep theirs";
    EXPECT_EQ(FPrompter->Asked().back().Text, LanguageTexts.DeleteScaleKeysCaption);
    FPrompter->AnswerMessage(mrOk);
    Editor().btn_DeleteAllClick();
    EXPECT_EQ(Key(244, 3, 56).Plu(), 0);
    EXPECT_EQ(Key(245, 2, 30).Plu(), 0);
    EXPECT_EQ(Preset(245)->PresetKeys()->Layer2()->Count(), 56);
    EXPECT_EQ(FPrompter->Asked().back().Text, LanguageTexts.DeleteAllScaleKeysCaption);
}

TEST_F(PresetKeysTest, CopyGoesToTheListedScalesNamed)
{
    EditorOn("243");
    SetKey(Key(243, 1, 5), 105, "鸡蛋", "6.5");
    SetKey(Key(243, 3, 1), 101, "青菜", "2");
    SetKey(Key(245, 1, 6), 999, "旧", "1");
    FPrompter->AnswerInput(std::string("245, 244,99")).AnswerMessage(mrOk);
    Editor().btn_CopyClick();
    for (int scale : {244, 245}) {
        EXPECT_EQ(Key(scale, 1, 5).Name(), "鸡蛋") << scale;
        EXPECT_EQ(Key(scale, 3, 1).Plu(), 101) << scale;
        EXPECT_EQ(Key(scale, 1, 6).Plu(), 0) << scale << ": the whole set is copied";
        EXPECT_EQ(Preset(scale)->ScaleID(), scale) << "a copy keeps its own scale number";
    }
    EXPECT_EQ(Preset(99), nullptr) << "a number not listed is skipped";
    EXPECT_EQ(FPrompter->Asked()[0].Input.Prompt, LanguageTexts.InputScalesWhenCopyKeysCaption);
    EXPECT_EQ(FPrompter->Asked().back().Text, LanguageTexts.CopyKeysCompleteCaption);

    SetKey(Key(243, 1, 5), 0, "", "0");
    FPrompter->CancelInput();
    Editor().btn_CopyClick();
    EXPECT_EQ(Key(244, 1, 5).Name(), "鸡蛋") << "a cancelled copy changes nothing";
}

TEST_F(PresetKeysTest, AutoDistributionGivesTheListInKeyOrder)
{
    AddCommodities(1, 1001, 60);
    OpenSetup();
    EXPECT_THROW(Editor().btn_AutoDistClick(), Exception) << "请选中电子秤号。";
    Editor().ChooseScale(0);
    SetKey(Key(243, 2, 10), 7, "留", "1");
    SetKey(Key(243, 3, 1), 8, "留三", "1");
    Editor().btn_AutoDistClick();
    EXPECT_EQ(Key(243, 1, 1).Plu(), 1001);
    EXPECT_EQ(Key(243, 1, 56).Plu(), 1056);
    EXPECT_EQ(Key(243, 2, 1).Plu(), 1057);
    EXPECT_EQ(Key(243, 2, 4).Plu(), 1060);
    EXPECT_EQ(Key(243, 2, 5).Plu(), 0);
    EXPECT_EQ(Key(243, 2, 10).Name(), "留") << "keys after the last row keep what they had";
    EXPECT_EQ(Key(243, 3, 1).Name(), "留三");
    EXPECT_EQ(Caption(1, 1), "1.品1001\n10.01");
}

// The journey: keys filled on the page, sent to the scale, emptied here,
// fetched back with the names and prices of the scale's commodity list.
TEST_F(PresetKeysTest, KeysGoToTheScaleAndComeBack)
{
    SimulatedScale scale(243);
    AddCommodities(1, 101, 3);
    AddCommodities(2, 201, 1);
    EditorOn("243");
    SelectRows({101, 102, 103});
    DropOnKey(1, 1);
    SetKey(Key(243, 3, 20), 201, "别的部门", "9");
    FRequests->ChooseScales({"243=127.0.0.243"});
    Click(*FSetup, "btn_SendKeys");
    ASSERT_TRUE(WaitForJobs());
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFilePresetKey), 3u) << "one record per page";

    FPrompter->AnswerMessage(mrOk);
    Click(*FSetup, "btn_DeleteAll");
    FRequests->ReadFrom = &scale;
    Sql("update BAS_PLU_MAIN set PLUNAME = '新名', SLPRC = 7.5 where PLU = 102");
    Editor().ChooseScale(-1);
    FPrompter->AnswerMessage(mrOk);
    Click(*FSetup, "btn_RecvKeys");
    EXPECT_EQ(Key(243, 1, 1).Plu(), 101);
    EXPECT_EQ(Key(243, 1, 1).Name(), "品101");
    EXPECT_EQ(Key(243, 1, 2).Name(), "新名") << "name and price come from the commodity list";
    EXPECT_EQ(Key(243, 1, 2).Price(), Currency::FromString("7.5"));
    EXPECT_EQ(Key(243, 1, 3).Plu(), 103);
    EXPECT_EQ(Key(243, 3, 20).Plu(), 0) << "a commodity of another department empties its key";
    EXPECT_EQ(Editor().edt_ScaleList->Text(), "243") << "the scale read is chosen";
    EXPECT_EQ(Caption(1, 2), "2.新名\n7.50");
    EXPECT_FALSE(Editor().PLUSelect().Filtered());
    EXPECT_EQ(FPrompter->Asked().back().Text, LanguageTexts.RecvScaleKyesCompleteCaption);
}

TEST_F(PresetKeysTest, KeysOfAScaleNotDefinedAreRefused)
{
    SimulatedScale scale(248);
    scale.Sim().PutRecord(ScaleFilePresetKey, MakePresetKeyRecord(2, {101}));
    FRequests->ReadFrom = &scale;
    OpenSetup();
    const int before = Config->ScalePresets()->Count();
    try {
        Editor().btn_RecvKeysClick();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), LanguageTexts.NoDefineScaleCaption);
    }
    EXPECT_EQ(Config->ScalePresets()->Count(), before);
    EXPECT_TRUE(FPrompter->Asked().empty());
}

TEST_F(PresetKeysTest, KeyFilesAreSavedAndOpened)
{
    OpenSetup();
    SetKey(Key(243, 1, 1), 101, "苹果", "3.5");
    SetKey(Key(245, 3, 56), 301, "梨", "0");
    const std::string file = Home() + "/keys.dat";
    FDialogAnswer = file;
    Click(*FSetup, "btn_SaveAs");
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_TRUE(FDialogs[0].Save);
    EXPECT_EQ(FDialogs[0].DefaultExt, "DAT");
    const std::string bytes = ReadFileBytes(file);
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes.front(), '\x0E') << "one bare collection value";
    EXPECT_EQ(bytes.back(), '\x00');

    SetKey(Key(243, 1, 1), 0, "", "0");
    Config->ScalePresets()->Delete(Config->ScalePresets()->IndexOfScaleID(245));
    Click(*FSetup, "btn_Open");
    EXPECT_EQ(Key(243, 1, 1).Name(), "苹果");
    EXPECT_EQ(Key(243, 1, 1).Price(), Currency::FromString("3.5"));
    EXPECT_EQ(Key(245, 3, 56).Name(), "梨");
    EXPECT_EQ(Preset(244)->PresetKeys()->Layer1()->Count(), 56) << "loading the page again gives every scale a set";

    // Saved again, the file is the same byte for byte.
    const std::string again = Home() + "/again.dat";
    SavePresetKeyFile(*Config->ScalePresets(), again);
    EXPECT_EQ(ReadFileBytes(again), bytes);
}

// A damaged file leaves every key set as it was (reading it in place would
// keep the items read before the damage).
TEST_F(PresetKeysTest, ADamagedKeyFileChangesNoKeySet)
{
    OpenSetup();
    SetKey(Key(243, 1, 1), 101, "苹果", "3.5");
    const std::string good = Home() + "/good.dat";
    SavePresetKeyFile(*Config->ScalePresets(), good);
    SetKey(Key(243, 1, 1), 555, "现在", "1");
    const std::string bytes = ReadFileBytes(good);
    struct Case {
        const char* why;
        std::string content;
    } const cases[] = {
        {"cut in the middle of the second item", bytes.substr(0, bytes.size() * 2 / 3)},
        {"not a collection", std::string("\x06\x03"
                                         "abc",
                                         5)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        const std::string file = Home() + "/bad.dat";
        WriteFileAtomic(file, c.content);
        EXPECT_THROW(LoadPresetKeyFile(file, *Config->ScalePresets()), std::exception) << c.why;
        EXPECT_EQ(Config->ScalePresets()->Count(), 3) << c.why;
        EXPECT_EQ(Key(243, 1, 1).Name(), "现在") << c.why;
    }
    WriteFileAtomic(Home() + "/none.dat", std::string("\x0E\x00", 2));
    LoadPresetKeyFile(Home() + "/none.dat", *Config->ScalePresets());
    EXPECT_EQ(Config->ScalePresets()->Count(), 3) << "a file without items replaces nothing";
}

TEST_F(PresetKeysTest, TheKeySheetIsPrintedAtTheBoardsSize)
{
    OpenSetup();
    EXPECT_THROW(Editor().btn_PrintKeysClick(), Exception) << "请选择电子秤。";
    Editor().ChooseScale(0);
    SetKey(Key(243, 1, 1), 101, "苹果", "3.5");
    SetKey(Key(243, 2, 1), 102, "香蕉", "2");

    // On a 300-dpi page the grid's lines span the board: 8 x 63 by 7 x 62
    // screen pixels (135 x 115 mm less the remainders of the division).
    QImage page(2000, 2000, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    PaintKeySheet(*Preset(243)->PresetKeys(), page);
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    const QRgb grid = qRgb(133, 150, 202);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) == grid) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "grid lines drawn";
    // Each button's frame stands a pixel inside its cell.
    EXPECT_NEAR((right - left + 1) * 25.4 / 300, 63 * 8 * 25.4 / 96, 1.2) << "width in mm";
    EXPECT_NEAR((bottom - top + 1) * 25.4 / 300, 62 * 7 * 25.4 / 96, 1.2) << "height in mm";
    EXPECT_LE(left, 6) << "from the page's corner";
    if (const char* shots = std::getenv("SCALEMGR_SHOTS"))
        page.save(QString("%1/key-sheet.png").arg(shots));

    const std::string pdf = Home() + "/sheet.pdf";
    Editor().PrintChooser = [&pdf](QPrinter& printer) {
        EXPECT_EQ(printer.fromPage(), 1);
        EXPECT_EQ(printer.toPage(), 1);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    Click(*FSetup, "btn_PrintKeys");
    const std::string printed = ReadFileBytes(pdf);
    EXPECT_EQ(printed.substr(0, 5), "%PDF-");
    EXPECT_NE(printed.find("/Count 1"), std::string::npos) << "one page";
}

TEST_F(PresetKeysTest, TheCommodityListIsFilteredByCodeOrName)
{
    Sql("insert into BAS_PLU_MAIN (DPTID, PLU, PLUNO, PLUNAME, SLPRC) values (1, 1, 'A10', '红苹果', 1), "
        "(1, 2, 'A20', '香蕉', 1), (1, 3, 'B10', '青苹果', 1), (1, 4, 'X''Y', 'O''Neil 梨', 1), (2, 5, 'A30', '苹果', 1), "
        "(1, 6, 'A_1', '50%糖', 1)");
    EditorOn("243");
    auto shown = [this] {
        std::vector<int> plus;
        TXADODataSet& list = Editor().PLUSelect();
        for (list.First(); !list.Eof(); list.Next())
            plus.push_back(list.FieldByName("PLU").AsInteger());
        return plus;
    };
    struct Case {
        const char* code;
        const char* name;
        std::vector<int> expected;
        const char* why;
    } const cases[] = {
        {"", "", {1, 2, 3, 4, 6}, "both blank: no filter, only the scale's departments"},
        {" A ", "", {1, 2, 6}, "the code begins the item code, blanks around it removed"},
        {"A_", "", {6}, "an underscore typed is matched as itself"},
        {"", "%", {6}, "so is a percent sign"},
        {"", "*", {}, "and an asterisk"},
        {"10", "", {}, "the code must begin the item code"},
        {"", "苹果", {1, 3}, "the name is contained"},
        {"A2", "青", {2, 3}, "either condition"},
        {"X'", "", {4}, "a quote is matched, it does not end the literal"},
        {"", "O'Neil", {4}, "a quote in the name"},
        {"   ", "   ", {1, 2, 3, 4, 6}, "blank edits add no condition"},
    };
    for (const Case& c : cases) {
        Editor().edt_PLUNO->SetText(c.code);
        Editor().edt_PLUNAME->SetText(c.name);
        Editor().ApplyFilter();
        EXPECT_EQ(shown(), c.expected) << c.why;
    }
}

// The journey: scales added on the scale page with their proposed
// addresses, kept after OK, listed by the preset-key page, and reached by
// a job the window asks of the main window.
TEST_F(PresetKeysTest, ScalesAddedOnThePageAreReachedByTheNextJob)
{
    SimulatedScale first(246);
    SimulatedScale second(247);
    Tfrm_Setup& setup = OpenSetup();
    TSetupScalesPage& scales = setup.Scales();
    for (int number : {246, 247}) {
        scales.btn_AddPortClick();
        scales.PortList().FieldByName("PORT").SetAsInteger(number);
        scales.PortList().FieldByName("DSC").SetAsString("新秤");
        scales.btn_AddDptClick();
        scales.DptPort().FieldByName("DPTID").SetAsInteger(1);
        scales.DptPort().FieldByName("PORT").SetAsInteger(number);
    }
    Config->ShopNameConfig()->GetItem(0)->Context()->Clear();
    Config->ShopNameConfig()->GetItem(0)->Context()->Add("新店");
    setup.btn_OKClick();

    TStringList lines;
    FWindow->FillScaleList(lines);
    EXPECT_EQ(lines.Text(), "243=127.0.0.243\r\n244=127.0.0.244\r\n245=127.0.0.245\r\n246=127.0.0.246\r\n"
                            "247=127.0.0.247\r\n");
    OpenSetup();
    EXPECT_EQ(Editor().edt_ScaleList->Combo().ItemList(), (Lines{"243", "244", "245", "246", "247"}));
    FRequests->ChooseScales({"246=127.0.0.246", "247=127.0.0.247"});
    Click(*FSetup, "btn_SendShop");
    ASSERT_TRUE(WaitForJobs());
    for (SimulatedScale* scale : {&first, &second})
        EXPECT_EQ(scale->Sim().RecordCount(ScaleFileShopName), 1u) << scale->Host();
}
} // namespace
