#pragma once
// The object inspector: the current object's text, place and size,
// alignment, font, frame lines and display format; for a band selected
// alone its kind and the data set that drives it. Every change goes to the
// report at once.
#include <QtWidgets/QWidget>
#include <string>
#include <vector>

#include "platform/report/ui/report_design_document.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

class TfrDesignInspector : public QWidget {
public:
    // DataSetNames: the band data sets a data band may read.
    TfrDesignInspector(TfrDesignDocument& Document, std::vector<std::string> DataSetNames, QWidget* Parent = nullptr);

    // Shows the current selection again (after the document changed).
    void Refresh();
    // Puts Text into the current object's text at the editor's cursor.
    void InsertText(const QString& Text);

private:
    void BuildObjectEditors();
    void BuildBandEditors();
    void FillFormatIndexes();
    void ApplyText();
    void ApplyGeometry();
    void ApplyLook();
    void ApplyFormat();
    void ApplyBand();

    TfrDesignDocument& FDocument;
    std::vector<std::string> FDataSetNames;
    bool FFilling = false;
    QGroupBox* FObjectBox = nullptr;
    QPlainTextEdit* FText = nullptr;
    QSpinBox *FX = nullptr, *FY = nullptr, *FDX = nullptr, *FDY = nullptr;
    QComboBox* FAlign = nullptr;
    QSpinBox* FFontSize = nullptr;
    QCheckBox* FBold = nullptr;
    QCheckBox* FFrame[4] = {};
    QComboBox* FCategory = nullptr;
    QComboBox* FIndex = nullptr;
    QSpinBox* FDecimals = nullptr;
    QLineEdit* FFormatText = nullptr;
    QGroupBox* FBandBox = nullptr;
    QLabel* FBandType = nullptr;
    QComboBox* FBandDataSet = nullptr;
    QCheckBox* FNewPage = nullptr;
    QSpinBox* FRowCount = nullptr;
    QSpinBox* FRowHeight = nullptr;
};
