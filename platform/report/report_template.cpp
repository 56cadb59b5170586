#include "platform/report/report_template.h"

#include <cmath>

int TenthsMmToPixels(int tenths) { return static_cast<int>(std::lround(tenths * 96.0 / 254.0)); }

int TfrPage::PixelWidth() const
{
    return TenthsMmToPixels(Orientation == TfrOrientation::poPortrait ? PaperWidth : PaperHeight);
}

int TfrPage::PixelHeight() const
{
    return TenthsMmToPixels(Orientation == TfrOrientation::poPortrait ? PaperHeight : PaperWidth);
}
