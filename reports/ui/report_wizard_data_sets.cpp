#include "reports/ui/report_wizard_data_sets.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "platform/db/dataset.h"
#include "platform/report/report_engine.h"
#include "platform/report/ui/report_dialog_buttons.h"
#include "platform/ui/prompter.h"

QWidget* NewWizardSourcePage(QTabWidget* Tabs, TfrReport& Report, const char* ListName, TWizardListKind Kind,
                             QComboBox*& List, TWizardFieldList*& Fields)
{
    auto* page = new QWidget(Tabs);
    auto* layout = new QVBoxLayout(page);
    auto* source = new QHBoxLayout;
    List = new QComboBox(page);
    List->setObjectName(QString::fromLatin1(ListName));
    for (int i = 0; i < Report.BandDataSetCount(); ++i)
        List->addItem(Report.BandDataSets(i) ? QString::fromStdString(Report.BandDataSets(i)->Name()) : QString());
    List->setCurrentIndex(-1);
    source->addWidget(new QLabel(QStringLiteral("数据源"), page));
    source->addWidget(List, 1);
    layout->addLayout(source);
    Fields = new TWizardFieldList(Kind, page);
    layout->addWidget(Fields, 1);
    return page;
}

const TDataSet* WizardFieldDataSet(TfrReport& Report, const QComboBox* List)
{
    const int i = List->currentIndex();
    return i >= 0 && i < Report.FieldDataSetCount() ? Report.FieldDataSets(i) : nullptr;
}

void AddWizardButtons(QDialog* Dialog, QBoxLayout* Layout, QPushButton*& Ok, QPushButton*& Cancel)
{
    frAddDialogButtons(Dialog, Layout, Ok, Cancel);
    Ok->setObjectName(QStringLiteral("Button1"));
    Cancel->setObjectName(QStringLiteral("Button2"));
}

void SayNoWizardDataSet()
{
    Prompter().AskMessage({.Msg = "没有选择报表的数据源!", .DlgType = mtError, .Buttons = {mbOK}});
}
