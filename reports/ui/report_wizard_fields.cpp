#include "reports/ui/report_wizard_fields.h"

#include <QtGui/QDropEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "platform/db/dataset.h"
#include "platform/ui/guarded_call.h"

namespace {

enum TColumnIndex { ciLabel, ciWidth, ciFormat, ciFunction, ciField, ciShow, ciTable };
constexpr int KindRole = Qt::UserRole;
constexpr const char* ShowMark = "显示";

QStringList Functions() { return {QString(), QStringLiteral("合计"), QStringLiteral("平均值")}; }

TWizardFieldKind KindOf(const QTreeWidgetItem* item)
{
    return static_cast<TWizardFieldKind>(item->data(ciLabel, KindRole).toInt());
}

QString Named(const char* name, TWizardListKind kind)
{
    return QString::fromLatin1(name) + (kind == TWizardListKind::lkMaster ? QStringLiteral("M") : QString());
}

} // namespace

QStringList WizardFormats(TWizardFieldKind Kind)
{
    switch (Kind) {
    case TWizardFieldKind::wfDateTime:
        return {QStringLiteral("YYYY\"年\"MM\"月\"DD\"日\""), QStringLiteral("YYYY\"年\"M\"月\"D\"日\""),
                QStringLiteral("YYYY\"年\"M\"月\""),          QStringLiteral("M\"月\"D\"日\""),
                QStringLiteral("YY\"/\"MM\"/\"DD"),           QStringLiteral("YY\"/\"M\"/\"D"),
                QStringLiteral("YYYY\"/\"MM\"/\"DD"),         QStringLiteral("YYYY\"/\"M\"/\"D")};
    case TWizardFieldKind::wfNumber:
        return {QStringLiteral("###,###,##0.00"), QStringLiteral("###,###,###.##"), QStringLiteral("#.00")};
    case TWizardFieldKind::wfText: break;
    }
    return {};
}

void TWizardListView::MoveRow(int From, int To)
{
    if (From < 0 || To < 0 || From >= topLevelItemCount() || To >= topLevelItemCount() || From == To)
        return;
    QTreeWidgetItem* item = takeTopLevelItem(From);
    insertTopLevelItem(To, item);
    setCurrentItem(item);
}

void TWizardListView::dropEvent(QDropEvent* Event)
{
    // A row dropped on another takes its place; rows never nest.
    GuardedCall([&] {
        const QTreeWidgetItem* target = itemAt(Event->position().toPoint());
        const int to = target ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(target)) : topLevelItemCount() - 1;
        MoveRow(indexOfTopLevelItem(currentItem()), to);
    });
    Event->setDropAction(Qt::IgnoreAction);
    Event->accept();
}

TWizardFieldList::TWizardFieldList(TWizardListKind Kind, QWidget* Parent) : QWidget(Parent), FKind(Kind)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FList = new TWizardListView(this);
    FList->setObjectName(Kind == TWizardListKind::lkMaster ? QStringLiteral("ListView2") : QStringLiteral("ListView1"));
    QStringList headers = {QStringLiteral("字段"), QStringLiteral("宽度"), QStringLiteral("格式"),
                           QStringLiteral("函数"), QStringLiteral("字段名")};
    if (Kind == TWizardListKind::lkDetail)
        headers << QStringLiteral("显示") << QStringLiteral("表合计");
    FList->setHeaderLabels(headers);
    FList->setRootIsDecorated(false);
    FList->setDragDropMode(QAbstractItemView::InternalMove);
    layout->addWidget(FList, 1);

    auto* editors = new QGridLayout;
    Check = new QCheckBox(QStringLiteral("打印该字段"), this);
    Check->setObjectName(Named("isCheck", Kind));
    Width = new QSpinBox(this);
    Width->setObjectName(Named("FWidth", Kind));
    Width->setRange(1, 255);
    Format = new QComboBox(this);
    Format->setObjectName(Named("FFormat", Kind));
    Format->setEditable(true);
    editors->addWidget(Check, 0, 0);
    editors->addWidget(new QLabel(QStringLiteral("宽度"), this), 0, 1);
    editors->addWidget(Width, 0, 2);
    editors->addWidget(new QLabel(QStringLiteral("格式"), this), 0, 3);
    editors->addWidget(Format, 0, 4);
    if (Kind != TWizardListKind::lkMaster) {
        Function = new QComboBox(this);
        Function->setObjectName(QStringLiteral("FFunction"));
        Function->addItems(Functions());
        editors->addWidget(
            new QLabel(Kind == TWizardListKind::lkDetail ? QStringLiteral("页小计") : QStringLiteral("函数"), this), 1,
            1);
        editors->addWidget(Function, 1, 2);
        GuardedConnect(Function, &QComboBox::currentIndexChanged, this, [this] { Apply(); });
    }
    if (Kind == TWizardListKind::lkDetail) {
        TableFunction = new QComboBox(this);
        TableFunction->setObjectName(QStringLiteral("FFunctionP"));
        TableFunction->addItems(Functions());
        CheckP = new QCheckBox(this);
        CheckP->setObjectName(QStringLiteral("isCheckP"));
        CheckP->setVisible(false);
        editors->addWidget(new QLabel(QStringLiteral("表合计"), this), 1, 3);
        editors->addWidget(TableFunction, 1, 4);
        GuardedConnect(TableFunction, &QComboBox::currentIndexChanged, this, [this] {
            if (!FFilling)
                CheckP->setChecked(!TableFunction->currentText().isEmpty());
            Apply();
        });
        GuardedConnect(CheckP, &QCheckBox::toggled, this, [this](bool on) {
            if (FFilling)
                return;
            SetShowMark(on);
            if (!on)
                TableFunction->setCurrentIndex(0);
        });
    }
    editors->setColumnStretch(2, 1);
    editors->setColumnStretch(4, 2);
    layout->addLayout(editors);
    GuardedConnect(Check, &QCheckBox::toggled, this, [this] { Apply(); });
    GuardedConnect(Width, &QSpinBox::valueChanged, this, [this] { Apply(); });
    GuardedConnect(Format, &QComboBox::currentTextChanged, this, [this] { Apply(); });
    GuardedConnect(FList, &QTreeWidget::currentItemChanged, this, [this] { ShowRow(); });
    // A click on a row's check mark shows in the editor too.
    GuardedConnect(FList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (FFilling || item != FList->currentItem())
            return;
        FFilling = true;
        Check->setChecked(item->checkState(ciLabel) == Qt::Checked);
        FFilling = false;
    });
    ShowRow();
}

void TWizardFieldList::Fill(const TDataSet* DataSet)
{
    FFilling = true;
    FList->clear();
    if (DataSet) {
        for (const TWizardColumn& c : WizardColumns(*DataSet)) {
            QStringList texts = {QString::fromStdString(c.Label), QString::number(c.Width),
                                 QString::fromStdString(c.Format), QString(), QString::fromStdString(c.FieldName)};
            if (FKind == TWizardListKind::lkDetail)
                texts << QString() << QString();
            auto* item = new QTreeWidgetItem(FList, texts);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
            item->setCheckState(ciLabel, c.Visible ? Qt::Checked : Qt::Unchecked);
            item->setData(ciLabel, KindRole, static_cast<int>(c.Kind));
        }
    }
    FFilling = false;
    FList->setCurrentItem(FList->topLevelItem(0));
    ShowRow();
}

std::vector<TWizardColumn> TWizardFieldList::Columns() const
{
    std::vector<TWizardColumn> columns;
    for (int i = 0; i < FList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = FList->topLevelItem(i);
        TWizardColumn c;
        c.Visible = item->checkState(ciLabel) == Qt::Checked;
        c.Label = item->text(ciLabel).toStdString();
        c.Width = item->text(ciWidth).toInt();
        c.Format = item->text(ciFormat).toStdString();
        c.Function = item->text(ciFunction).toStdString();
        c.FieldName = item->text(ciField).toStdString();
        if (FKind == TWizardListKind::lkDetail && item->text(ciShow) == QString::fromUtf8(ShowMark))
            c.TableFunction = item->text(ciTable).toStdString();
        c.Kind = KindOf(item);
        columns.push_back(c);
    }
    return columns;
}

void TWizardFieldList::ShowRow()
{
    const QTreeWidgetItem* item = FList->currentItem();
    FFilling = true;
    const TWizardFieldKind kind = item ? KindOf(item) : TWizardFieldKind::wfText;
    for (QWidget* w : {static_cast<QWidget*>(Check), static_cast<QWidget*>(Width)})
        w->setEnabled(item != nullptr);
    Format->clear();
    Format->addItems(WizardFormats(kind));
    Format->setEnabled(item && kind != TWizardFieldKind::wfText);
    const bool number = item && kind == TWizardFieldKind::wfNumber;
    if (Function)
        Function->setEnabled(number);
    if (TableFunction)
        TableFunction->setEnabled(number);
    if (item) {
        Check->setChecked(item->checkState(ciLabel) == Qt::Checked);
        Width->setValue(item->text(ciWidth).toInt());
        Format->setEditText(item->text(ciFormat));
        if (Function)
            Function->setCurrentText(item->text(ciFunction));
        if (TableFunction) {
            TableFunction->setCurrentText(item->text(ciTable));
            CheckP->setChecked(item->text(ciShow) == QString::fromUtf8(ShowMark));
        }
    }
    FFilling = false;
}

void TWizardFieldList::Apply()
{
    QTreeWidgetItem* item = FList->currentItem();
    if (FFilling || !item)
        return;
    FFilling = true;
    item->setCheckState(ciLabel, Check->isChecked() ? Qt::Checked : Qt::Unchecked);
    item->setText(ciWidth, QString::number(Width->value()));
    const TWizardFieldKind kind = KindOf(item);
    item->setText(ciFormat, kind == TWizardFieldKind::wfText ? QString() : Format->currentText());
    if (Function)
        item->setText(ciFunction, kind == TWizardFieldKind::wfNumber ? Function->currentText() : QString());
    if (TableFunction)
        item->setText(ciTable, kind == TWizardFieldKind::wfNumber ? TableFunction->currentText() : QString());
    FFilling = false;
}

void TWizardFieldList::SetShowMark(bool Shown)
{
    QTreeWidgetItem* item = FList->currentItem();
    if (!item)
        return;
    FFilling = true;
    item->setText(ciShow, Shown ? QString::fromUtf8(ShowMark) : QString());
    if (!Shown)
        item->setText(ciTable, QString());
    FFilling = false;
}
