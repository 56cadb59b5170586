#include "platform/report/ui/report_dialog_buttons.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

void frAddDialogButtons(QDialog* Dialog, QBoxLayout* Layout, QPushButton*& Ok, QPushButton*& Cancel)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Ok = new QPushButton(QStringLiteral("确定"), Dialog);
    Ok->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("取消"), Dialog);
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);
    Layout->addLayout(buttons);
}
