#pragma once
// Prepared pages: what preview, printing and PDF draw. Every text is final
// (expressions evaluated, formats applied); positions are report units
// (pixels at 96 per inch) from the page's top left corner.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/report_template.h"

struct TfrPreparedItem {
    TfrObjectType Type = TfrObjectType::otText;
    int X = 0, Y = 0, DX = 0, DY = 0;
    std::string Text;
    TfrFont Font;
    TfrHAlign HAlign = TfrHAlign::haLeft;
    TfrVAlign VAlign = TfrVAlign::vaTop;
    std::uint8_t FrameLines = 0;
    int FrameWidth = 1;
};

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
