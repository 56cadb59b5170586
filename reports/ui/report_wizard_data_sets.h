#pragma once
// What both wizards share: a page with the list of the report's band data
// sets (each standing for the field data set at its position) above a
// field list, the OK and Cancel buttons, and the message for a missing
// data set.
#include <QtWidgets/QComboBox>

#include "reports/ui/report_wizard_fields.h"

class QBoxLayout;
class QDialog;
class QPushButton;
class QTabWidget;
class TDataSet;
class TfrReport;

// The page: List holds the band data sets' names, none chosen.
QWidget* NewWizardSourcePage(QTabWidget* Tabs, TfrReport& Report, const char* ListName, TWizardListKind Kind,
                             QComboBox*& List, TWizardFieldList*& Fields);
// The field data set of the list's choice; nullptr when none is chosen.
const TDataSet* WizardFieldDataSet(TfrReport& Report, const QComboBox* List);
// "确定" (Button1) and "取消" (Button2) at the right.
void AddWizardButtons(QDialog* Dialog, QBoxLayout* Layout, QPushButton*& Ok, QPushButton*& Cancel);
void SayNoWizardDataSet();
