#include "reports/barcode_report_object.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTransform>
#include <algorithm>
#include <cmath>

#include "labels/barcode_layout.h"
#include "platform/report/page_painter.h"
#include "platform/report/report_bitmap_rotation.h"
#include "platform/report/report_template.h"
#include "platform/rtl/sys_utils.h"
#include "reports/barcode_report_design.h"

namespace {

constexpr int SideMargin = 5, TopMargin = 10;
constexpr int BarsAboveBottom = 18, ValueLineModules = 14;

bool IsEanOrUpc(TXBarType type) { return type >= btEAN_13 && type <= btUPC_E; }

QFont ValueLineFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(static_cast<int>(std::lround(8 * 96.0 / 72.0)));
    return font;
}

std::string FirstLine(const std::string& text)
{
    const std::size_t end = text.find_first_of("\r\n");
    return Trim(std::string_view(text).substr(0, end));
}

} // namespace

TBarCodeViewLayout LayoutBarCodeView(const TBarModules& Modules, TXBarType Type, bool Drawing, int X, int Y, int DX,
                                     int DY)
{
    TBarCodeViewLayout l;
    const int count = Modules.ModuleCount;
    l.ModuleWidth = std::max(1, count > 1 ? (DX - 2 * SideMargin) / count : 1);
    const int m = l.ModuleWidth;
    l.Offset = (DX - m * count) / 2;
    const int dataBottom = Y + DY - BarsAboveBottom * m;
    const int guardBottom = Y + DY - ValueLineModules * m;
    l.ValueLine = Rect(X, guardBottom, X + DX, Y + DY);
    int left = X + l.Offset, run = 0;
    for (int i = 1; i <= count + 1; ++i) {
        const int bottom = IsEanOrUpc(Type) && IsGuardBarModule(Type, i, count) ? guardBottom : dataBottom;
        if (Modules[i] == 1) {
            run += m;
            continue;
        }
        if (run > 0) {
            if (Drawing)
                l.Bars.push_back(Rect(left, Y + TopMargin, left + run, bottom));
            if (!l.HasSpan)
                l.SpanLeft = left;
            l.SpanRight = l.HasSpan ? std::max(l.SpanRight, left + run) : left + run;
            l.HasSpan = true;
            left += run;
            run = 0;
        }
        left += m;
    }
    return l;
}

TfrBarCodeView::TfrBarCodeView(const TfrObject& Object) : FObject(Object) {}

void TfrBarCodeView::InvalidBarCode()
{
    DrawingFlag = false;
    Modules.ModuleCount = 1;
}

void TfrBarCodeView::Draw(QPainter& Painter)
{
    if (FObject.Text.empty())
        return;
    BarValue = FirstLine(FObject.Text);
    const TXBarType type = static_cast<TXBarType>(FObject.BarType);
    if (!IsValidBarValue(type, BarValue))
        return;
    if (!FObject.Rotate) {
        DrawSymbol(Painter, FObject.X, FObject.Y, FObject.DX, FObject.DY);
        return;
    }
    // Drawn upright at the device's resolution into a picture as high as
    // the object is wide, then turned clockwise onto the object.
    // The device's pixels per report unit, whatever turn the painter has.
    const QTransform t = Painter.deviceTransform();
    const double scale = std::max(1.0, std::ceil(std::hypot(t.m11(), t.m12())));
    QImage bitmap(std::max(1, int(FObject.DY * scale)), std::max(1, int(FObject.DX * scale)), QImage::Format_RGB888);
    {
        QPainter p(&bitmap);
        p.scale(scale, scale);
        DrawSymbol(p, 0, 0, FObject.DY, FObject.DX);
    }
    RotateBarCodeBitmap(bitmap);
    Painter.drawImage(QRectF(FObject.X, FObject.Y, FObject.DX, FObject.DY), bitmap);
}

void TfrBarCodeView::DrawSymbol(QPainter& Painter, int X, int Y, int DX, int DY)
{
    DrawingFlag = true;
    const TXBarType type = static_cast<TXBarType>(FObject.BarType);
    try {
        EncodeBarCode(type, BarValue, Modules);
    } catch (const EInValidBarCode&) {
        InvalidBarCode();
    }
    const TBarCodeViewLayout l = LayoutBarCodeView(Modules, type, DrawingFlag, X, Y, DX, DY);
    Painter.fillRect(QRect(X, Y, DX, DY), Qt::white);
    for (const TRect& bar : l.Bars)
        Painter.fillRect(QRect(bar.Left, bar.Top, bar.Right - bar.Left, bar.Bottom - bar.Top), Qt::black);
    if (!FObject.ShowText)
        return;
    BarValue = Trim(BarValue);
    const std::vector<std::string> chars = SplitCharacters(BarValue);
    if (chars.empty())
        return;
    const QFont font = ValueLineFont();
    const QFontMetrics metrics(font);
    std::vector<int> widths;
    for (const std::string& c : chars)
        widths.push_back(metrics.horizontalAdvance(QString::fromStdString(c)));
    // Without bars the line spreads between the side margins.
    const int spanLeft = l.HasSpan ? l.SpanLeft : X + SideMargin;
    const int spanRight = l.HasSpan ? l.SpanRight : X + DX - SideMargin;
    const std::vector<TRect> places = LayoutValueLine(spanLeft, spanRight, l.ValueLine, widths);
    Painter.save();
    Painter.setFont(font);
    Painter.setPen(Qt::black);
    for (std::size_t k = 0; k < places.size(); ++k) {
        const QRect r(places[k].Left, places[k].Top, places[k].Right - places[k].Left,
                      places[k].Bottom - places[k].Top);
        Painter.fillRect(r, Qt::white);
        Painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, QString::fromStdString(chars[k]));
    }
    Painter.restore();
}

void RotateBarCodeBitmap(QImage& Bitmap) { frRotateBitmap90(Bitmap); }

void frRegisterBarCodeView()
{
    frRegisterObjectPainter(TfrObjectType::otBarCode, [](QPainter& Painter, const TfrObject& Item) {
        TfrBarCodeView view(Item);
        view.Draw(Painter);
    });
    frRegisterBarCodeDesign();
}
