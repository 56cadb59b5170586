#pragma once
// The page options both wizards share: title, paper (a custom size in
// millimetres), orientation, frame and grid, the column width mode, page
// numbers and the print date.
#include <QtWidgets/QWidget>

#include "reports/report_wizard_layout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct TfrPage;

class TWizardPagePanel : public QWidget {
public:
    explicit TWizardPagePanel(QWidget* Parent = nullptr);

    // The page's paper and orientation, the third width mode.
    void ShowPage(const TfrPage& Page);
    TWizardPageOptions Options() const;

    QLineEdit* FName = nullptr;
    QComboBox* FPaper = nullptr;
    QLineEdit *E1 = nullptr, *E2 = nullptr;
    QRadioButton *RB1 = nullptr, *RB2 = nullptr;
    QCheckBox *FFrame = nullptr, *FGrid = nullptr;
    QComboBox* FColMode = nullptr;
    QCheckBox *FPgNo = nullptr, *FDate = nullptr;

private:
    void PaperChanged();
    QLabel *FWidthLabel = nullptr, *FHeightLabel = nullptr, *FOrientationPicture = nullptr;
};
