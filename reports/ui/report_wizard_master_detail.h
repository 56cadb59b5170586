#pragma once
// The master-detail report wizard (TfrAutoDesigner2): the master data
// set's fields in the page header, the detail data set's as a list of
// fixed rows under each master record, and the page options. Master and
// detail must be different data sets.
#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TfrReport;
class TWizardFieldList;
class TWizardPagePanel;

class TfrAutoDesigner2 : public QDialog {
public:
    TfrAutoDesigner2(TfrReport& Report, QWidget* Parent = nullptr);

    void Button1Click();

    QTabWidget* Pages = nullptr;
    QComboBox* MasterDataSets = nullptr;
    QComboBox* DetailDataSets = nullptr;
    TWizardFieldList* MasterFields = nullptr;
    TWizardFieldList* DetailFields = nullptr;
    QSpinBox* SE = nullptr;  // rows per master record
    QSpinBox* SE2 = nullptr; // row height
    QCheckBox* Chk_NewPage = nullptr;
    TWizardPagePanel* PageOptions = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

private:
    void Chosen(QComboBox* Side, TWizardFieldList* SideFields, QComboBox* Other, TWizardFieldList* OtherFields);

    TfrReport& FReport;
    bool FChoosing = false;
};
