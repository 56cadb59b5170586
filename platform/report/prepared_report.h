#pragma once
// Prepared pages: what preview, printing and PDF draw. Every text is final
// (expressions evaluated, formats applied); positions are report units
// (pixels at 96 per inch) from the page's top left corner.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/report_template.h"

// A template object placed on its page, its text final: expressions
// evaluated and formats applied (Format is 0 and FormatText empty).
using TfrPreparedItem = TfrObject;

struct TfrPreparedPage {
    // The paper in tenths of a millimetre, oriented, and in report units.
    int PaperWidth = 2100, PaperHeight = 2970;
    int Width = 0, Height = 0;
    TfrOrientation Orientation = TfrOrientation::poPortrait;
    std::vector<TfrPreparedItem> Items;
};

struct TfrPreparedReport {
    std::vector<TfrPreparedPage> Pages;
    // Printing turns every page by 90 degrees clockwise.
    bool Rotated = false;
};
