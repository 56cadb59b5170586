#include "labels/ui/barcode_control.h"

#include <array>
#include <string_view>

#include "labels/barcode_layout.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/draw_text.h"

namespace {

constexpr std::array<std::string_view, 8> BarTypeNames = {
    "btCode39", "btEAN_13", "btEAN_8", "btUPC_A", "btUPC_E", "btInterLeaved25", "btCodaBar", "btCode128",
};
constexpr std::array<std::string_view, 2> BorderStyleNames = {"bsNone", "bsSingle"};
const TEnumTypeInfo BorderStyleInfo{"TBorderStyle", BorderStyleNames};

// The control library's frame colour.
constexpr TColor FrameColor = 13276805;
constexpr const char* PlaceholderText = "条形码";

} // namespace

const TEnumTypeInfo TXBarTypeInfo{"TXBarType", BarTypeNames};

const TClassInfo& TXCustomBarCode::StaticClassInfo()
{
    static const TClassInfo info(
        TPublished<TXCustomBarCode>()
            .Enumeration("BorderStyle", &TXCustomBarCode::BorderStyle, &TXCustomBarCode::SetBorderStyle,
                         BorderStyleInfo, bsSingle)
            .Boolean("ShowText", &TXCustomBarCode::ShowText, &TXCustomBarCode::SetShowText, true)
            .Enumeration("BarType", &TXCustomBarCode::BarType, &TXCustomBarCode::SetBarType, TXBarTypeInfo, btEAN_13)
            .Integer("FillColor", &TXCustomBarCode::FillColor, &TXCustomBarCode::SetFillColor, clNone)
            .Integer("BarColor", &TXCustomBarCode::BarColor, &TXCustomBarCode::SetBarColor, clBlack)
            .Integer("TextColor", &TXCustomBarCode::TextColor, &TXCustomBarCode::SetTextColor, clBlack));
    return info;
}

const TClassInfo& TXBarCode::StaticClassInfo()
{
    static const TClassInfo info(
        TPublished<TXBarCode>().String("BarValue", &TXBarCode::BarValue, &TXBarCode::SetBarValue));
    return info;
}

TXCustomBarCode::TXCustomBarCode(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(Left(), Top(), 180, 85);
    Font().SetName("Tahoma");
    Font().SetSize(9);
    Font().SetColor(clBlack);
}

TXCustomBarCode::~TXCustomBarCode() = default;

void TXCustomBarCode::SetShowText(bool value) { Change(FShowText, value); }

void TXCustomBarCode::SetBarType(TXBarType value) { Change(FBarType, value); }

void TXCustomBarCode::SetFillColor(TColor value) { Change(FFillColor, value); }

void TXCustomBarCode::SetBorderStyle(TBorderStyle value) { Change(FBorderStyle, value); }

void TXCustomBarCode::SetBarColor(TColor value) { Change(FBarColor, value); }

void TXCustomBarCode::SetTextColor(TColor value)
{
    // The font repaints the control when its colour changes.
    Font().SetColor(value);
}

void TXCustomBarCode::SetBarValue(const std::string& value) { Change(FBarValue, value); }

void TXCustomBarCode::InvalidBarCode()
{
    FDrawingFlag = false;
    FModules.ModuleCount = 1;
}

void TXCustomBarCode::EncodeValue()
{
    try {
        EncodeBarCode(FBarType, FBarValue, FModules);
    } catch (const EInValidBarCode&) {
        InvalidBarCode();
    }
}

void TXCustomBarCode::Paint() { DrawBarCode(Canvas(), ClientWidth(), ClientHeight()); }

void TXCustomBarCode::DrawBarCode(TCanvas& canvas, int width, int height)
{
    const TRect client = Rect(0, 0, width, height);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(FFillColor == clNone ? clWhite : FFillColor);
    canvas.FillRect(client);
    if (IsValidBarValue(FBarType, FBarValue)) {
        DrawBars(canvas, width, height);
    } else {
        TFont font;
        font.SetName("宋体");
        font.SetSize(9);
        font.SetCharset(GB2312_CHARSET);
        font.SetColor(clBlack);
        canvas.SetFont(font);
        canvas.Brush().SetStyle(bsClear);
        TRect r = client;
        DrawText(canvas, PlaceholderText, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (FBorderStyle == bsSingle) {
        canvas.Brush().SetColor(FrameColor);
        canvas.FrameRect(client);
    }
}

void TXCustomBarCode::DrawBars(TCanvas& canvas, int width, int height)
{
    FDrawingFlag = true;
    EncodeValue();
    int textHeight = 0;
    if (FShowText) {
        canvas.SetFont(Font());
        textHeight = canvas.TextHeight("9");
    }
    const TBarCodeLayout layout = LayoutBarCode(FModules, FBarType, FDrawingFlag, width, height, textHeight);
    canvas.Brush().SetColor(FBarColor);
    for (const TRect& bar : layout.Bars)
        canvas.FillRect(bar);
    if (FShowText)
        DrawValueLine(canvas, layout.TextRect, layout.SpanLeft, layout.SpanRight);
}

void TXCustomBarCode::DrawValueLine(TCanvas& canvas, const TRect& textRect, int spanLeft, int spanRight)
{
    canvas.Brush().SetStyle(bsClear);
    FBarValue = Trim(FBarValue);
    const std::vector<std::string> chars = SplitCharacters(FBarValue);
    std::vector<int> widths;
    widths.reserve(chars.size());
    for (const auto& c : chars)
        widths.push_back(canvas.TextWidth(c));
    const std::vector<TRect> places = LayoutValueLine(spanLeft, spanRight, textRect, widths);
    for (std::size_t k = 0; k < chars.size(); ++k) {
        TRect r = places[k];
        DrawText(canvas, chars[k], r, DT_TOP | DT_EXPANDTABS);
    }
}
