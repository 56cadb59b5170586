#pragma once
// The wizard's start dialog ("创建新的报表"): the two kinds of report, the
// selected one's picture, name and description.
#include <QtWidgets/QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class TfrAutoDesigner : public QDialog {
public:
    explicit TfrAutoDesigner(QWidget* Parent = nullptr);

    // 0 the list report, 1 the master-detail report, -1 none.
    int Kind() const;
    QListWidget* Kinds = nullptr;
    QGroupBox* KindBox = nullptr;
    QLabel* Picture = nullptr;
    QLabel* Description = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void ShowKind();
};
