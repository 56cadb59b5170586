// The report designer offscreen, through mouse and key events on its page:
// selecting, moving and sizing objects and bands, the inspector and the
// field list, inserting, saving and closing.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>

#include "platform/report/ui/report_design_inspector.h"
#include "platform/report/ui/report_designer.h"
#include "platform/report/ui/report_doc_options.h"
#include "platform/report/ui/report_field_list.h"
#include "tests/report/designer_driver.h"
#include "tests/report/report_fixture.h"
#include "tests/report/report_tools.h"
#include "tests/support/scripted_prompter.h"

using namespace report_fixture;
using namespace designer_driver;

namespace {

// The list template: bands 0 page header (title at 324, 40, 116 x 32),
// 1 column header (cells at y 132), 2 data (cells at y 176: PLU at x 20,
// PLUNAME at 68, SLPRC at 188, 64 x 22), 3 page footer.
class ReportDesigner : public ::testing::Test {
protected:
    ReportDesigner() : Data(3)
    {
        Report.Template() = ListTemplate();
        Data.BindTo(Report);
        Form = std::make_unique<TfrDesignerForm>(Report);
        Form->show();
        Page = Form->PageView();
    }
    TfrDesignDocument& Doc() { return Form->Document(); }
    TfrBand& Band(int b) { return Report.Template().Pages[0].Bands[std::size_t(b)]; }
    TfrObject& Title() { return Band(0).Objects[0]; }
    template <class W>
    W* Editor(const char* name)
    {
        return Form->Inspector()->findChild<W*>(QString::fromLatin1(name));
    }

    TTestData Data;
    TfrReport Report;
    std::unique_ptr<TfrDesignerForm> Form;
    TfrDesignPage* Page = nullptr;
};

} // namespace

TEST_F(ReportDesigner, PressesSelectObjectsAndBands)
{
    struct {
        const char* Why;
        int X, Y;
        Qt::KeyboardModifiers Mods;
        std::vector<TfrDesignRef> After;
    } const presses[] = {
        {"the title", 330, 50, Qt::NoModifier, {{0, 0}}},
        {"Shift adds the price cell", 200, 180, Qt::ShiftModifier, {{0, 0}, {2, 2}}},
        {"Shift adds the name cell", 70, 180, Qt::ShiftModifier, {{0, 0}, {2, 2}, {2, 1}}},
        {"Shift on a selected one takes it out", 330, 50, Qt::ShiftModifier, {{2, 2}, {2, 1}}},
        {"a plain press on an unselected object selects it alone", 30, 140, Qt::NoModifier, {{1, 0}}},
        {"a band's free part selects the band alone", 600, 180, Qt::NoModifier, {{2, -1}}},
        {"Shift on an object after a band starts over", 70, 180, Qt::ShiftModifier, {{2, 1}}},
        {"the page outside every band clears", 400, 120, Qt::NoModifier, {}},
        {"the frameless footer text is found too", 700, 380, Qt::NoModifier, {{3, 0}}},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.Why);
        Click(Page, p.X, p.Y, p.Mods);
        EXPECT_EQ(Doc().Selection(), p.After);
    }
    EXPECT_FALSE(Doc().Modified()) << "selecting changes nothing";
}

TEST_F(ReportDesigner, DraggingMovesTheSelectionAndBandsCarryTheirObjects)
{
    Click(Page, 330, 50);
    Drag(Page, {330, 50}, {360, 55});
    EXPECT_EQ(Title().X, 354);
    EXPECT_EQ(Title().Y, 45);
    EXPECT_TRUE(Doc().Modified());
    EXPECT_EQ(Editor<QSpinBox>("EditX")->value(), 354) << "the inspector follows";

    // Two objects move together.
    Click(Page, 30, 180);
    Click(Page, 70, 180, Qt::ShiftModifier);
    Drag(Page, {70, 180}, {80, 180});
    EXPECT_EQ(Band(2).Objects[0].X, 30);
    EXPECT_EQ(Band(2).Objects[1].X, 78);
    EXPECT_EQ(Band(2).Objects[2].X, 188) << "not selected, not moved";

    // A band moves with everything on it.
    Click(Page, 600, 380);
    ASSERT_EQ(Doc().Selection(), (std::vector<TfrDesignRef>{{3, -1}}));
    Drag(Page, {600, 380}, {600, 400});
    EXPECT_EQ(Band(3).Y, 388);
    EXPECT_EQ(Band(3).Objects[0].Y, 392);
    EXPECT_EQ(Band(3).Objects[1].Y, 392);
}

TEST_F(ReportDesigner, AnObjectDroppedOnAnotherBandBelongsToIt)
{
    // The first column header cell (20, 132) down into the data band's rows.
    Click(Page, 30, 140);
    Drag(Page, {30, 140}, {30, 184});
    ASSERT_EQ(Band(1).Objects.size(), 2u);
    ASSERT_EQ(Band(2).Objects.size(), 4u);
    EXPECT_EQ(Band(2).Objects[3].Text, "秤码");
    EXPECT_EQ(Band(2).Objects[3].Y, 176);
    EXPECT_EQ(Doc().Selection(), (std::vector<TfrDesignRef>{{2, 3}})) << "the selection follows it";
    // Dropped where no band is, it stays with its band.
    Drag(Page, {30, 184}, {30, 120}, 1);
    EXPECT_EQ(Band(2).Objects.size(), 4u);
    EXPECT_EQ(Band(2).Objects[3].Y, 112);

    // A place typed into the inspector counts the same.
    Click(Page, 330, 50);
    Editor<QSpinBox>("EditY")->setValue(380);
    EXPECT_TRUE(Band(0).Objects.empty());
    ASSERT_EQ(Band(3).Objects.size(), 3u);
    EXPECT_EQ(Band(3).Objects[2].Text, "测试清单");
    EXPECT_EQ(Doc().CurrentObject(), &Band(3).Objects[2]);
}

TEST_F(ReportDesigner, HandlesAndKeysSizeTheSelection)
{
    const TfrObject& price = Band(2).Objects[2]; // 188, 176, 64 x 22; stays in its band
    Click(Page, 200, 180);
    Drag(Page, {252, 198}, {272, 208}); // the bottom right handle
    EXPECT_EQ(price.DX, 84);
    EXPECT_EQ(price.DY, 32);
    EXPECT_EQ(price.X, 188);

    // The left handle past the right edge: the right edge stays, 1 pixel wide.
    Drag(Page, {188, 192}, {400, 192});
    EXPECT_EQ(price.X + price.DX, 272);
    EXPECT_EQ(price.DX, 1);

    Page->setFocus();
    Key(Page, Qt::Key_Right);
    EXPECT_EQ(price.X, 272);
    Key(Page, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(price.DY, 33);
    EXPECT_EQ(price.Y, 176);

    // A band sizes by its bottom edge.
    Click(Page, 600, 180);
    Drag(Page, {600, 197}, {600, 207});
    EXPECT_EQ(Band(2).DY, 32);
}

TEST_F(ReportDesigner, InspectorAndFieldListEditTheCurrentObject)
{
    Click(Page, 70, 180); // the name cell
    auto* text = Editor<QPlainTextEdit>("MemoText");
    EXPECT_EQ(text->toPlainText().toStdString(), "[ads_Test.\"PLUNAME\"]");
    text->clear();
    text->setFocus();
    for (const QString& typed :
         {QStringLiteral("品"), QStringLiteral("名"), QStringLiteral(":"), QStringLiteral(" ")}) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(text, &key);
    }
    EXPECT_EQ(Band(2).Objects[1].Text, "品名: ") << "each key goes to the object";
    EXPECT_EQ(text->textCursor().position(), 4) << "the cursor stays where the typing is";

    // Enter on a field of the list puts its reference at the cursor.
    TfrFieldList* fields = Form->FieldList();
    QTreeWidgetItem* plu = fields->topLevelItem(0)->child(0);
    ASSERT_EQ(TfrFieldList::Reference(plu).toStdString(), "[ads_Test.\"PLU\"]");
    fields->setCurrentItem(plu);
    Key(fields, Qt::Key_Return);
    EXPECT_EQ(Band(2).Objects[1].Text, "品名: [ads_Test.\"PLU\"]");
    // The special values follow the data sets.
    const QTreeWidgetItem* special = fields->topLevelItem(1);
    EXPECT_EQ(TfrFieldList::Reference(special->child(0)).toStdString(), "[PAGE#]");
    EXPECT_EQ(special->childCount(), frBuiltInSpecialCount - 1) << "the empty entry is no choice";

    // The capital-amount format with its digits and mode.
    Editor<QComboBox>("FormatCategory")->setCurrentIndex(1);
    auto* index = Editor<QComboBox>("FormatIndex");
    ASSERT_EQ(index->count(), 6);
    EXPECT_EQ(index->itemText(5).toStdString(), "中文大写");
    index->setCurrentIndex(frNumberCapitalAmount);
    Editor<QLineEdit>("FormatText")->setText(QStringLiteral("10:2"));
    Editor<QLineEdit>("FormatText")->textEdited(QStringLiteral("10:2"));
    const TfrObject& o = Band(2).Objects[1];
    EXPECT_EQ(frFormatCategory(o.Format), TfrFormatCategory::fcNumber);
    EXPECT_EQ(frFormatIndex(o.Format), frNumberCapitalAmount);
    EXPECT_EQ(o.FormatText, "10:2");

    // A data band's data set, chosen among the owner's.
    Click(Page, 600, 180);
    auto* dataSet = Editor<QComboBox>("BandDataSet");
    EXPECT_EQ(dataSet->currentText().toStdString(), "ads_Test");
    dataSet->setCurrentIndex(0);
    EXPECT_EQ(Band(2).DataSetName, "");
    EXPECT_FALSE(Editor<QSpinBox>("BandRowCount")->isEnabled()) << "fixed rows are a detail band's";

    Band(2).Type = TfrBandType::btDetailData;
    Click(Page, 30, 140);
    Click(Page, 600, 180);
    Editor<QSpinBox>("BandRowCount")->setValue(4);
    Editor<QSpinBox>("BandRowHeight")->setValue(30);
    EXPECT_EQ(Band(2).RowCount, 4);
    EXPECT_EQ(Band(2).RowHeight, 30);
}

TEST_F(ReportDesigner, InsertsObjectsWhereClickedAndBandsBelowTheLast)
{
    Form->Action("InsertTextB")->trigger();
    EXPECT_TRUE(Page->InsertArmed());
    Click(Page, 400, 140);
    ASSERT_EQ(Band(1).Objects.size(), 4u);
    const TfrObject& added = Band(1).Objects[3];
    EXPECT_EQ(added.Type, TfrObjectType::otText);
    EXPECT_EQ(added.X, 400);
    EXPECT_EQ(added.Y, 140);
    EXPECT_EQ(Doc().Selection(), (std::vector<TfrDesignRef>{{1, 3}}));
    EXPECT_FALSE(Form->Action("InsertTextB")->isChecked());

    // Outside every band nothing is inserted, and the button lets go.
    Form->Action("InsertTextB")->setChecked(true);
    Form->Action("InsertTextB")->trigger();
    Form->Action("InsertTextB")->setChecked(true);
    Click(Page, 400, 120);
    EXPECT_FALSE(Page->InsertArmed());
    EXPECT_FALSE(Form->Action("InsertTextB")->isChecked());

    Form->findChild<QAction*>(QStringLiteral("InsertBand3"))->trigger();
    ASSERT_EQ(Report.Template().Pages[0].Bands.size(), 5u);
    EXPECT_EQ(Band(4).Type, TfrBandType::btReportSummary);
    EXPECT_EQ(Band(4).Y, 447);
    EXPECT_EQ(Band(4).DX, 794);

    Form->Action("DeleteB")->trigger();
    EXPECT_EQ(Report.Template().Pages[0].Bands.size(), 4u);
}

TEST_F(ReportDesigner, CopyCutAndPasteMakeEqualObjects)
{
    Click(Page, 200, 180);
    Form->Action("CopyB")->trigger();
    Form->Action("PasteB")->trigger();
    ASSERT_EQ(Band(2).Objects.size(), 4u);
    TfrObject expected = Band(2).Objects[2];
    expected.X += 8, expected.Y += 8;
    EXPECT_EQ(Band(2).Objects[3], expected);
    EXPECT_EQ(Doc().Selection(), (std::vector<TfrDesignRef>{{2, 3}}));
    Form->Action("CutB")->trigger();
    EXPECT_EQ(Band(2).Objects.size(), 3u);
    Form->Action("PasteB")->trigger();
    EXPECT_EQ(Band(2).Objects.size(), 4u);
}

TEST_F(ReportDesigner, PagesAreAddedAndDeletedButOneStays)
{
    QTabBar* tabs = Form->PageTabs();
    ASSERT_EQ(tabs->count(), 1);
    Form->Action("AddPageB")->trigger();
    EXPECT_EQ(Report.Template().Pages.size(), 2u);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(Doc().PageIndex(), 1);
    EXPECT_TRUE(Report.Template().Pages[1].Bands.empty());
    tabs->setCurrentIndex(0);
    EXPECT_EQ(Doc().PageIndex(), 0);
    Form->Action("DeletePageB")->trigger();
    Form->Action("DeletePageB")->trigger();
    EXPECT_EQ(Report.Template().Pages.size(), 1u);
    EXPECT_TRUE(Report.Template().Pages[0].Bands.empty()) << "the first page went, the added one stays";
}

TEST(ReportDesignerNew, AReportWithoutPagesGetsItsFirstPage)
{
    EnsureApplication();
    TfrReport report;
    TfrDesignerForm form(report);
    EXPECT_EQ(report.Template().Pages.size(), 1u);
    EXPECT_EQ(form.PageTabs()->count(), 1);
}

TEST_F(ReportDesigner, SaveSaysSavedOnlyWhenTheOwnerTookTheReport)
{
    int saves = 0;
    bool answer = true, kept = false;
    Report.OnSaveReport = [&](TfrReport& Sender) {
        ++saves;
        Sender.SetSaveKeptForSession(kept);
        return answer;
    };
    TScriptedPrompter prompter;
    Key(Page, Qt::Key_Right); // nothing selected: no change
    Click(Page, 330, 50);
    Key(Page, Qt::Key_Right);
    ASSERT_TRUE(Doc().Modified());

    answer = false;
    Form->Action("SaveB")->trigger();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(prompter.Asked().empty()) << "a refused save says nothing";
    EXPECT_TRUE(Doc().Modified());

    answer = true;
    prompter.AnswerMessage(mrOk);
    Form->Action("N43")->trigger();
    ASSERT_EQ(prompter.Asked().size(), 1u);
    EXPECT_EQ(prompter.Asked()[0].Text, "报表已经保存成功！");
    EXPECT_FALSE(Doc().Modified());
    EXPECT_TRUE(Form->SavedOnce());

    kept = true;
    prompter.AnswerMessage(mrOk);
    Form->Action("SaveB")->trigger();
    ASSERT_EQ(prompter.Asked().size(), 2u);
    EXPECT_EQ(prompter.Asked()[1].Text, "报表已保留在本次运行中，但没有写入磁盘：程序退出后修改将丢失。");
    EXPECT_EQ(prompter.Asked()[1].Message.DlgType, mtWarning);
}

TEST_F(ReportDesigner, ClosingAsksAboutChangesAndAnswersWhetherItSaved)
{
    int saves = 0;
    Report.OnSaveReport = [&](TfrReport&) { return ++saves, true; };
    struct {
        const char* Why;
        bool Modify;
        int Answer; // 0: not asked
        bool SavedBefore;
        int Saves;
        int Result;
    } const cases[] = {
        {"unchanged, never saved: cancel, no question", false, 0, false, 0, QDialog::Rejected},
        {"changed, not saved on the question: cancel", true, mrNo, false, 0, QDialog::Rejected},
        {"changed, saved on the question: OK", true, mrYes, false, 1, QDialog::Accepted},
        {"saved earlier, then changed and not saved: OK", true, mrNo, true, 0, QDialog::Accepted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        saves = 0;
        TfrDesignerForm form(Report);
        form.show();
        TScriptedPrompter prompter;
        if (c.SavedBefore) {
            prompter.AnswerMessage(mrOk);
            form.Save();
        }
        if (c.Modify) {
            Click(form.PageView(), 330, 50);
            Key(form.PageView(), Qt::Key_Left);
        }
        if (c.Answer)
            prompter.AnswerMessage(c.Answer);
        form.Action(c.Modify ? "ExitB" : "N10")->trigger();
        EXPECT_EQ(prompter.Unused(), 0u);
        const std::size_t questions = c.Answer ? 1 : 0;
        ASSERT_EQ(prompter.Asked().size(), questions + (c.SavedBefore ? 1 : 0));
        if (c.Answer) {
            EXPECT_EQ(prompter.Asked().back().Text, "报表已经被修改，是否保存已修改的内容？");
        }
        EXPECT_EQ(saves, c.Saves + (c.SavedBefore ? 1 : 0));
        EXPECT_EQ(form.result(), c.Result);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(ReportDesigner, ReportSettingsDialogReadsAndWritesTheReport)
{
    Report.Template().PrintToDefault = false;
    Report.SetRotated(false);
    ScriptedDialogs dialogs;
    dialogs
        .Then([](QDialog& d) {
            auto& f = static_cast<TDocOptForm&>(d);
            EXPECT_EQ(d.windowTitle().toStdString(), "报表设置");
            EXPECT_TRUE(f.chk_LoadPrinter->isChecked());
            EXPECT_TRUE(f.chk_TwoPass->isChecked());
            EXPECT_FALSE(f.cb90Rotate->isChecked());
            EXPECT_EQ(f.edt_Printer->currentText().toStdString(), "Default printer");
            f.cb90Rotate->setChecked(true);
            f.chk_TwoPass->setChecked(false);
            f.CancelButton->click();
        })
        .Then([](QDialog& d) {
            auto& f = static_cast<TDocOptForm&>(d);
            f.cb90Rotate->setChecked(true);
            f.chk_LoadPrinter->setChecked(false);
            f.OkButton->click();
        });
    Form->Action("N_DocOptions")->trigger();
    EXPECT_FALSE(Report.Rotated()) << "cancelled";
    EXPECT_TRUE(Report.Template().DoublePass);
    EXPECT_FALSE(Doc().Modified());
    Form->Action("N_DocOptions")->trigger();
    EXPECT_EQ(dialogs.Run(), 2);
    EXPECT_TRUE(Report.Rotated());
    EXPECT_TRUE(Report.Template().PrintToDefault);
    EXPECT_TRUE(Doc().Modified());
}

TEST_F(ReportDesigner, TheWizardEntryIsHiddenAndMarksTheReportModifiedAfterABuild)
{
    QAction* wizard = Form->Action("N_Wizard");
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_FALSE(Form->Action("N_New")->isVisible());
    EXPECT_EQ(wizard->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));

    static int answer = 0;
    frSetAutoDesigner([](TfrReport& r) {
        r.Template().Pages[0].Bands.clear();
        return answer;
    });
    for (int a : {-1, 2, 1}) {
        answer = a;
        wizard->trigger();
        EXPECT_EQ(Doc().Modified(), a > 0) << a;
    }
    frSetAutoDesigner(nullptr);
    TScriptedPrompter prompter;
    wizard->trigger();
    EXPECT_EQ(prompter.Errors(), std::vector<std::string>{"This program has no report wizard"});
}

TEST_F(ReportDesigner, LooksLikeADesigner)
{
    Form->resize(1100, 760);
    Click(Page, 200, 180);
    Click(Page, 70, 180, Qt::ShiftModifier);
    report_tools::SaveForLooking(Form->grab().toImage(), "designer");
    const QImage page = Page->grab().toImage();
    // The selected price cell's bottom right handle is black, the page white.
    const QPoint handle = TfrDesignPage::ToWidget(252, 198);
    EXPECT_EQ(page.pixelColor(handle), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(TfrDesignPage::ToWidget(700, 1000)), QColor(Qt::white));
}
