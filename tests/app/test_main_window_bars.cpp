// The main window's menu, tool bar and splitters: what they show, how they
// follow the commands, and that their keys and clicks reach the commands.
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/options_window.h"
#include "controls/control_gallery.h"
#include "controls/x_buttons.h"
#include "controls/x_menus.h"
#include "controls/x_panels.h"
#include "core/config.h"
#include "core/language.h"
#include "grid/x_db_grid.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/menu_window.h"
#include "platform/ui/splitter.h"
#include "tests/app/app_fixture.h"
#include "tests/support/ui_test_support.h"

namespace {
class MainWindowBarsTest : public AppFixture {
protected:
    // Counts the chooser's calls and chooses nothing.
    void CountChooser(Tfrm_Main& window)
    {
        window.SetScaleChooser([this](TStrings&) {
            ++FChosen;
            return false;
        });
    }
    TMenuItem* Entry(Tfrm_Main& window, const std::string& name)
    {
        return dynamic_cast<TMenuItem*>(window.FindComponent(name));
    }
    std::vector<std::string> TopCaptions(Tfrm_Main& window)
    {
        std::vector<std::string> out;
        for (int i = 0; i < window.Menu()->Items().Count(); ++i)
            out.push_back(window.Menu()->Items().Items(i)->Caption());
        return out;
    }
    void Press(Tfrm_Main& window, int key, Qt::KeyboardModifiers mods)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(window.Handle(), &e);
        QApplication::processEvents();
    }
    std::vector<TXSpeedButton*> ToolButtons(Tfrm_Main& window)
    {
        std::vector<TXSpeedButton*> out;
        for (TControl* c : dynamic_cast<TWinControl*>(window.FindComponent("tlb_Main"))->ControlList())
            if (auto* b = dynamic_cast<TXSpeedButton*>(c))
                out.push_back(b);
        return out;
    }
    int FChosen = 0;
};

TEST_F(MainWindowBarsTest, TheMenuIsTheLibrarysOwnBarAboveTheToolBar)
{
    Tfrm_Main& window = OpenMainWindow();
    ASSERT_NE(dynamic_cast<TXMainMenu*>(window.Menu()), nullptr) << "the owner-drawn main menu";
    EXPECT_EQ(TopCaptions(window),
              (std::vector<std::string>{"文件(&F)", "商品(&D)", "通讯(&C)", "交易(&T)", "设置(&S)", "帮助(&H)"}));
    TMenuBar* bar = window.MenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ItemCount(), 6);
    EXPECT_EQ(bar->Top(), 0);
    auto* toolBar = dynamic_cast<TControl*>(window.FindComponent("tlb_Main"));
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->Top(), bar->Height());

    // The communication menu: entries in order with separators, shortcuts
    // from their commands, own captions for the fetch-back entries.
    const TMenuItem& comm = *window.Menu()->Items().Items(2);
    std::vector<std::string> captions;
    for (int i = 0; i < comm.Count(); ++i)
        captions.push_back(comm.Items(i)->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"选中下传",
                                                  "增量下传",
                                                  "下传",
                                                  "合并全传",
                                                  "下传商品主档文件",
                                                  "托利多电子秤商品格式文件下传",
                                                  "-",
                                                  "回收商品资料文件另存",
                                                  "回收商品资料文件写入数据库",
                                                  "通用回收",
                                                  "-",
                                                  "通用删除",
                                                  "清空电子秤商品资料",
                                                  "-",
                                                  "下传店名",
                                                  "下传文本",
                                                  "下传预设键",
                                                  "-",
                                                  "自动搜索",
                                                  "网络测试"}));
    EXPECT_EQ(ShortCutToText(Entry(window, "men_Test")->ShortCut()), "Ctrl+T");
    EXPECT_EQ(ShortCutToText(Entry(window, "men_LabelDesigner")->ShortCut()), "Ctrl+Alt+D");
    EXPECT_EQ(ShortCutToText(Entry(window, "men_AddRecord")->ShortCut()), "Ins");
    EXPECT_EQ(Entry(window, "men_Detect")->ShortCut(), 0);

    // Entries follow their commands' state and captions.
    EXPECT_TRUE(Entry(window, "men_Test")->Enabled());
    window.ActionByName("act_Test")->SetEnabled(false);
    EXPECT_FALSE(Entry(window, "men_Test")->Enabled());
    window.ActionByName("act_Test")->SetCaption("测试");
    EXPECT_EQ(Entry(window, "men_Test")->Caption(), "测试");
    window.ActionByName("act_FetchBackAsFile")->SetCaption("另存");
    EXPECT_EQ(Entry(window, "men_FetchBackAsFile")->Caption(), "回收商品资料文件另存");
}

TEST_F(MainWindowBarsTest, MenuClicksAndShortcutsRunTheirCommands)
{
    Tfrm_Main& window = OpenMainWindow();
    CountChooser(window);
    TMenuBar* bar = window.MenuBar();

    // Dropping the communication menu and choosing the network test.
    bar->DropItem(2);
    TMenuWindow* dropped = bar->DropWindow();
    ASSERT_NE(dropped, nullptr);
    const int last = static_cast<int>(dropped->ShownItems().size()) - 1;
    ASSERT_EQ(dropped->ShownItems()[static_cast<std::size_t>(last)]->Caption(), "网络测试");
    dropped->Choose(last);
    QApplication::processEvents();
    EXPECT_EQ(FChosen, 1) << "the network test asked for its scales";

    Press(window, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(FChosen, 2) << "Ctrl+T";
    // Ctrl+G opens the options window, closed here from inside its modal loop.
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        for (TForm* form : Screen->Forms())
            if (auto* setup = dynamic_cast<Tfrm_Setup*>(form)) {
                opened = true;
                setup->btn_CloseClick();
            }
    });
    Press(window, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(opened) << "Ctrl+G";
    EXPECT_TRUE(FPrompter->Errors().empty());
    window.ActionByName("act_Test")->SetEnabled(false);
    Press(window, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(FChosen, 2) << "a disabled command's shortcut does nothing";
}

TEST_F(MainWindowBarsTest, TheMenuIsTranslated)
{
    {
        TQuendraConfig stored;
        stored.SetLanguage("English");
        stored.SaveToFile(Home() + "config.dat", true);
    }
    Tfrm_Main& window = OpenMainWindow();
    EXPECT_EQ(TopCaptions(window), (std::vector<std::string>{"&File", "Commo&dities", "&Communication", "&Transactions",
                                                             "&Settings", "&Help"}));
    EXPECT_EQ(Entry(window, "men_Test")->Caption(), "Network test");
    EXPECT_EQ(Entry(window, "men_FetchBackAsFile")->Caption(), "Fetch PLU file and save it");
    EXPECT_EQ(Entry(window, "men_FetchBackToDataBase")->Caption(), "Fetch PLU file into the database");
    TMenuBar* bar = window.MenuBar();
    ASSERT_EQ(bar->ItemCount(), 6);
    EXPECT_GT(bar->ItemRect(5).Left, bar->ItemRect(4).Left + 40) << "the bar measured the translated captions";
    LoadLanguage("Chiness");
}

TEST_F(MainWindowBarsTest, TheToolBarShowsEachCommandsImageAndCaption)
{
    Tfrm_Main& window = OpenMainWindow();
    const std::vector<TXSpeedButton*> buttons = ToolButtons(window);
    std::vector<std::string> captions;
    for (TXSpeedButton* b : buttons)
        captions.push_back(b->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"导入设置", "数据导入", "自动搜索", "网络测试", "选中下传",
                                                  "增量下传", "下传", "合并全传", "回收另存", "通用回收", "编辑模式",
                                                  "查找过滤", "打印预览", "标签设计", "系统选项", "退出系统"}));
    // Each its own pair of 32-pixel images: the image and its disabled look.
    std::set<std::vector<QRgb>> seen;
    for (TXSpeedButton* b : buttons) {
        ASSERT_EQ(b->NumGlyphs(), 2) << b->Caption();
        ASSERT_EQ(b->Glyph().Width(), 64) << b->Caption();
        ASSERT_EQ(b->Glyph().Height(), 32) << b->Caption();
        const QImage image = b->Glyph().Image().copy(0, 0, 32, 32);
        std::vector<QRgb> pixels;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                pixels.push_back(image.pixel(x, y));
        EXPECT_TRUE(seen.insert(pixels).second) << b->Caption() << " repeats an image";
        EXPECT_EQ(b->Width(), buttons[0]->Width()) << "one width for all";
    }

    // Drawn: an enabled button in its colours, a disabled one in greys only.
    auto colours = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
            }
        return n;
    };
    TXSpeedButton* test = buttons[3];
    window.ActionByName("act_Import")->SetEnabled(false); // a command that cannot run now
    TXSpeedButton* import = buttons[1];
    ASSERT_TRUE(test->Enabled());
    ASSERT_FALSE(import->Enabled());
    EXPECT_GT(colours(RenderControl(test)), 50);
    EXPECT_EQ(colours(RenderControl(import)), 0);

    // A click on a button runs its command; a disabled one runs nothing.
    CountChooser(window);
    auto* bar = dynamic_cast<TWinControl*>(window.FindComponent("tlb_Main"));
    for (TXSpeedButton* b : {test, import}) {
        const int x = b->Left() + b->Width() / 2, y = b->Top() + b->Height() / 2;
        SendClientMouse(bar, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
        SendClientMouse(bar, QEvent::MouseButtonRelease, x, y, Qt::NoButton);
    }
    EXPECT_EQ(FChosen, 1);
    EXPECT_TRUE(FPrompter->Errors().empty());
}

TEST_F(MainWindowBarsTest, LongerCaptionsWidenTheToolButtonsAndWrapTheBar)
{
    Tfrm_Main& chinese = OpenMainWindow();
    chinese.SetWidth(1010); // the designed width, where the Chinese captions take one row
    auto* bar = dynamic_cast<TControl*>(chinese.FindComponent("tlb_Main"));
    const int chineseWidth = ToolButtons(*FWindow)[0]->Width();
    const int oneRow = bar->Height();
    CloseMainWindow();
    {
        TQuendraConfig stored;
        stored.SetLanguage("English");
        stored.SaveToFile(Home() + "config.dat", true);
    }
    Tfrm_Main& window = OpenMainWindow();
    bar = dynamic_cast<TControl*>(window.FindComponent("tlb_Main"));
    const std::vector<TXSpeedButton*> buttons = ToolButtons(window);
    TBitmap measure(1, 1);
    measure.Canvas().SetFont(window.Font());
    EXPECT_EQ(buttons[4]->Caption(), "Send selected");
    EXPECT_GT(buttons[0]->Width(), chineseWidth);
    for (TXSpeedButton* b : buttons) {
        EXPECT_GE(b->Width(), measure.Canvas().TextWidth(b->Caption()) + 4) << b->Caption() << " fits";
        EXPECT_LE(b->Left() + b->Width(), bar->Width()) << b->Caption() << " within reach";
    }
    EXPECT_GT(bar->Height(), oneRow) << "the buttons went on to a second row";

    // A narrower window wraps the bar again; a wider one takes the row back.
    window.SetWidth(400);
    for (TXSpeedButton* b : buttons)
        EXPECT_LE(b->Left() + b->Width(), bar->Width()) << b->Caption();
    window.SetWidth(3000);
    EXPECT_EQ(bar->Height(), oneRow);
    LoadLanguage("Chiness");
}

TEST_F(MainWindowBarsTest, TheSplitterWidensTheProgressAreaAndItsHeaderRestoresIt)
{
    Tfrm_Main& window = OpenMainWindow();
    auto* splitter = dynamic_cast<TSplitter*>(window.FindComponent("Splitter1"));
    ASSERT_NE(splitter, nullptr);
    TXPanel* progress = window.ProgressPanel();
    EXPECT_EQ(splitter->FindControl(), progress);
    EXPECT_EQ(splitter->Left() + splitter->Width(), progress->Left()) << "beside the progress area";
    EXPECT_EQ(progress->Left() + progress->Width(), window.ClientWidth()) << "the area stays at the edge";

    const int first = progress->Width();
    const int x = splitter->Left() + 1, y = splitter->Top() + 20;
    SendClientMouse(&window, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    SendClientMouse(&window, QEvent::MouseMove, x - 100, y, Qt::LeftButton);
    SendClientMouse(&window, QEvent::MouseButtonRelease, x - 100, y, Qt::NoButton);
    EXPECT_EQ(progress->Width(), first + 100);
    window.XPanel2DblClick(&window);
    EXPECT_EQ(progress->Width(), first) << "a double-click on the header returns to the first width";
}

TEST_F(MainWindowBarsTest, TheGridSplitterSizesTheDescriptionPanel)
{
    Tfrm_Main& window = OpenMainWindow();
    auto* area = dynamic_cast<TWinControl*>(window.FindComponent("pan_BkGround"));
    auto* splitter = dynamic_cast<TSplitter*>(window.FindComponent("Splitter2"));
    auto* description = dynamic_cast<TControl*>(window.FindComponent("pan_Description"));
    ASSERT_NE(area, nullptr);
    ASSERT_NE(splitter, nullptr);
    ASSERT_NE(description, nullptr);
    TControl* grid = window.CommodityGrid();
    EXPECT_EQ(splitter->FindControl(), description);
    EXPECT_EQ(grid->Top() + grid->Height(), splitter->Top()) << "the grid above";
    EXPECT_EQ(splitter->Top() + splitter->Height(), description->Top()) << "the description below";

    const int first = description->Height(), gridFirst = grid->Height();
    const int x = 200, y = splitter->Top() + 1;
    SendClientMouse(area, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    SendClientMouse(area, QEvent::MouseMove, x, y - 60, Qt::LeftButton);
    SendClientMouse(area, QEvent::MouseButtonRelease, x, y - 60, Qt::NoButton);
    EXPECT_EQ(description->Height(), first + 60);
    EXPECT_EQ(grid->Height(), gridFirst - 60) << "the grid gives the room";
}

TEST_F(MainWindowBarsTest, TheIngredientsTakeHalfOfTheDescriptionPanel)
{
    Tfrm_Main& window = OpenMainWindow();
    auto* dsc = dynamic_cast<TControl*>(window.FindComponent("pan_DSC"));
    auto* ingredients = dynamic_cast<TControl*>(window.FindComponent("pan_INGRE"));
    ASSERT_NE(dsc, nullptr);
    ASSERT_NE(ingredients, nullptr);
    EXPECT_EQ(ingredients->Width(), dsc->Width() / 2) << "at the first showing";
    window.SetWidth(window.Width() + 301);
    EXPECT_EQ(ingredients->Width(), dsc->Width() / 2) << "after the window grew";
}

// The checkable commands (edit mode, find filter) show their state as a
// check in the menu and as a button that stays down, whichever way they
// were run.
TEST_F(MainWindowBarsTest, CheckedCommandsShowInTheMenuAndOnTheToolBar)
{
    Tfrm_Main& window = OpenMainWindow();
    TAction* edit = window.ActionByName("act_EditMode");
    TAction* find = window.ActionByName("act_FindFilter");
    TMenuItem* editEntry = Entry(window, "men_EditMode");
    TMenuItem* findEntry = Entry(window, "men_FindFilter");
    const std::vector<TXSpeedButton*> buttons = ToolButtons(window);
    TXSpeedButton* editButton = buttons[10];
    TXSpeedButton* findButton = buttons[11];
    ASSERT_EQ(editButton->Caption(), "编辑模式");
    ASSERT_EQ(findButton->Caption(), "查找过滤");
    auto shows = [&](bool editing, bool filtering, const char* how) {
        EXPECT_EQ(edit->Checked(), editing) << how;
        EXPECT_EQ(window.EditMode(), editing) << how;
        EXPECT_EQ(editEntry->Checked(), editing) << how;
        EXPECT_EQ(editButton->Down(), editing) << how;
        EXPECT_EQ(find->Checked(), filtering) << how;
        EXPECT_EQ(findEntry->Checked(), filtering) << how;
        EXPECT_EQ(findButton->Down(), filtering) << how;
    };
    shows(false, false, "browsing after the first showing");

    auto* bar = dynamic_cast<TWinControl*>(window.FindComponent("tlb_Main"));
    auto click = [bar](TXSpeedButton* b) {
        const int x = b->Left() + b->Width() / 2, y = b->Top() + b->Height() / 2;
        SendClientMouse(bar, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
        SendClientMouse(bar, QEvent::MouseButtonRelease, x, y, Qt::NoButton);
    };
    click(editButton);
    shows(true, false, "the button clicked");
    Press(window, Qt::Key_E, Qt::ControlModifier);
    shows(false, false, "Ctrl+E");
    window.MenuBar()->DropItem(1);
    window.MenuBar()->DropWindow()->Choose(0);
    QApplication::processEvents();
    shows(true, false, "the menu entry chosen");
    window.ActionByName("act_AddRecord")->Execute();
    shows(true, false, "adding a record stays in edit mode");
    edit->Execute();

    FPrompter->AnswerInput(std::string("x"));
    click(findButton);
    shows(false, true, "a find text given");
    click(findButton);
    shows(false, false, "the filter off again");
    FPrompter->CancelInput();
    click(findButton);
    shows(false, false, "the find text cancelled: the button comes up again");
    FPrompter->AnswerInput(std::string("x"));
    Press(window, Qt::Key_F, Qt::ControlModifier);
    shows(false, true, "Ctrl+F");
    FPrompter->AnswerMessage(mrYes);
    window.ActionByName("act_DeleteAll")->Execute();
    shows(false, false, "deleting all clears the filter");
    EXPECT_TRUE(FPrompter->Errors().empty());
}

// The check glyph stands where an entry's image would be, only while its
// command is checked.
TEST_F(MainWindowBarsTest, TheMenuDrawsTheCheckOfACheckedCommand)
{
    Tfrm_Main& window = OpenMainWindow();
    auto imageColumn = [&] {
        window.MenuBar()->DropItem(1);
        TMenuWindow* dropped = window.MenuBar()->DropWindow();
        const QImage image = RenderControl(dropped);
        const TRect r = dropped->ItemRect(0);
        dropped->Close();
        QApplication::processEvents();
        return image.copy(r.Left, r.Top, 24, r.Height());
    };
    const QImage unchecked = imageColumn();
    window.ActionByName("act_EditMode")->Execute();
    const QImage checked = imageColumn();
    window.ActionByName("act_EditMode")->Execute();
    EXPECT_NE(checked, unchecked);
    EXPECT_EQ(imageColumn(), unchecked) << "the check goes with the state";
    int dark = 0;
    for (int y = 0; y < checked.height(); ++y)
        for (int x = 0; x < checked.width(); ++x)
            dark += qGray(checked.pixel(x, y)) < 96;
    EXPECT_GT(dark, 5) << "a drawn check mark";
}
} // namespace
