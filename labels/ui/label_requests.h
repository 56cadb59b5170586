#pragma once
// What the label designer asks the main window for: it never talks to a
// scale itself. Each request returns when the main window has handled it
// and raises what went wrong.
#include <string>

class TMemoryStream;
class TQnPrintLabelComponent;

class TLabelRequests {
public:
    virtual ~TLabelRequests() = default;
    // Sends the label to the scales the user chooses, with the shop name
    // and texts when asked. What is sent is taken from the label before the
    // call returns: the caller may change or free it afterwards.
    virtual void DownloadLabel(TQnPrintLabelComponent& Label, bool WithShopTexts) = 0;
    // Reads label LabelNo from a scale the user names into Stream (the
    // 518-byte block, positioned at its start); with WithShopTexts also
    // that scale's shop names and texts into the configuration.
    virtual void RecvLabel(TMemoryStream& Stream, int LabelNo, bool WithShopTexts) = 0;
};
