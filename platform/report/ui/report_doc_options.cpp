#include "platform/report/ui/report_doc_options.h"

#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/report/report_engine.h"
#include "platform/report/ui/report_dialog_buttons.h"
#include "platform/ui/guarded_call.h"

QStringList frPrinterNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.append(QString::fromLatin1(frDefaultPrinterName));
    return names;
}

TDocOptForm::TDocOptForm(TfrReport& Report, QWidget* Parent) : QDialog(Parent), FReport(Report)
{
    setObjectName(QStringLiteral("DocOptForm"));
    setWindowTitle(QStringLiteral("报表设置"));
    auto* layout = new QVBoxLayout(this);

    auto* printer = new QGroupBox(QStringLiteral("打印机"), this);
    auto* printerLayout = new QVBoxLayout(printer);
    edt_Printer = new QComboBox(printer);
    edt_Printer->setObjectName(QStringLiteral("edt_Printer"));
    edt_Printer->addItems(frPrinterNames());
    const int at = edt_Printer->findText(QString::fromStdString(Report.Template().PrinterName));
    edt_Printer->setCurrentIndex(at >= 0 ? at : edt_Printer->count() - 1);
    chk_LoadPrinter = new QCheckBox(QStringLiteral("报表装载时选择打印机"), printer);
    chk_LoadPrinter->setObjectName(QStringLiteral("chk_LoadPrinter"));
    chk_LoadPrinter->setChecked(!Report.Template().PrintToDefault);
    printerLayout->addWidget(edt_Printer);
    printerLayout->addWidget(chk_LoadPrinter);
    layout->addWidget(printer);

    auto* other = new QGroupBox(QStringLiteral("其它"), this);
    auto* otherLayout = new QVBoxLayout(other);
    chk_TwoPass = new QCheckBox(QStringLiteral("Two-pass report"), other);
    chk_TwoPass->setObjectName(QStringLiteral("chk_TwoPass"));
    chk_TwoPass->setChecked(Report.Template().DoublePass);
    cb90Rotate = new QCheckBox(QStringLiteral("顺时针90度打印"), other);
    cb90Rotate->setObjectName(QStringLiteral("cb90Rotate"));
    cb90Rotate->setChecked(Report.Rotated());
    otherLayout->addWidget(chk_TwoPass);
    otherLayout->addWidget(cb90Rotate);
    layout->addWidget(other);

    frAddDialogButtons(this, layout, OkButton, CancelButton);
    GuardedConnect(OkButton, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    GuardedConnect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

void TDocOptForm::Apply()
{
    TfrReportTemplate& t = FReport.Template();
    t.PrintToDefault = !chk_LoadPrinter->isChecked();
    t.DoublePass = chk_TwoPass->isChecked();
    FReport.SetRotated(cb90Rotate->isChecked());
    t.PrinterName = edt_Printer->currentText().toStdString();
}
