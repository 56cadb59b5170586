// Label formats for the worker tests, made in a unit of their own: the
// worker tests do not include the label's control headers.
#include "labels/label_format.h"

TQnPrintLabelComponent* NewTestLabel(int labelNo, int pluX)
{
    auto* label = new TQnPrintLabelComponent;
    label->SetLabelNo(labelNo);
    label->GetElement(1)->SetXCoord(static_cast<std::uint8_t>(pluX));
    return label;
}

void FreeTestLabel(TQnPrintLabelComponent* label) { delete label; }
