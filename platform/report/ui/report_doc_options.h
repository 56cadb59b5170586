#pragma once
// The report settings dialog ("报表设置"): the printer, whether to choose
// it when the report is loaded, two passes, and printing turned by 90
// degrees clockwise.
#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class TfrReport;

class TDocOptForm : public QDialog {
public:
    TDocOptForm(TfrReport& Report, QWidget* Parent = nullptr);

    // The settings into the report (what OK does before the dialog closes).
    void Apply();

    QComboBox* edt_Printer = nullptr;
    QCheckBox* chk_LoadPrinter = nullptr;
    QCheckBox* chk_TwoPass = nullptr;
    QCheckBox* cb90Rotate = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    TfrReport& FReport;
};

// The printers the report may name: the installed ones, then the system's
// default ("Default printer").
QStringList frPrinterNames();
constexpr const char* frDefaultPrinterName = "Default printer";
