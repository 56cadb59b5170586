#pragma once
// The list report wizard (TfrAutoDesigner1): one data set's fields as
// columns, and the page options; OK builds the report's first page.
#include <QtWidgets/QDialog>

class QComboBox;
class QPushButton;
class QTabWidget;
class TfrReport;
class TWizardFieldList;
class TWizardPagePanel;

class TfrAutoDesigner1 : public QDialog {
public:
    TfrAutoDesigner1(TfrReport& Report, QWidget* Parent = nullptr);

    // OK: builds and closes, or says what is missing and stays open.
    void Button1Click();

    QTabWidget* Pages = nullptr;
    QComboBox* DataSets = nullptr;
    TWizardFieldList* Fields = nullptr;
    TWizardPagePanel* PageOptions = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

private:
    TfrReport& FReport;
};
