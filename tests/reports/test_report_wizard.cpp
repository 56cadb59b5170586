// The report wizard's windows driven as a user would, each modal run
// answered by a script: the start dialog, the list and the master-detail
// wizards to a built report, their refusals, and the entry in the designer.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "platform/report/ui/report_designer.h"
#include "reports/report_owner.h"
#include "reports/ui/report_wizard_fields.h"
#include "reports/ui/report_wizard_list.h"
#include "reports/ui/report_wizard_master_detail.h"
#include "reports/ui/report_wizard_page.h"
#include "reports/ui/report_wizard_run.h"
#include "reports/ui/report_wizard_start.h"
#include "tests/report/designer_driver.h"
#include "tests/report/report_tools.h"
#include "tests/reports/report_test_owner.h"
#include "tests/support/scripted_prompter.h"

using namespace designer_driver;

namespace {

constexpr const char* NoDataSet = "没有选择报表的数据源!";
constexpr const char* SameDataSet = "主从表数据源不能相同!";
// Rows of the owner's data sets: PLU, PLUNAME, SLPRC, DAT.
enum { rowPlu, rowName, rowPrice, rowDate };

const TfrBand* BandOf(const TfrPage& page, TfrBandType type)
{
    for (const TfrBand& b : page.Bands)
        if (b.Type == type)
            return &b;
    return nullptr;
}

void SelectRow(TWizardFieldList* list, int row) { list->List()->setCurrentItem(list->List()->topLevelItem(row)); }

void ChooseStart(QDialog& d, int kind)
{
    auto& start = static_cast<TfrAutoDesigner&>(d);
    start.Kinds->setCurrentRow(kind);
    start.OkButton->click();
}

class ReportWizard : public ::testing::Test {
protected:
    ReportWizard() : Owner({"ads_Master", "ads_Detail", "ads_Other"}), Report(CreateOwnedReport(&Owner))
    {
        Report->Template().PrinterName = "Some printer";
        Report->Template().PrintToDefault = false;
    }
    TfrPage& FirstPage() { return Report->Template().Pages.at(0); }

    TTestReportOwner Owner;
    std::unique_ptr<TfrReport> Report;
    TScriptedPrompter Prompter;
    ScriptedDialogs Dialogs;
};

} // namespace

TEST_F(ReportWizard, StartDialogShowsTheChosenKind)
{
    TfrAutoDesigner start;
    start.show();
    EXPECT_EQ(start.windowTitle().toStdString(), "创建新的报表");
    EXPECT_EQ(start.Kind(), 0) << "the list report to begin with";
    EXPECT_EQ(start.KindBox->title().toStdString(), "普通列表");
    EXPECT_EQ(start.Description->text().toStdString(), "对单个数据源列表式排列的报表");
    EXPECT_FALSE(start.Picture->pixmap().isNull());
    const QImage list = start.Picture->pixmap().toImage();
    start.Kinds->setCurrentRow(1);
    EXPECT_EQ(start.KindBox->title().toStdString(), "主从式列表");
    EXPECT_EQ(start.Description->text().count(QLatin1Char('\n')), 2) << "three lines";
    EXPECT_NE(start.Picture->pixmap().toImage(), list);
    report_tools::SaveForLooking(start.grab().toImage(), "wizard-start");
    // No kind selected: OK waits for one.
    start.Kinds->clearSelection();
    EXPECT_EQ(start.Kind(), -1);
    EXPECT_FALSE(start.OkButton->isEnabled());
}

TEST_F(ReportWizard, ListWizardRefusesWithoutADataSetThenBuildsTheReport)
{
    Dialogs.Then([](QDialog& d) { ChooseStart(d, 0); }).Then([this](QDialog& d) {
        auto& w = static_cast<TfrAutoDesigner1&>(d);
        EXPECT_EQ(w.Pages->currentIndex(), 0);
        EXPECT_EQ(w.DataSets->count(), 3);
        EXPECT_EQ(w.PageOptions->FColMode->currentIndex(), cmEvenByWidth);
        EXPECT_FALSE(w.PageOptions->FFrame->isChecked()) << "the list wizard leaves them clear";
        EXPECT_FALSE(w.PageOptions->E1->isEnabled()) << "A4, not the custom paper";

        Prompter.AnswerMessage(mrOk);
        w.Button1->click();
        ASSERT_EQ(Prompter.Asked().size(), 1u);
        EXPECT_EQ(Prompter.Asked()[0].Text, NoDataSet);
        EXPECT_EQ(Prompter.Asked()[0].Message.DlgType, mtError);
        EXPECT_TRUE(w.isVisible()) << "the wizard stays open";

        w.DataSets->setCurrentIndex(1); // ads_Detail
        ASSERT_EQ(w.Fields->List()->topLevelItemCount(), 4);
        SelectRow(w.Fields, rowName);
        EXPECT_FALSE(w.Fields->Format->isEnabled()) << "a text has no format";
        EXPECT_FALSE(w.Fields->Function->isEnabled());
        SelectRow(w.Fields, rowDate);
        EXPECT_EQ(w.Fields->Format->count(), 8);
        EXPECT_FALSE(w.Fields->Function->isEnabled()) << "nor has a date";
        w.Fields->Check->setChecked(false);
        SelectRow(w.Fields, rowPrice);
        ASSERT_TRUE(w.Fields->Function->isEnabled());
        EXPECT_EQ(w.Fields->Format->itemText(2).toStdString(), "#.00");
        w.Fields->Format->setCurrentIndex(2);
        w.Fields->Function->setCurrentText(QStringLiteral("合计"));
        w.Fields->List()->MoveRow(rowPrice, rowPlu); // the price first
        w.PageOptions->FName->setText(QStringLiteral("商品清单"));
        w.PageOptions->FFrame->setChecked(true);
        w.Button1->click();
    });
    EXPECT_EQ(RunAutoDesigner(*Report), 1);
    EXPECT_EQ(Dialogs.Run(), 2);
    EXPECT_EQ(Report->Template().PrinterName, "Default printer") << "the printer reset";
    EXPECT_TRUE(Report->Template().PrintToDefault);
    EXPECT_TRUE(Report->Template().DoublePass);

    const TfrPage& page = FirstPage();
    const TfrBand* header = BandOf(page, TfrBandType::btColumnHeader);
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->Objects.size(), 3u) << "the date was not checked";
    EXPECT_EQ(header->Objects[0].Text, "SLPRC") << "moved to the front";
    const TfrBand* data = BandOf(page, TfrBandType::btMasterData);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->DataSetName, "ads_Detail");
    EXPECT_EQ(data->Objects[0].Text, "[ads_Detail.\"SLPRC\"]");
    EXPECT_EQ(data->Objects[0].FormatText, "#.00");
    const TfrBand* summary = BandOf(page, TfrBandType::btReportSummary);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Objects[0].Text, "[Sum(ads_Detail.\"SLPRC\")]");
    EXPECT_NE(BandOf(page, TfrBandType::btColumnFooter), nullptr) << "frame without grid: the closing line";
    EXPECT_EQ(page.Bands[0].Objects[0].Text, "商品清单");

    // Built from the owner's rows: 1.5 + 2.5 + 3.5.
    bool total = false;
    const TfrPreparedReport prepared = Report->PrepareReport();
    for (const TfrPreparedItem& i : prepared.Pages.at(0).Items)
        total |= i.Text == "7.50";
    EXPECT_TRUE(total);
}

TEST_F(ReportWizard, CancellingLeavesTheReportButTheResetPrinter)
{
    Report->Template().Pages.push_back({});
    Report->Template().Pages[0].Bands.push_back({});
    const std::vector<TfrBand> bands = FirstPage().Bands;
    Dialogs.Then([](QDialog& d) { static_cast<TfrAutoDesigner&>(d).CancelButton->click(); });
    EXPECT_EQ(RunAutoDesigner(*Report), -1);
    Dialogs.Then([](QDialog& d) { ChooseStart(d, 1); }).Then([](QDialog& d) {
        static_cast<TfrAutoDesigner2&>(d).Button2->click();
    });
    EXPECT_EQ(RunAutoDesigner(*Report), 2);
    EXPECT_EQ(FirstPage().Bands, bands);
    EXPECT_EQ(Report->Template().PrinterName, "Default printer");
    EXPECT_TRUE(Prompter.Asked().empty());
}

TEST_F(ReportWizard, AReportWithoutPagesGetsOneBeforeTheWizardAsks)
{
    ASSERT_TRUE(Report->Template().Pages.empty());
    Dialogs.Then([](QDialog& d) { static_cast<TfrAutoDesigner&>(d).CancelButton->click(); });
    RunAutoDesigner(*Report);
    EXPECT_EQ(Report->Template().Pages.size(), 1u);
}

TEST_F(ReportWizard, MasterAndDetailMustDifferAndBothBeChosen)
{
    Dialogs.Then([](QDialog& d) { ChooseStart(d, 1); }).Then([this](QDialog& d) {
        auto& w = static_cast<TfrAutoDesigner2&>(d);
        for (QCheckBox* c : {w.PageOptions->FFrame, w.PageOptions->FGrid, w.PageOptions->FPgNo, w.PageOptions->FDate})
            EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_EQ(w.SE->value(), 10);
        EXPECT_EQ(w.SE2->value(), 22);
        EXPECT_TRUE(w.Chk_NewPage->isChecked());

        // The detail first: the master takes the first other data set.
        w.DetailDataSets->setCurrentIndex(0); // ads_Master as the detail
        EXPECT_EQ(w.MasterDataSets->currentText().toStdString(), "ads_Detail");
        EXPECT_EQ(w.MasterFields->List()->topLevelItemCount(), 4);
        EXPECT_EQ(w.DetailFields->List()->topLevelItemCount(), 4);

        // The same on both sides: refused, and the choice cleared.
        Prompter.AnswerMessage(mrOk);
        w.DetailDataSets->setCurrentIndex(1);
        ASSERT_EQ(Prompter.Asked().size(), 1u);
        EXPECT_EQ(Prompter.Asked()[0].Text, SameDataSet);
        EXPECT_EQ(w.DetailDataSets->currentIndex(), -1);
        EXPECT_EQ(w.DetailFields->List()->topLevelItemCount(), 0);
        EXPECT_EQ(w.MasterDataSets->currentText().toStdString(), "ads_Detail") << "the other side stays";

        Prompter.AnswerMessage(mrOk);
        w.Button1->click();
        ASSERT_EQ(Prompter.Asked().size(), 2u);
        EXPECT_EQ(Prompter.Asked()[1].Text, NoDataSet);
        EXPECT_TRUE(w.isVisible());

        w.MasterDataSets->setCurrentIndex(0);
        w.DetailDataSets->setCurrentIndex(2); // ads_Other
        SelectRow(w.DetailFields, rowPrice);
        w.DetailFields->TableFunction->setCurrentText(QStringLiteral("合计"));
        EXPECT_TRUE(w.DetailFields->CheckP->isChecked()) << "a table total shows the mark";
        EXPECT_EQ(w.DetailFields->List()->currentItem()->text(5).toStdString(), "显示");
        SelectRow(w.DetailFields, rowPlu);
        w.DetailFields->TableFunction->setCurrentText(QStringLiteral("平均值"));
        w.DetailFields->CheckP->setChecked(false); // the hidden mark clears both
        EXPECT_EQ(w.DetailFields->List()->currentItem()->text(5).toStdString(), "");
        EXPECT_EQ(w.DetailFields->List()->currentItem()->text(6).toStdString(), "");
        w.DetailFields->Function->setCurrentText(QStringLiteral("合计")); // a page subtotal
        w.SE->setValue(3);
        w.Chk_NewPage->setChecked(false);
        report_tools::SaveForLooking(w.grab().toImage(), "wizard-master-detail");
        w.Button1->click();
    });
    EXPECT_EQ(RunAutoDesigner(*Report), 1);
    const TfrPage& page = FirstPage();
    const TfrBand* master = BandOf(page, TfrBandType::btMasterData);
    const TfrBand* detail = BandOf(page, TfrBandType::btDetailData);
    const TfrBand* footer = BandOf(page, TfrBandType::btDetailFooter);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(master->DataSetName, "ads_Master");
    EXPECT_EQ(detail->DataSetName, "ads_Other");
    EXPECT_EQ(detail->RowCount, 3);
    EXPECT_EQ(detail->RowHeight, 22);
    EXPECT_FALSE(detail->NewPageAfter);
    EXPECT_EQ(detail->DY, 4 * 22) << "three rows and the page subtotal";
    std::vector<std::string> totals;
    for (const TfrObject& o : footer->Objects)
        if (!o.Text.empty())
            totals.push_back(o.Text);
    EXPECT_EQ(totals, std::vector<std::string>{"[Sum(ads_Other.\"SLPRC\")]"}) << "the cleared average is gone";
}

TEST_F(ReportWizard, PageOptionsFollowThePageAndTheCustomPaper)
{
    Report->Template().Pages.push_back({});
    FirstPage().Orientation = TfrOrientation::poLandscape;
    FirstPage().PaperCode = frCustomPaper, FirstPage().PaperWidth = 1500, FirstPage().PaperHeight = 1000;
    TfrAutoDesigner1 w(*Report);
    w.show();
    TWizardPagePanel* p = w.PageOptions;
    EXPECT_TRUE(p->RB2->isChecked());
    EXPECT_EQ(p->FPaper->currentData().toInt(), frCustomPaper);
    EXPECT_TRUE(p->E1->isEnabled());
    EXPECT_EQ(p->E1->text().toStdString(), "150");
    p->FPaper->setCurrentIndex(p->FPaper->findData(9));
    EXPECT_FALSE(p->E1->isEnabled());
    EXPECT_FALSE(p->E2->isEnabled());
    p->FPaper->setCurrentIndex(p->FPaper->findData(frCustomPaper));
    p->E1->setText(QStringLiteral("120"));
    p->RB1->setChecked(true);
    w.DataSets->setCurrentIndex(0);
    w.Pages->setCurrentIndex(1);
    report_tools::SaveForLooking(w.grab().toImage(), "wizard-list-page");
    w.Button1->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(FirstPage().PaperCode, frCustomPaper);
    EXPECT_EQ(FirstPage().PaperWidth, 1200);
    EXPECT_EQ(FirstPage().Orientation, TfrOrientation::poPortrait);
}

TEST_F(ReportWizard, TheDesignersEntryRunsItAndShowsTheBuiltPage)
{
    frInstallReportWizard();
    TfrDesignerForm form(*Report);
    form.show();
    Dialogs.Then([](QDialog& d) { ChooseStart(d, 0); }).Then([](QDialog& d) {
        auto& w = static_cast<TfrAutoDesigner1&>(d);
        w.DataSets->setCurrentIndex(0);
        w.Pages->setCurrentIndex(0);
        report_tools::SaveForLooking(w.grab().toImage(), "wizard-list");
        w.Button1->click();
    });
    form.Action("N_Wizard")->trigger();
    frSetAutoDesigner(nullptr);
    EXPECT_TRUE(form.Document().Modified());
    EXPECT_EQ(BandOf(FirstPage(), TfrBandType::btMasterData)->DataSetName, "ads_Master");
    report_tools::SaveForLooking(form.grab().toImage(), "designer-after-wizard");
}
