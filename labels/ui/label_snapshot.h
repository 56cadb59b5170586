#pragma once
// What a label worker keeps of a label format when it is created, taken on
// the main thread; the worker never touches the label's controls.
#include <string>

class TQnPrintLabelComponent;

struct TLabelSnapshot {
    std::string Block;        // the block without texts
    int TextElementCount = 0; // the label's free text elements
};

TLabelSnapshot LabelSnapshotOf(const TQnPrintLabelComponent& Label);
