#include "labels/barcode_layout.h"

#include <algorithm>

namespace {

bool IsEanOrUpc(TXBarType type) { return type >= btEAN_13 && type <= btUPC_E; }

} // namespace

bool IsGuardBarModule(TXBarType type, int i, int count)
{
    return i <= 4 || i >= count - 2 || (count == 95 && i >= 47 && i <= 50) || (type == btUPC_E && i >= count - 3) ||
           (count == 68 && i >= 33 && i <= 36);
}

TBarCodeLayout LayoutBarCode(const TBarModules& modules, TXBarType type, bool drawing, int width, int height,
                             int textHeight)
{
    TBarCodeLayout l;
    const int count = modules.ModuleCount;
    l.ModuleWidth = count > 1 ? std::max(1, (width - 2) / count) : 1;
    l.StartX = (width - l.ModuleWidth * count) / 2;
    const int barHeight = height - 2 * BarCodeMargin - textHeight;
    l.BarRect = Rect(0, BarCodeMargin, width, BarCodeMargin + barHeight);
    l.TextRect = Rect(0, l.BarRect.Bottom, width, l.BarRect.Bottom + textHeight);

    int x = l.StartX;
    int run = 0;
    for (int i = 1; i <= count + 1; ++i) {
        int bottom = l.BarRect.Bottom;
        if (IsEanOrUpc(type) && !IsGuardBarModule(type, i, count))
            bottom -= GuardBarExtra;
        if (modules[i] == 1) {
            run += l.ModuleWidth;
            continue;
        }
        if (run > 0) {
            if (drawing) {
                l.Bars.push_back(Rect(x, l.BarRect.Top, x + run, bottom));
                if (!l.HasSpan)
                    l.SpanLeft = x;
                l.SpanRight = l.HasSpan ? std::max(l.SpanRight, x + run) : x + run;
                l.HasSpan = true;
            }
            x += run;
            run = 0;
        }
        x += l.ModuleWidth;
    }
    if (!l.HasSpan) {
        // Nothing drawn: the value line spreads over the control's width.
        l.SpanLeft = BarCodeMargin;
        l.SpanRight = width - BarCodeMargin;
    }
    return l;
}

std::vector<TRect> LayoutValueLine(int spanLeft, int spanRight, const TRect& textRect,
                                   const std::vector<int>& charWidths)
{
    std::vector<TRect> places;
    const int n = static_cast<int>(charWidths.size());
    if (n == 0)
        return places;
    const int d = spanRight - spanLeft - charWidths.back();
    const int step = n > 1 ? d / (n - 1) : 0;
    const int left = spanLeft + (n > 1 ? (d - step * (n - 1)) / 2 : d / 2);
    for (int k = 0; k < n; ++k) {
        const int l = left + step * k;
        places.push_back(Rect(l, textRect.Top, l + charWidths[static_cast<std::size_t>(k)], textRect.Bottom));
    }
    return places;
}

std::vector<std::string> SplitCharacters(std::string_view utf8)
{
    std::vector<std::string> chars;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        std::size_t j = i + 1;
        // Stop at the first byte that does not continue the character.
        while (j < utf8.size() && j < i + len && (static_cast<unsigned char>(utf8[j]) & 0xC0) == 0x80)
            ++j;
        chars.emplace_back(utf8.substr(i, j - i));
        i = j;
    }
    return chars;
}
