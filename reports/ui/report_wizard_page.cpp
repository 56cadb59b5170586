#include "reports/ui/report_wizard_page.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/report/report_template.h"
#include "platform/ui/guarded_call.h"
#include "reports/ui/report_wizard_pictures.h"

namespace {

template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TWizardPagePanel::TWizardPagePanel(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QGridLayout(this);
    FName = Named(new QLineEdit(this), "FName");
    layout->addWidget(new QLabel(QStringLiteral("报表标题"), this), 0, 0);
    layout->addWidget(FName, 0, 1, 1, 3);

    auto* paper = new QGroupBox(QStringLiteral("纸张"), this);
    auto* paperLayout = new QGridLayout(paper);
    FPaper = Named(new QComboBox(paper), "FPaper");
    for (const TWizardPaper& p : WizardPapers())
        FPaper->addItem(QString::fromUtf8(p.Name), p.Code);
    E1 = Named(new QLineEdit(paper), "E1");
    E2 = Named(new QLineEdit(paper), "E2");
    FWidthLabel = new QLabel(QStringLiteral("宽度(毫米)"), paper);
    FHeightLabel = new QLabel(QStringLiteral("高度(毫米)"), paper);
    paperLayout->addWidget(FPaper, 0, 0, 1, 2);
    paperLayout->addWidget(FWidthLabel, 1, 0);
    paperLayout->addWidget(E1, 1, 1);
    paperLayout->addWidget(FHeightLabel, 2, 0);
    paperLayout->addWidget(E2, 2, 1);
    layout->addWidget(paper, 1, 0, 1, 2);
    GuardedConnect(FPaper, &QComboBox::currentIndexChanged, this, [this] { PaperChanged(); });

    auto* orientation = new QGroupBox(QStringLiteral("方向"), this);
    auto* orientationLayout = new QGridLayout(orientation);
    RB1 = Named(new QRadioButton(QStringLiteral("纵向"), orientation), "RB1");
    RB2 = Named(new QRadioButton(QStringLiteral("横向"), orientation), "RB2");
    FOrientationPicture = new QLabel(orientation);
    orientationLayout->addWidget(RB1, 0, 0);
    orientationLayout->addWidget(RB2, 1, 0);
    orientationLayout->addWidget(FOrientationPicture, 0, 1, 2, 1);
    layout->addWidget(orientation, 1, 2, 1, 2);
    GuardedConnect(RB1, &QRadioButton::toggled, this, [this] {
        FOrientationPicture->setPixmap(
            WizardPicture(RB1->isChecked() ? TWizardPicture::wpPortrait : TWizardPicture::wpLandscape));
    });

    auto* other = new QGroupBox(QStringLiteral("选项"), this);
    auto* otherLayout = new QGridLayout(other);
    FFrame = Named(new QCheckBox(QStringLiteral("使用边框"), other), "FFrame");
    FGrid = Named(new QCheckBox(QStringLiteral("使用网格"), other), "FGrid");
    FPgNo = Named(new QCheckBox(QStringLiteral("使用页码"), other), "FPgNo");
    FDate = Named(new QCheckBox(QStringLiteral("打印日期"), other), "FDate");
    FColMode = Named(new QComboBox(other), "FColMode");
    FColMode->addItems(
        {QStringLiteral("按字段宽度排列"), QStringLiteral("平均分布各列"), QStringLiteral("按字段宽度平均分布各列")});
    otherLayout->addWidget(FFrame, 0, 0);
    otherLayout->addWidget(FGrid, 0, 1);
    otherLayout->addWidget(FPgNo, 1, 0);
    otherLayout->addWidget(FDate, 1, 1);
    otherLayout->addWidget(new QLabel(QStringLiteral("列宽"), other), 2, 0);
    otherLayout->addWidget(FColMode, 2, 1);
    layout->addWidget(other, 2, 0, 1, 4);
    layout->setRowStretch(3, 1);
    RB1->setChecked(true);
    FColMode->setCurrentIndex(cmEvenByWidth);
    PaperChanged();
}

void TWizardPagePanel::ShowPage(const TfrPage& Page)
{
    const int at = FPaper->findData(Page.PaperCode);
    FPaper->setCurrentIndex(at >= 0 ? at : FPaper->findData(9));
    if (Page.PaperCode == frCustomPaper) {
        E1->setText(QString::number(Page.PaperWidth / 10));
        E2->setText(QString::number(Page.PaperHeight / 10));
    }
    (Page.Orientation == TfrOrientation::poPortrait ? RB1 : RB2)->setChecked(true);
    FColMode->setCurrentIndex(cmEvenByWidth);
    PaperChanged();
}

void TWizardPagePanel::PaperChanged()
{
    const bool custom = FPaper->currentData().toInt() == frCustomPaper;
    for (QWidget* w : {static_cast<QWidget*>(E1), static_cast<QWidget*>(E2), static_cast<QWidget*>(FWidthLabel),
                       static_cast<QWidget*>(FHeightLabel)})
        w->setEnabled(custom);
}

TWizardPageOptions TWizardPagePanel::Options() const
{
    TWizardPageOptions o;
    o.Title = FName->text().toStdString();
    o.PaperCode = FPaper->currentData().toInt();
    o.CustomWidth = E1->text().toStdString();
    o.CustomHeight = E2->text().toStdString();
    o.Orientation = RB1->isChecked() ? TfrOrientation::poPortrait : TfrOrientation::poLandscape;
    o.Frame = FFrame->isChecked();
    o.Grid = FGrid->isChecked();
    o.ColumnMode = FColMode->currentIndex();
    o.PageNumbers = FPgNo->isChecked();
    o.PrintDate = FDate->isChecked();
    return o;
}
