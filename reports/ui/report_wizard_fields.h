#pragma once
// A wizard's field list with its editors: one row per field of the chosen
// data set (check mark = printed; the label; width in characters; format;
// function; field name; in a detail list also the show mark and the
// table-total function), the editors under it changing the selected row.
// Dragging a row onto another moves it there: columns keep list order.
#include <QtWidgets/QTreeWidget>
#include <vector>

#include "reports/report_wizard_layout.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class TDataSet;

// The list report's list, the master list or the detail list of the
// master-detail report.
enum class TWizardListKind { lkList, lkMaster, lkDetail };

class TWizardListView : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // Row From to the place of row To.
    void MoveRow(int From, int To);

protected:
    void dropEvent(QDropEvent* Event) override;
};

class TWizardFieldList : public QWidget {
public:
    TWizardFieldList(TWizardListKind Kind, QWidget* Parent = nullptr);

    // The rows of DataSet's fields; none for nullptr.
    void Fill(const TDataSet* DataSet);
    // The rows in list order, as the layouts take them.
    std::vector<TWizardColumn> Columns() const;
    TWizardListView* List() const { return FList; }

    // The editors, by their names in the window (isCheck, FWidth, FFormat,
    // FFunction; isCheckM, FWidthM, FFormatM; FFunctionP, isCheckP).
    QCheckBox* Check = nullptr;
    QSpinBox* Width = nullptr;
    QComboBox* Format = nullptr;
    QComboBox* Function = nullptr;
    QComboBox* TableFunction = nullptr;
    QCheckBox* CheckP = nullptr;

private:
    void ShowRow();
    void Apply();
    void SetShowMark(bool Shown);

    TWizardListKind FKind;
    TWizardListView* FList = nullptr;
    bool FFilling = false;
};

// The format choices of a field kind (none for text).
QStringList WizardFormats(TWizardFieldKind Kind);
