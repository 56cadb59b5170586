#include "labels/label_geometry.h"

#include <cmath>

#include "core/config_types.h"
#include "platform/rtl/sys_utils.h"

namespace {

// Nearest whole number, an exact half to the even neighbour.
int RoundHalfEven(int numerator, int denominator)
{
    return static_cast<int>(std::nearbyint(static_cast<double>(numerator) / denominator));
}

} // namespace

std::string FontSizeName(std::uint8_t fontData)
{
    return fontData < TFontSizeDisplayNames.size() ? std::string(TFontSizeDisplayNames[fontData]) : "";
}

void ParseFontSize(std::uint8_t fontData, int& width, int& height)
{
    width = 12;
    height = 12;
    const std::string name = FontSizeName(fontData);
    const auto open = name.find('(');
    const auto star = name.find('*');
    if (open == std::string::npos || star == std::string::npos || star <= open + 1)
        return;
    const auto close = name.find(')', star);
    width = StrToIntDef(name.substr(open + 1, star - open - 1), 0);
    height = StrToIntDef(name.substr(star + 1, close == std::string::npos ? std::string::npos : close - star - 1), 0);
}

TRect MMToPixel(const TRect& mm, int panelHeight, int scale)
{
    return Rect(mm.Left * scale, panelHeight - (mm.Bottom + LabelMarginMM) * scale, mm.Right * scale,
                panelHeight - (mm.Top + LabelMarginMM) * scale);
}

TRect PixelToMM(const TRect& pixels, int panelHeight, int scale)
{
    return Rect(RoundHalfEven(pixels.Left, scale), RoundHalfEven(panelHeight - pixels.Bottom, scale) - LabelMarginMM,
                RoundHalfEven(pixels.Right, scale), RoundHalfEven(panelHeight - pixels.Top, scale) - LabelMarginMM);
}

TRect ClampLabelRect(TRect r, int w, int h)
{
    if (r.Width() > w)
        r.Right = r.Left + w;
    if (r.Left < 0)
        OffsetRect(r, -r.Left, 0);
    if (r.Right > w)
        OffsetRect(r, w - r.Right, 0);
    if (r.Top < 0)
        OffsetRect(r, 0, -r.Top);
    if (r.Height() > h)
        r.Bottom = r.Top + h;
    if (r.Bottom > h)
        OffsetRect(r, 0, h - r.Bottom);
    return r;
}
