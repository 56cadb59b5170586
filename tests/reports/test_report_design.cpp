// Designing a stored report: the store's Design through the real designer
// (driven in place of the user), its save and its cancel, and the barcode
// object's design-time parts.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMenu>

#include "platform/report/report_design_kind.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_viewer.h"
#include "platform/report/ui/report_designer.h"
#include "platform/report/ui/report_field_list.h"
#include "platform/report/ui/report_window_viewer.h"
#include "reports/barcode_report_design.h"
#include "reports/barcode_report_object.h"
#include "reports/report_data.h"
#include "tests/report/designer_driver.h"
#include "tests/report/report_fixture.h"
#include "tests/report/report_tools.h"
#include "tests/reports/report_test_owner.h"
#include "tests/support/scripted_prompter.h"

using namespace designer_driver;

namespace {

constexpr const char* Guid = "{54AA01B8-9C8E-4489-8195-4B4119138A2C}";
constexpr const char* SavedText = "报表已经保存成功！";
constexpr const char* KeptText = "报表已保留在本次运行中，但没有写入磁盘：程序退出后修改将丢失。";

TfrReportTemplate TemplateOf(const TReportItem& item)
{
    TMemoryStream s(item.Define().Bytes());
    TfrReport r;
    r.LoadFromStream(s);
    return r.Template();
}

// The program's designer in place of the engine's viewer for one test.
class WindowViewerScope {
public:
    WindowViewerScope() : FOld(frReportViewer()) { frInstallWindowViewer(); }
    ~WindowViewerScope() { frSetReportViewer(FOld); }

private:
    TfrReportViewer* FOld;
};

class StoreDesign : public ::testing::Test {
protected:
    StoreDesign() : Owner({"ads_Main"}), Store(nullptr)
    {
        TfrReport report;
        report.Template() = report_fixture::ListTemplate("ads_Main");
        Item = Store.GetReport(Guid);
        Item->SaveReport(report);
    }
    // In the designer: the title one pixel to the right by the keyboard.
    static void MoveTitle(TfrDesignerForm& form)
    {
        Click(form.PageView(), 330, 50);
        Key(form.PageView(), Qt::Key_Right);
    }

    TTestReportOwner Owner;
    TReportData Store;
    TReportItem* Item = nullptr;
    WindowViewerScope Viewer;
    TScriptedPrompter Prompter;
};

} // namespace

TEST_F(StoreDesign, ASaveWithoutAFileKeepsTheTemplateForTheSessionAndSaysSo)
{
    ScriptedDialogs dialogs;
    dialogs.Then([](QDialog& d) {
        auto& form = static_cast<TfrDesignerForm&>(d);
        EXPECT_EQ(form.FieldList()->topLevelItem(0)->text(0).toStdString(), "ads_Main") << "the owner's data";
        MoveTitle(form);
        form.Action("SaveB")->trigger();
        form.Action("ExitB")->trigger();
    });
    Prompter.AnswerMessage(mrOk);
    EXPECT_TRUE(Item->Design(&Owner));
    EXPECT_EQ(dialogs.Run(), 1);
    ASSERT_EQ(Prompter.Asked().size(), 1u);
    EXPECT_EQ(Prompter.Asked()[0].Text, KeptText) << "nothing reached a disk: no \"saved\"";
    EXPECT_EQ(TemplateOf(*Item).Pages[0].Bands[0].Objects[0].X, report_fixture::TitleX + 1);
    EXPECT_EQ(Owner.ComponentCount(), 0) << "the report and its data sources are gone";
}

TEST_F(StoreDesign, ASaveIntoTheStoresFileSaysSavedAndTheFileHoldsIt)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("reportdata.dat").toStdString();
    Store.SaveToFile(file, true);
    ScriptedDialogs dialogs;
    dialogs.Then([](QDialog& d) {
        auto& form = static_cast<TfrDesignerForm&>(d);
        MoveTitle(form);
        form.Action("N43")->trigger();
        form.Action("N10")->trigger();
    });
    Prompter.AnswerMessage(mrOk);
    EXPECT_TRUE(Item->Design(&Owner));
    ASSERT_EQ(Prompter.Asked().size(), 1u);
    EXPECT_EQ(Prompter.Asked()[0].Text, SavedText);
    TReportData back(nullptr);
    back.LoadFromFile(file, true);
    EXPECT_EQ(TemplateOf(*back.GetReport(Guid)).Pages[0].Bands[0].Objects[0].X, report_fixture::TitleX + 1);
}

TEST_F(StoreDesign, AStoreFileThatCannotBeWrittenIsAnErrorNotASave)
{
    QTemporaryDir dir;
    Store.LoadFromFile(dir.filePath("missing/reportdata.dat").toStdString(), true); // names the file only
    ScriptedDialogs dialogs;
    dialogs.Then([this](QDialog& d) {
        auto& form = static_cast<TfrDesignerForm&>(d);
        MoveTitle(form);
        form.Action("SaveB")->trigger();
        EXPECT_EQ(Prompter.Errors().size(), 1u);
        EXPECT_TRUE(form.Document().Modified()) << "still to be saved";
        EXPECT_FALSE(form.SavedOnce());
        form.Action("ExitB")->trigger();
    });
    Prompter.AnswerMessage(mrNo);
    EXPECT_FALSE(Item->Design(&Owner));
    for (const auto& asked : Prompter.Asked())
        EXPECT_NE(asked.Text, SavedText);
    EXPECT_EQ(Prompter.Asked().back().Text, "报表已经被修改，是否保存已修改的内容？");
}

TEST_F(StoreDesign, ClosingWithoutSavingLeavesTheTemplateAsItWas)
{
    const std::string before = Item->Define().Bytes();
    ScriptedDialogs dialogs;
    dialogs.Then([](QDialog& d) {
        auto& form = static_cast<TfrDesignerForm&>(d);
        MoveTitle(form);
        form.reject(); // Esc or the close box
    });
    Prompter.AnswerMessage(mrNo);
    EXPECT_FALSE(Item->Design(&Owner));
    ASSERT_EQ(Prompter.Asked().size(), 1u);
    EXPECT_EQ(Prompter.Asked()[0].Text, "报表已经被修改，是否保存已修改的内容？");
    EXPECT_EQ(Item->Define().Bytes(), before);
}

TEST_F(StoreDesign, AnEmptyTemplateOpensOnANewPageAndSavesIt)
{
    TReportItem* empty = Store.GetReport("{00000000-0000-0000-0000-000000000001}");
    ScriptedDialogs dialogs;
    dialogs.Then([](QDialog& d) {
        auto& form = static_cast<TfrDesignerForm&>(d);
        form.findChild<QAction*>(QStringLiteral("InsertBand0"))->trigger();
        form.Action("SaveB")->trigger();
        form.Action("ExitB")->trigger();
    });
    Prompter.AnswerMessage(mrOk);
    EXPECT_TRUE(empty->Design(nullptr));
    const TfrReportTemplate t = TemplateOf(*empty);
    ASSERT_EQ(t.Pages.size(), 1u);
    ASSERT_EQ(t.Pages[0].Bands.size(), 1u);
    EXPECT_EQ(t.Pages[0].Bands[0].Type, TfrBandType::btPageHeader);
    EXPECT_EQ(empty->Define().Memory()[0], 22);
}

namespace {

// A page header band with a text and two barcode objects: 0 the text at
// (20, 30), 1 a Code 39 of the PLU at (100, 30, 200 x 80), 2 an EAN-13 at
// (400, 30, 200 x 80).
class BarCodeDesign : public ::testing::Test {
protected:
    BarCodeDesign()
    {
        EnsureApplication();
        frRegisterBarCodeView();
        TfrBand band = report_fixture::Band(TfrBandType::btPageHeader, 20, 120);
        band.Objects.push_back(report_fixture::Cell("文字", 20, 30, 60, 22, TfrHAlign::haLeft, frAll));
        TfrObject code39 = NewBarCodeObject();
        code39.X = 100, code39.Y = 30;
        code39.BarType = btCode39;
        code39.Text = "[ads_Main.\"PLU\"]";
        band.Objects.push_back(code39);
        TfrObject ean = NewBarCodeObject();
        ean.X = 400, ean.Y = 30;
        band.Objects.push_back(ean);
        Report.Template().Pages.push_back({});
        Report.Template().Pages[0].Bands.push_back(band);
        Form = std::make_unique<TfrDesignerForm>(Report);
        Form->show();
        Page = Form->PageView();
    }
    TfrObject& Object(int i) { return Report.Template().Pages[0].Bands[0].Objects[std::size_t(i)]; }
    std::vector<QAction*> PopupEntries(QMenu& menu)
    {
        Page->BuildPopupMenu(menu);
        const QList<QAction*> actions = menu.actions();
        return std::vector<QAction*>(actions.begin(), actions.end());
    }

    TfrReport Report;
    std::unique_ptr<TfrDesignerForm> Form;
    TfrDesignPage* Page = nullptr;
};

} // namespace

TEST(BarCodeDesignText, IsTheLabelAndTheFirstLine)
{
    TfrObject o = NewBarCodeObject();
    EXPECT_EQ(BarCodeDesignText(o), "[条形码]");
    o.Text = "[ads_Main.\"PLU\"]";
    EXPECT_EQ(BarCodeDesignText(o), "[条形码] [ads_Main.\"PLU\"]");
    o.Text = "6901234567892\r\nsecond";
    EXPECT_EQ(BarCodeDesignText(o), "[条形码] 6901234567892");
}

TEST_F(BarCodeDesign, TheInsertButtonPutsANewEan13WhereClicked)
{
    QAction* insert = Form->Action("OB6");
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->toolTip().toStdString(), "插入条形码");
    insert->trigger();
    Click(Page, 650, 40);
    ASSERT_EQ(Report.Template().Pages[0].Bands[0].Objects.size(), 4u);
    const TfrObject& o = Object(3);
    EXPECT_EQ(o.Type, TfrObjectType::otBarCode);
    EXPECT_EQ(o.BarType, btEAN_13);
    EXPECT_TRUE(o.ShowText);
    EXPECT_FALSE(o.Rotate);
    EXPECT_EQ(o.X, 650);
    EXPECT_EQ(o.Y, 40);
    EXPECT_FALSE(insert->isChecked());
}

TEST_F(BarCodeDesign, PopupMenuShowsTheObjectAndActsOnEverySelectedBarcode)
{
    Click(Page, 150, 60);                    // the Code 39
    Click(Page, 450, 60, Qt::ShiftModifier); // the EAN-13
    Click(Page, 30, 40, Qt::ShiftModifier);  // the text: not a barcode
    Click(Page, 150, 60, Qt::ShiftModifier); // the Code 39 again: out
    Click(Page, 150, 60, Qt::ShiftModifier); // and in, the current one
    ASSERT_EQ(Form->Document().CurrentObject(), &Object(1));
    QMenu menu;
    const std::vector<QAction*> entries = PopupEntries(menu);
    const std::vector<std::string> captions = {"显示文字", "Code39码",        "EAN_13码",  "EAN_8码", "UPC_A码",
                                               "UPC_E码",  "InterLeaved25码", "CodaBar码", ""};
    ASSERT_GE(entries.size(), captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i)
        EXPECT_EQ(entries[i]->text().toStdString(), captions[i]) << i;
    EXPECT_TRUE(entries[8]->isSeparator());
    EXPECT_TRUE(entries[0]->isChecked()) << "ShowText is set";
    EXPECT_TRUE(entries[1]->isChecked()) << "the current object's symbology";
    EXPECT_FALSE(entries[2]->isChecked());
    EXPECT_EQ(entries[9]->text().toStdString(), "剪切") << "the designer's own entries follow";

    entries[0]->trigger();
    EXPECT_FALSE(Object(1).ShowText);
    EXPECT_FALSE(Object(2).ShowText);
    entries[3]->trigger(); // EAN_8
    EXPECT_EQ(Object(1).BarType, btEAN_8);
    EXPECT_EQ(Object(2).BarType, btEAN_8);
    EXPECT_EQ(Object(0).Type, TfrObjectType::otText);
    EXPECT_EQ(Object(0).BarType, 1) << "the text object is left alone";
    EXPECT_TRUE(Form->Document().Modified());

    QMenu again;
    const std::vector<QAction*> now = PopupEntries(again);
    EXPECT_FALSE(now[0]->isChecked());
    EXPECT_TRUE(now[3]->isChecked());
}

TEST_F(BarCodeDesign, TheMenuIsTheOneOfTheObjectUnderTheRightPress)
{
    // The menus open now, closed.
    const auto closeMenus = [this] {
        int open = 0;
        for (QMenu* m : Page->findChildren<QMenu*>())
            if (m->isVisible())
                ++open, m->close();
        return open;
    };
    Click(Page, 30, 40);
    RightClick(Page, 450, 60);
    EXPECT_EQ(Form->Document().CurrentObject(), &Object(2)) << "an unselected one is selected";
    EXPECT_EQ(Form->Document().Selection().size(), 1u);
    EXPECT_EQ(closeMenus(), 1);
    Click(Page, 150, 60, Qt::ShiftModifier);
    RightClick(Page, 450, 60);
    EXPECT_EQ(Form->Document().CurrentObject(), &Object(2)) << "a selected one becomes the current one";
    EXPECT_EQ(Form->Document().Selection().size(), 2u) << "and the selection stays for the menu to act on";
    EXPECT_EQ(closeMenus(), 1);
    RightClick(Page, 700, 130); // the band only
    EXPECT_EQ(Form->Document().Selection().size(), 2u);
    EXPECT_EQ(closeMenus(), 0) << "no menu without an object";
}

TEST_F(BarCodeDesign, TheTurnButtonTwiceRestoresTheObject)
{
    QAction* turn = Form->Action("AlB4");
    EXPECT_EQ(turn->toolTip().toStdString(), "标准文字/90度文字");
    Click(Page, 450, 60);
    Click(Page, 30, 40, Qt::ShiftModifier);
    turn->trigger();
    EXPECT_TRUE(turn->isChecked());
    EXPECT_EQ(Object(2).DX, 80);
    EXPECT_EQ(Object(2).DY, 200);
    EXPECT_TRUE(Object(2).Rotate);
    EXPECT_EQ(Object(0).DX, 60) << "a text object does not turn";
    turn->trigger();
    EXPECT_FALSE(turn->isChecked());
    EXPECT_EQ(Object(2).DX, 200);
    EXPECT_EQ(Object(2).DY, 80);
    EXPECT_FALSE(Object(2).Rotate);

    // The button shows the current barcode's turn.
    Object(1).Rotate = true;
    Click(Page, 150, 60);
    EXPECT_TRUE(turn->isChecked());
    Click(Page, 450, 60);
    EXPECT_FALSE(turn->isChecked());
}

TEST_F(BarCodeDesign, CopyAndPasteKeepTheBarcodesSettings)
{
    Object(1).Rotate = true;
    Object(1).ShowText = false;
    Click(Page, 150, 60);
    Form->Action("CopyB")->trigger();
    Form->Action("PasteB")->trigger();
    ASSERT_EQ(Report.Template().Pages[0].Bands[0].Objects.size(), 4u);
    const TfrObject& pasted = Object(3);
    EXPECT_EQ(pasted.Type, TfrObjectType::otBarCode);
    EXPECT_EQ(pasted.BarType, btCode39);
    EXPECT_FALSE(pasted.ShowText);
    EXPECT_TRUE(pasted.Rotate);
    EXPECT_EQ(pasted.Text, Object(1).Text);
}

TEST_F(BarCodeDesign, TheDesignerShowsTheLabelTextAndNoBars)
{
    report_tools::SaveForLooking(Form->grab().toImage(), "designer-barcode");
    const QImage page = Page->grab().toImage();
    // Inside the Code 39 object below its label line: white, no bars.
    int dark = 0;
    for (int y = 60; y < 105; ++y)
        for (int x = 105; x < 295; ++x)
            dark += qGray(page.pixel(TfrDesignPage::ToWidget(x, y))) < 128;
    EXPECT_EQ(dark, 0);
    // The label line at (x + 2, y + 2) has ink.
    int ink = 0;
    for (int y = 32; y < 45; ++y)
        for (int x = 102; x < 200; ++x)
            ink += qGray(page.pixel(TfrDesignPage::ToWidget(x, y))) < 128;
    EXPECT_GT(ink, 20);
}
