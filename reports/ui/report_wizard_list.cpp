#include "reports/ui/report_wizard_list.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "platform/report/report_engine.h"
#include "platform/ui/guarded_call.h"
#include "reports/report_wizard_layout.h"
#include "reports/ui/report_wizard_data_sets.h"
#include "reports/ui/report_wizard_fields.h"
#include "reports/ui/report_wizard_page.h"

TfrAutoDesigner1::TfrAutoDesigner1(TfrReport& Report, QWidget* Parent) : QDialog(Parent), FReport(Report)
{
    setObjectName(QStringLiteral("frAutoDesigner1"));
    setWindowTitle(QStringLiteral("普通列表"));
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    layout->addWidget(Pages, 1);

    Pages->addTab(NewWizardSourcePage(Pages, Report, "FDataSet", TWizardListKind::lkList, DataSets, Fields),
                  QStringLiteral("字段"));

    PageOptions = new TWizardPagePanel(Pages);
    Pages->addTab(PageOptions, QStringLiteral("页面"));
    if (!Report.Template().Pages.empty())
        PageOptions->ShowPage(Report.Template().Pages.front());
    Pages->setCurrentIndex(0);

    AddWizardButtons(this, layout, Button1, Button2);
    GuardedConnect(DataSets, &QComboBox::currentIndexChanged, this,
                   [this] { Fields->Fill(WizardFieldDataSet(FReport, DataSets)); });
    GuardedConnect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    GuardedConnect(Button2, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrAutoDesigner1::Button1Click()
{
    if (DataSets->currentIndex() < 0) {
        SayNoWizardDataSet();
        return;
    }
    BuildListReport(FReport.Template(), DataSets->currentText().toStdString(), Fields->Columns(),
                    PageOptions->Options());
    accept();
}
