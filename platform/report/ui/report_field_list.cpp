#include "platform/report/ui/report_field_list.h"

#include <QtGui/QKeyEvent>

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/report/report_engine.h"
#include "platform/ui/guarded_call.h"

namespace {

constexpr int ReferenceRole = Qt::UserRole;

} // namespace

TfrFieldList::TfrFieldList(TfrReport& Report, QWidget* Parent) : QTreeWidget(Parent)
{
    setObjectName(QStringLiteral("FieldList"));
    setHeaderLabel(QStringLiteral("字段"));
    for (int i = 0; i < Report.BandDataSetCount(); ++i) {
        const TDataSet* band = Report.BandDataSets(i);
        if (!band)
            continue;
        const QString name = QString::fromStdString(band->Name());
        auto* top = new QTreeWidgetItem(this, {name});
        const TDataSet* fields = i < Report.FieldDataSetCount() ? Report.FieldDataSets(i) : nullptr;
        if (!fields)
            continue;
        for (int f = 0; f < fields->FieldCount(); ++f) {
            const QString field = QString::fromStdString(fields->Fields()[f].FieldName());
            auto* item = new QTreeWidgetItem(top, {field});
            item->setData(0, ReferenceRole, QStringLiteral("[%1.\"%2\"]").arg(name, field));
        }
    }
    auto* special = new QTreeWidgetItem(this, {QStringLiteral("特殊变量")});
    for (const std::string& v : frSpecialVariableNames()) {
        if (v.empty())
            continue;
        const QString name = QString::fromStdString(v);
        auto* item = new QTreeWidgetItem(special, {name});
        item->setData(0, ReferenceRole, QStringLiteral("[%1]").arg(name));
    }
    expandAll();
    GuardedConnect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { Insert(item); });
}

QString TfrFieldList::Reference(const QTreeWidgetItem* Item)
{
    return Item ? Item->data(0, ReferenceRole).toString() : QString();
}

void TfrFieldList::Insert(QTreeWidgetItem* Item)
{
    const QString reference = Reference(Item);
    if (!reference.isEmpty() && OnInsert)
        OnInsert(reference);
}

void TfrFieldList::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        GuardedCall([&] { Insert(currentItem()); });
        Event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(Event);
}
