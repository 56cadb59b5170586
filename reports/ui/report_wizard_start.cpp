#include "reports/ui/report_wizard_start.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/report/ui/report_dialog_buttons.h"
#include "platform/ui/guarded_call.h"
#include "reports/ui/report_wizard_pictures.h"

namespace {

struct TKind {
    const char* Name;
    const char* Description;
    TWizardPicture Picture;
};
constexpr TKind WizardKinds[] = {
    {"普通列表", "对单个数据源列表式排列的报表", TWizardPicture::wpList},
    {"主从式列表", "    报表中有两个数据源，并且两\n个数据源依靠某一字段相互关联的\n主从式分组列表",
     TWizardPicture::wpMasterDetail},
};

} // namespace

TfrAutoDesigner::TfrAutoDesigner(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("frAutoDesigner"));
    setWindowTitle(QStringLiteral("创建新的报表"));
    resize(460, 280);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Kinds = new QListWidget(this);
    Kinds->setObjectName(QStringLiteral("ListBox1"));
    for (const TKind& k : WizardKinds)
        Kinds->addItem(QString::fromUtf8(k.Name));
    Kinds->setFixedWidth(120);
    top->addWidget(Kinds);
    KindBox = new QGroupBox(this);
    auto* box = new QVBoxLayout(KindBox);
    Picture = new QLabel(KindBox);
    Description = new QLabel(KindBox);
    // Room for the longest description, so that choosing it moves nothing.
    Description->setMinimumHeight(Description->fontMetrics().lineSpacing() * 3 + 4);
    box->addWidget(Picture, 0, Qt::AlignHCenter);
    box->addWidget(Description);
    box->addStretch(1);
    top->addWidget(KindBox, 1);
    layout->addLayout(top, 1);

    frAddDialogButtons(this, layout, OkButton, CancelButton);
    GuardedConnect(Kinds, &QListWidget::itemSelectionChanged, this, [this] { ShowKind(); });
    GuardedConnect(OkButton, &QPushButton::clicked, this, [this] {
        if (Kind() >= 0)
            accept();
    });
    GuardedConnect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
    Kinds->setCurrentRow(0);
    ShowKind();
}

int TfrAutoDesigner::Kind() const
{
    const QList<QListWidgetItem*> selected = Kinds->selectedItems();
    return selected.isEmpty() ? -1 : Kinds->row(selected.front());
}

void TfrAutoDesigner::ShowKind()
{
    const int kind = Kind();
    // With no kind selected there is nothing to build: OK waits for one.
    OkButton->setEnabled(kind >= 0);
    if (kind < 0) {
        KindBox->setTitle(QString());
        Picture->clear();
        Description->clear();
        return;
    }
    const TKind& k = WizardKinds[kind];
    KindBox->setTitle(QString::fromUtf8(k.Name));
    Picture->setPixmap(WizardPicture(k.Picture));
    Description->setText(QString::fromUtf8(k.Description));
}
