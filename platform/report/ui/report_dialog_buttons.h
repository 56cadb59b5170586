#pragma once
// The report windows' OK ("确定", the default) and Cancel ("取消") buttons,
// at the right of one row.
class QBoxLayout;
class QDialog;
class QPushButton;

void frAddDialogButtons(QDialog* Dialog, QBoxLayout* Layout, QPushButton*& Ok, QPushButton*& Cancel);
