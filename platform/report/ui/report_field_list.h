#pragma once
// The designer's field list: the report's band data sets, each with the
// fields of the field data set at its position, then the engine's special
// values. A double click (or Enter) hands the entry's reference, as text
// objects write it ([ads_PLU."QTY"], [DATE]), to OnInsert.
#include <QtWidgets/QTreeWidget>
#include <functional>

class TfrReport;

class TfrFieldList : public QTreeWidget {
public:
    TfrFieldList(TfrReport& Report, QWidget* Parent = nullptr);

    // The reference of an entry; empty for a data set's own line.
    static QString Reference(const QTreeWidgetItem* Item);
    std::function<void(const QString& Reference)> OnInsert;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Insert(QTreeWidgetItem* Item);
};
