#include "reports/barcode_report_design.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <cmath>

#include "labels/barcode_symbology.h"
#include "platform/report/report_strings.h"

namespace {

constexpr const char* DesignLabel = "[条形码]";
constexpr int NewWidth = 200, NewHeight = 80;

// The symbologies the menu offers, by their string keys; Code 128 has a
// key but no entry, as its objects never draw.
constexpr struct {
    TXBarType Type;
    const char* Key;
} MenuSymbologies[] = {
    {btCode39, "Code39"},   {btEAN_13, "EAN_13"}, {btEAN_8, "EAN_8"},
    {btUPC_A, "UPC_A"},     {btUPC_E, "UPC_E"},   {btInterLeaved25, "InterLeaved25"},
    {btCodaBar, "CodaBar"},
};

void DrawDesign(QPainter& Painter, const TfrObject& Object)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(std::lround(8 * 96.0 / 72.0)));
    Painter.setFont(font);
    Painter.setPen(Qt::black);
    Painter.drawText(QRect(Object.X + 2, Object.Y + 2, std::max(0, Object.DX - 2), std::max(0, Object.DY - 2)),
                     Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(BarCodeDesignText(Object)));
}

} // namespace

std::string BarCodeDesignText(const TfrObject& Object)
{
    if (Object.Text.empty())
        return DesignLabel;
    const std::string first = Object.Text.substr(0, Object.Text.find_first_of("\r\n"));
    return std::string(DesignLabel) + " " + first;
}

TfrObject NewBarCodeObject()
{
    TfrObject o;
    o.Type = TfrObjectType::otBarCode;
    o.DX = NewWidth, o.DY = NewHeight;
    o.BarType = btEAN_13;
    o.ShowText = true;
    o.Rotate = false;
    return o;
}

std::vector<TfrDesignMenuEntry> BarCodePopupMenu(const TfrObject& Current)
{
    std::vector<TfrDesignMenuEntry> entries;
    const bool showText = !Current.ShowText;
    entries.push_back(
        {frLoadStr("ShowText"), true, Current.ShowText, false, [showText](const std::vector<TfrObject*>& selected) {
             for (TfrObject* o : selected)
                 o->ShowText = showText;
         }});
    for (const auto& s : MenuSymbologies) {
        const auto type = static_cast<std::uint8_t>(s.Type);
        entries.push_back(
            {frLoadStr(s.Key), false, Current.BarType == type, true, [type](const std::vector<TfrObject*>& selected) {
                 for (TfrObject* o : selected)
                     o->BarType = type;
             }});
    }
    TfrDesignMenuEntry separator;
    separator.Caption = "-";
    entries.push_back(separator);
    return entries;
}

void frRegisterBarCodeDesign()
{
    TfrDesignKind kind;
    kind.Type = TfrObjectType::otBarCode;
    kind.ButtonName = "OB6";
    kind.Hint = "插入条形码";
    kind.NewObject = NewBarCodeObject;
    kind.DrawDesign = DrawDesign;
    kind.PopupMenu = BarCodePopupMenu;
    kind.Turns = true;
    frRegisterDesignKind(kind);
}
