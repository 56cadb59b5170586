#include "reports/ui/report_wizard_master_detail.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "platform/report/report_engine.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/prompter.h"
#include "reports/report_wizard_layout.h"
#include "reports/ui/report_wizard_data_sets.h"
#include "reports/ui/report_wizard_fields.h"
#include "reports/ui/report_wizard_page.h"

TfrAutoDesigner2::TfrAutoDesigner2(TfrReport& Report, QWidget* Parent) : QDialog(Parent), FReport(Report)
{
    setObjectName(QStringLiteral("frAutoDesigner2"));
    setWindowTitle(QStringLiteral("主从式列表"));
    resize(680, 520);
    auto* layout = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    layout->addWidget(Pages, 1);

    Pages->addTab(
        NewWizardSourcePage(Pages, Report, "FMasterDataSet", TWizardListKind::lkMaster, MasterDataSets, MasterFields),
        QStringLiteral("主表"));
    QWidget* detail =
        NewWizardSourcePage(Pages, Report, "FDetailDataSet", TWizardListKind::lkDetail, DetailDataSets, DetailFields);
    auto* rows = new QFormLayout;
    SE = new QSpinBox(detail);
    SE->setObjectName(QStringLiteral("SE"));
    SE->setRange(2, 10000);
    SE->setValue(10);
    SE2 = new QSpinBox(detail);
    SE2->setObjectName(QStringLiteral("SE2"));
    SE2->setRange(1, 10000);
    SE2->setValue(22);
    Chk_NewPage = new QCheckBox(QStringLiteral("强制换页"), detail);
    Chk_NewPage->setObjectName(QStringLiteral("Chk_NewPage"));
    Chk_NewPage->setChecked(true);
    rows->addRow(QStringLiteral("显示几行"), SE);
    rows->addRow(QStringLiteral("每行高度"), SE2);
    rows->addRow(QString(), Chk_NewPage);
    static_cast<QVBoxLayout*>(detail->layout())->addLayout(rows);
    Pages->addTab(detail, QStringLiteral("明细表"));

    PageOptions = new TWizardPagePanel(Pages);
    for (QCheckBox* c : {PageOptions->FFrame, PageOptions->FGrid, PageOptions->FPgNo, PageOptions->FDate})
        c->setChecked(true);
    Pages->addTab(PageOptions, QStringLiteral("页面"));
    if (!Report.Template().Pages.empty())
        PageOptions->ShowPage(Report.Template().Pages.front());
    Pages->setCurrentIndex(0);

    AddWizardButtons(this, layout, Button1, Button2);
    GuardedConnect(MasterDataSets, &QComboBox::currentIndexChanged, this,
                   [this] { Chosen(MasterDataSets, MasterFields, DetailDataSets, DetailFields); });
    GuardedConnect(DetailDataSets, &QComboBox::currentIndexChanged, this,
                   [this] { Chosen(DetailDataSets, DetailFields, MasterDataSets, MasterFields); });
    GuardedConnect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    GuardedConnect(Button2, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrAutoDesigner2::Chosen(QComboBox* Side, TWizardFieldList* SideFields, QComboBox* Other,
                              TWizardFieldList* OtherFields)
{
    if (FChoosing)
        return;
    FChoosing = true;
    const auto done = qScopeGuard([this] { FChoosing = false; });
    if (Side->currentIndex() >= 0 && Other->currentIndex() >= 0 && Side->currentText() == Other->currentText()) {
        Side->setCurrentIndex(-1);
        SideFields->Fill(nullptr);
        Prompter().AskMessage({.Msg = "主从表数据源不能相同!", .DlgType = mtError, .Buttons = {mbOK}});
        return;
    }
    SideFields->Fill(WizardFieldDataSet(FReport, Side));
    if (Side->currentIndex() < 0 || Other->currentIndex() >= 0)
        return;
    for (int i = 0; i < Other->count(); ++i)
        if (Other->itemText(i) != Side->currentText()) {
            Other->setCurrentIndex(i);
            OtherFields->Fill(WizardFieldDataSet(FReport, Other));
            return;
        }
}

void TfrAutoDesigner2::Button1Click()
{
    if (MasterDataSets->currentIndex() < 0 || DetailDataSets->currentIndex() < 0) {
        SayNoWizardDataSet();
        return;
    }
    TWizardDetailOptions detail;
    detail.Rows = SE->value();
    detail.RowHeight = SE2->value();
    detail.NewPage = Chk_NewPage->isChecked();
    BuildMasterDetailReport(FReport.Template(), MasterDataSets->currentText().toStdString(), MasterFields->Columns(),
                            DetailDataSets->currentText().toStdString(), DetailFields->Columns(),
                            PageOptions->Options(), detail);
    accept();
}
