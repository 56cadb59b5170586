#include "platform/report/ui/report_design_inspector.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "platform/report/report_format.h"
#include "platform/report/ui/report_design_page.h"
#include "platform/ui/guarded_call.h"

namespace {

constexpr const char* CategoryNames[] = {"文本", "数字", "日期", "时间", "逻辑"};
constexpr const char* AlignNames[] = {"左对齐", "右对齐", "居中"}; // TfrHAlign order
constexpr const char* FrameNames[] = {"左", "上", "右", "下"};
constexpr std::uint8_t FrameBits[] = {frLeft, frTop, frRight, frBottom};
constexpr const char* NotAssigned = "(无)";

QSpinBox* SpinBox(QWidget* parent, const char* name, int min, int max)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    return s;
}

bool IsDataBand(TfrBandType t) { return t == TfrBandType::btMasterData || t == TfrBandType::btDetailData; }

} // namespace

TfrDesignInspector::TfrDesignInspector(TfrDesignDocument& Document, std::vector<std::string> DataSetNames,
                                       QWidget* Parent)
    : QWidget(Parent), FDocument(Document), FDataSetNames(std::move(DataSetNames))
{
    setObjectName(QStringLiteral("ObjectInspector"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildObjectEditors();
    BuildBandEditors();
    layout->addWidget(FObjectBox);
    layout->addWidget(FBandBox);
    layout->addStretch(1);
    Refresh();
}

void TfrDesignInspector::BuildObjectEditors()
{
    FObjectBox = new QGroupBox(QStringLiteral("对象"), this);
    auto* form = new QFormLayout(FObjectBox);
    FText = new QPlainTextEdit(FObjectBox);
    FText->setObjectName(QStringLiteral("MemoText"));
    FText->setFixedHeight(64);
    form->addRow(QStringLiteral("文本"), FText);
    GuardedConnect(FText, &QPlainTextEdit::textChanged, this, [this] { ApplyText(); });

    FX = SpinBox(FObjectBox, "EditX", -10000, 10000);
    FY = SpinBox(FObjectBox, "EditY", -10000, 10000);
    FDX = SpinBox(FObjectBox, "EditDX", 1, 10000);
    FDY = SpinBox(FObjectBox, "EditDY", 1, 10000);
    auto* place = new QHBoxLayout;
    for (QSpinBox* s : {FX, FY}) {
        place->addWidget(s);
        GuardedConnect(s, &QSpinBox::valueChanged, this, [this] { ApplyGeometry(); });
    }
    auto* size = new QHBoxLayout;
    for (QSpinBox* s : {FDX, FDY}) {
        size->addWidget(s);
        GuardedConnect(s, &QSpinBox::valueChanged, this, [this] { ApplyGeometry(); });
    }
    form->addRow(QStringLiteral("位置"), place);
    form->addRow(QStringLiteral("大小"), size);

    FAlign = new QComboBox(FObjectBox);
    FAlign->setObjectName(QStringLiteral("EditAlign"));
    for (const char* n : AlignNames)
        FAlign->addItem(QString::fromUtf8(n));
    form->addRow(QStringLiteral("对齐"), FAlign);
    GuardedConnect(FAlign, &QComboBox::currentIndexChanged, this, [this] { ApplyLook(); });

    auto* font = new QHBoxLayout;
    FFontSize = SpinBox(FObjectBox, "EditFontSize", 1, 200);
    FBold = new QCheckBox(QStringLiteral("粗体"), FObjectBox);
    FBold->setObjectName(QStringLiteral("EditBold"));
    font->addWidget(FFontSize);
    font->addWidget(FBold);
    form->addRow(QStringLiteral("字号"), font);
    GuardedConnect(FFontSize, &QSpinBox::valueChanged, this, [this] { ApplyLook(); });
    GuardedConnect(FBold, &QCheckBox::toggled, this, [this] { ApplyLook(); });

    auto* frame = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        FFrame[i] = new QCheckBox(QString::fromUtf8(FrameNames[i]), FObjectBox);
        FFrame[i]->setObjectName(QStringLiteral("EditFrame%1").arg(i));
        frame->addWidget(FFrame[i]);
        GuardedConnect(FFrame[i], &QCheckBox::toggled, this, [this] { ApplyLook(); });
    }
    form->addRow(QStringLiteral("边框"), frame);

    FCategory = new QComboBox(FObjectBox);
    FCategory->setObjectName(QStringLiteral("FormatCategory"));
    for (const char* n : CategoryNames)
        FCategory->addItem(QString::fromUtf8(n));
    FIndex = new QComboBox(FObjectBox);
    FIndex->setObjectName(QStringLiteral("FormatIndex"));
    FDecimals = SpinBox(FObjectBox, "FormatDecimals", 0, 10);
    FFormatText = new QLineEdit(FObjectBox);
    FFormatText->setObjectName(QStringLiteral("FormatText"));
    form->addRow(QStringLiteral("格式"), FCategory);
    form->addRow(QString(), FIndex);
    form->addRow(QStringLiteral("小数位"), FDecimals);
    form->addRow(QStringLiteral("格式文本"), FFormatText);
    GuardedConnect(FCategory, &QComboBox::currentIndexChanged, this, [this] {
        if (FFilling)
            return;
        FillFormatIndexes();
        ApplyFormat();
    });
    GuardedConnect(FIndex, &QComboBox::currentIndexChanged, this, [this] { ApplyFormat(); });
    GuardedConnect(FDecimals, &QSpinBox::valueChanged, this, [this] { ApplyFormat(); });
    GuardedConnect(FFormatText, &QLineEdit::textEdited, this, [this] { ApplyFormat(); });
}

void TfrDesignInspector::BuildBandEditors()
{
    FBandBox = new QGroupBox(QStringLiteral("栏"), this);
    auto* form = new QFormLayout(FBandBox);
    FBandType = new QLabel(FBandBox);
    form->addRow(QStringLiteral("类型"), FBandType);
    FBandDataSet = new QComboBox(FBandBox);
    FBandDataSet->setObjectName(QStringLiteral("BandDataSet"));
    FBandDataSet->addItem(QString::fromUtf8(NotAssigned));
    for (const std::string& n : FDataSetNames)
        FBandDataSet->addItem(QString::fromStdString(n));
    form->addRow(QStringLiteral("数据源"), FBandDataSet);
    FNewPage = new QCheckBox(QStringLiteral("强制换页"), FBandBox);
    FNewPage->setObjectName(QStringLiteral("BandNewPage"));
    form->addRow(QString(), FNewPage);
    // A detail band's fixed rows per master record.
    FRowCount = SpinBox(FBandBox, "BandRowCount", 0, 10000);
    FRowHeight = SpinBox(FBandBox, "BandRowHeight", 0, 10000);
    form->addRow(QStringLiteral("显示几行"), FRowCount);
    form->addRow(QStringLiteral("每行高度"), FRowHeight);
    GuardedConnect(FBandDataSet, &QComboBox::currentIndexChanged, this, [this] { ApplyBand(); });
    GuardedConnect(FNewPage, &QCheckBox::toggled, this, [this] { ApplyBand(); });
    GuardedConnect(FRowCount, &QSpinBox::valueChanged, this, [this] { ApplyBand(); });
    GuardedConnect(FRowHeight, &QSpinBox::valueChanged, this, [this] { ApplyBand(); });
}

void TfrDesignInspector::FillFormatIndexes()
{
    FIndex->clear();
    for (const std::string& n : frFormatNames(TfrFormatCategory(FCategory->currentIndex())))
        FIndex->addItem(QString::fromStdString(n));
    FIndex->setEnabled(FIndex->count() > 0);
}

void TfrDesignInspector::Refresh()
{
    FFilling = true;
    const TfrObject* o = FDocument.CurrentObject();
    FObjectBox->setVisible(o != nullptr);
    if (o) {
        const QString text = QString::fromStdString(o->Text);
        if (FText->toPlainText() != text) // keeps the cursor while typing
            FText->setPlainText(text);
        FText->setEnabled(o->Type != TfrObjectType::otLine);
        FX->setValue(o->X), FY->setValue(o->Y), FDX->setValue(o->DX), FDY->setValue(o->DY);
        FAlign->setCurrentIndex(int(o->HAlign));
        FFontSize->setValue(o->Font.Size);
        FBold->setChecked(o->Font.Bold);
        for (int i = 0; i < 4; ++i)
            FFrame[i]->setChecked(o->FrameLines & FrameBits[i]);
        FCategory->setCurrentIndex(int(frFormatCategory(o->Format)));
        FillFormatIndexes();
        FIndex->setCurrentIndex(frFormatIndex(o->Format));
        FDecimals->setValue(frFormatDecimals(o->Format));
        FFormatText->setText(QString::fromStdString(o->FormatText));
    }
    const TfrBand* b = FDocument.SelectedBand();
    FBandBox->setVisible(b != nullptr);
    if (b) {
        FBandType->setText(QString::fromUtf8(frBandTypeName(b->Type)));
        FBandDataSet->setEnabled(IsDataBand(b->Type));
        const int at = FBandDataSet->findText(QString::fromStdString(b->DataSetName), Qt::MatchFixedString);
        FBandDataSet->setCurrentIndex(b->DataSetName.empty() || at < 0 ? 0 : at);
        FNewPage->setChecked(b->NewPageAfter);
        const bool rows = b->Type == TfrBandType::btDetailData;
        FRowCount->setEnabled(rows);
        FRowHeight->setEnabled(rows);
        FRowCount->setValue(b->RowCount);
        FRowHeight->setValue(b->RowHeight);
    }
    FFilling = false;
}

void TfrDesignInspector::InsertText(const QString& Text)
{
    if (!FDocument.CurrentObject() || !FText->isEnabled())
        return;
    FText->insertPlainText(Text);
}

void TfrDesignInspector::ApplyText()
{
    if (FFilling)
        return;
    const std::string text = FText->toPlainText().toStdString();
    FDocument.ChangeCurrent([&](TfrObject& o) { o.Text = text; });
}

void TfrDesignInspector::ApplyGeometry()
{
    if (FFilling)
        return;
    FDocument.ChangeCurrent(
        [&](TfrObject& o) { o.X = FX->value(), o.Y = FY->value(), o.DX = FDX->value(), o.DY = FDY->value(); });
}

void TfrDesignInspector::ApplyLook()
{
    if (FFilling)
        return;
    FDocument.ChangeCurrent([&](TfrObject& o) {
        o.HAlign = TfrHAlign(FAlign->currentIndex());
        o.Font.Size = FFontSize->value();
        o.Font.Bold = FBold->isChecked();
        o.FrameLines = 0;
        for (int i = 0; i < 4; ++i)
            if (FFrame[i]->isChecked())
                o.FrameLines |= FrameBits[i];
    });
}

void TfrDesignInspector::ApplyFormat()
{
    if (FFilling)
        return;
    FDocument.ChangeCurrent([&](TfrObject& o) {
        const int index = std::max(0, FIndex->currentIndex());
        o.Format = frFormatWord(TfrFormatCategory(FCategory->currentIndex()), index, FDecimals->value(),
                                frFormatSeparator(o.Format) ? frFormatSeparator(o.Format) : '.');
        o.FormatText = FFormatText->text().toStdString();
    });
}

void TfrDesignInspector::ApplyBand()
{
    if (FFilling)
        return;
    FDocument.ChangeSelectedBand([&](TfrBand& b) {
        b.DataSetName = FBandDataSet->currentIndex() <= 0 ? std::string() : FBandDataSet->currentText().toStdString();
        b.NewPageAfter = FNewPage->isChecked();
        if (b.Type == TfrBandType::btDetailData)
            b.RowCount = FRowCount->value(), b.RowHeight = FRowHeight->value();
    });
}
