#include "platform/ui/graphics.h"

#include <array>
#include <cmath>

#include "platform/ui/qt_bridge.h"

namespace {
// The classic desktop scheme: what the platform's system colours are here.
constexpr std::array<TColor, COLOR_ENDCOLORS> kSysColors = {
    RGB(212, 208, 200), // COLOR_SCROLLBAR
    RGB(58, 110, 165),  // COLOR_BACKGROUND
    RGB(10, 36, 106),   // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    RGB(212, 208, 200), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(212, 208, 200), // COLOR_ACTIVEBORDER
    RGB(212, 208, 200), // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB(10, 36, 106),   // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(212, 208, 200), // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),    // COLOR_3DDKSHADOW
    RGB(212, 208, 200), // COLOR_3DLIGHT
    RGB(0, 0, 0),       // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
    RGB(181, 181, 181), // 25 (unused by the platform)
    RGB(0, 0, 128),     // COLOR_HOTLIGHT
    RGB(166, 202, 240), // COLOR_GRADIENTACTIVECAPTION
    RGB(192, 192, 192), // COLOR_GRADIENTINACTIVECAPTION
    RGB(49, 106, 197),  // COLOR_MENUHILIGHT
    RGB(212, 208, 200), // COLOR_MENUBAR
};
} // namespace

TColor GetSysColor(int index)
{
    if (index < 0 || index >= COLOR_ENDCOLORS)
        return clBlack;
    return kSysColors[static_cast<std::size_t>(index)];
}

TColor ColorToRGB(TColor color)
{
    if (IsSystemColor(color))
        return GetSysColor(static_cast<int>(static_cast<std::uint32_t>(color) & 0xFF));
    return color;
}

// The platform's default font of dialogs and windows of this program.
TFont::TFont() : FName("宋体"), FHeight(-12) {}

// The copy has no owner yet: OnChange is not copied.
TFont::TFont(const TFont& other)
    : TGraphicsObject(),
      FName(other.FName),
      FHeight(other.FHeight),
      FStyle(other.FStyle),
      FColor(other.FColor),
      FCharset(other.FCharset)
{
}

void TFont::Assign(const TFont& other)
{
    if (*this == other)
        return;
    FName = other.FName;
    FHeight = other.FHeight;
    FStyle = other.FStyle;
    FColor = other.FColor;
    FCharset = other.FCharset;
    Changed();
}

void TFont::SetName(const std::string& value)
{
    if (value != FName) {
        FName = value;
        Changed();
    }
}
void TFont::SetHeight(int value)
{
    if (value != FHeight) {
        FHeight = value;
        Changed();
    }
}
int TFont::Size() const { return static_cast<int>(std::lround(-FHeight * 72.0 / 96.0)); }
void TFont::SetSize(int points) { SetHeight(-static_cast<int>(std::lround(points * 96.0 / 72.0))); }
void TFont::SetStyle(TFontStyles value)
{
    if (value != FStyle) {
        FStyle = value;
        Changed();
    }
}
void TFont::SetColor(TColor value)
{
    if (value != FColor) {
        FColor = value;
        Changed();
    }
}
void TFont::SetCharset(TFontCharset value)
{
    if (value != FCharset) {
        FCharset = value;
        Changed();
    }
}
QFont ToQFont(const TFont& font)
{
    QFont f(ToQString(font.Name()));
    // A positive height is the cell height; the character height is about
    // seven eighths of it in the faces this program uses.
    const int h = font.Height() < 0 ? -font.Height() : std::max(1, font.Height() * 7 / 8);
    f.setPixelSize(std::max(1, h));
    f.setBold(font.Style().Contains(fsBold));
    f.setItalic(font.Style().Contains(fsItalic));
    f.setUnderline(font.Style().Contains(fsUnderline));
    f.setStrikeOut(font.Style().Contains(fsStrikeOut));
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}
