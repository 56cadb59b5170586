#include "platform/ui/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

#include <cstdlib>

#include "platform/rtl/exception.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/qt_bridge.h"

namespace {
// On/off run lengths of the styled 1-pixel pens.
const std::vector<int>& PenPattern(TPenStyle style)
{
    static const std::vector<int> solid;
    static const std::vector<int> dash = {18, 6};
    static const std::vector<int> dot = {3, 3};
    static const std::vector<int> dashDot = {9, 6, 3, 6};
    static const std::vector<int> dashDotDot = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    default: return solid;
    }
}

bool PatternOn(const std::vector<int>& pattern, int pos)
{
    if (pattern.empty())
        return true;
    int total = 0;
    for (int n : pattern)
        total += n;
    int p = pos % total;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (p < pattern[i])
            return i % 2 == 0;
        p -= pattern[i];
    }
    return true;
}

QPainter::CompositionMode ModeFor(TPenMode mode)
{
    switch (mode) {
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}
} // namespace

TCanvas::TCanvas() = default;
TCanvas::TCanvas(QPainter* painter) : FPainter(painter) {}
TCanvas::~TCanvas() = default;

void TCanvas::SetPainter(QPainter* painter) { FPainter = painter; }

QPainter* TCanvas::Painter()
{
    if (!FPainter && RequirePainter)
        FPainter = RequirePainter();
    if (!FPainter)
        throw Exception("Canvas does not allow drawing");
    return FPainter;
}

QFont TCanvas::QtFont() const { return ToQFont(FFont); }

void TCanvas::BeginPen()
{
    QPainter* p = Painter();
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setCompositionMode(ModeFor(FPen.Mode()));
    TColor c = FPen.Color();
    if (FPen.Mode() == pmBlack)
        c = clBlack;
    if (FPen.Mode() == pmWhite)
        c = clWhite;
    if (FPen.Mode() == pmNot)
        c = clWhite;
    p->setPen(ToQColor(c));
    p->setBrush(Qt::NoBrush);
}

void TCanvas::EndPen() { FPainter->restore(); }

void TCanvas::PlotLine(int x1, int y1, int x2, int y2, bool includeLast)
{
    if (FPen.Style() == psClear)
        return;
    QPainter* p = FPainter;
    const int w = FPen.Width();
    if (w > 1) {
        QPen pen(p->pen().color(), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p->setPen(pen);
        p->drawLine(x1, y1, x2, y2);
        return;
    }
    const auto& pattern = PenPattern(FPen.Style());
    QPolygon points;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, x = x1, y = y1;
    for (;;) {
        const bool last = x == x2 && y == y2;
        if (last && !includeLast)
            break;
        if (PatternOn(pattern, FPatternPos++))
            points << QPoint(x, y);
        if (last)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    if (!points.isEmpty())
        p->drawPoints(points);
}

void TCanvas::LineTo(int x, int y)
{
    BeginPen();
    FPatternPos = 0;
    PlotLine(FPenPos.X, FPenPos.Y, x, y, false);
    EndPen();
    FPenPos = {x, y};
}

void TCanvas::Polyline(const std::vector<TPoint>& points)
{
    if (points.empty())
        return;
    BeginPen();
    FPatternPos = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        PlotLine(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, false);
    EndPen();
}

void TCanvas::Polygon(const std::vector<TPoint>& points)
{
    if (points.empty())
        return;
    QPainter* p = Painter();
    if (FBrush.Style() != bsClear) {
        QPolygon poly;
        for (const auto& pt : points)
            poly << ToQPoint(pt);
        p->save();
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setPen(Qt::NoPen);
        p->setBrush(ToQColor(FBrush.Color()));
        p->drawPolygon(poly);
        p->restore();
    }
    BeginPen();
    FPatternPos = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint& a = points[i];
        const TPoint& b = points[(i + 1) % points.size()];
        PlotLine(a.X, a.Y, b.X, b.Y, true);
    }
    EndPen();
}

void TCanvas::Rectangle(const TRect& r)
{
    if (r.IsEmpty())
        return;
    if (FBrush.Style() != bsClear)
        FillRect(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
    Polygon({{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}});
}

void TCanvas::Ellipse(const TRect& r)
{
    if (r.Width() < 2 || r.Height() < 2)
        return;
    QPainter* p = Painter();
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setCompositionMode(ModeFor(FPen.Mode()));
    if (FPen.Style() == psClear)
        p->setPen(Qt::NoPen);
    else
        p->setPen(QPen(ToQColor(FPen.Color()), FPen.Width() <= 1 ? 0 : FPen.Width()));
    if (FBrush.Style() == bsClear)
        p->setBrush(Qt::NoBrush);
    else
        p->setBrush(ToQColor(FBrush.Color()));
    p->drawEllipse(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    p->restore();
}

void TCanvas::FillRect(const TRect& r)
{
    if (r.IsEmpty() || FBrush.Style() == bsClear)
        return;
    Painter()->fillRect(ToQRect(r), ToQColor(FBrush.Color()));
}

void TCanvas::FrameRect(const TRect& r)
{
    if (r.IsEmpty())
        return;
    QPainter* p = Painter();
    const QColor c = ToQColor(FBrush.Color());
    p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
}

void TCanvas::DrawFocusRect(const TRect& r)
{
    if (r.IsEmpty())
        return;
    QPainter* p = Painter();
    QPolygon points;
    auto add = [&](int x, int y) {
        if (((x + y) & 1) == 0)
            points << QPoint(x, y);
    };
    for (int x = r.Left; x < r.Right; ++x) {
        add(x, r.Top);
        if (r.Bottom - 1 != r.Top)
            add(x, r.Bottom - 1);
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        add(r.Left, y);
        if (r.Right - 1 != r.Left)
            add(r.Right - 1, y);
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p->setPen(QColor(255, 255, 255));
    p->drawPoints(points);
    p->restore();
}

TSize TCanvas::TextExtent(const std::string& text)
{
    QFontMetrics fm(QtFont());
    return {fm.horizontalAdvance(ToQString(text)), fm.height()};
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    QPainter* p = Painter();
    const QFont f = QtFont();
    QFontMetrics fm(f);
    const QString s = ToQString(text);
    if (FBrush.Style() != bsClear)
        p->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(FBrush.Color()));
    p->save();
    p->setFont(f);
    p->setPen(ToQColor(FFont.Color()));
    p->drawText(x, y + fm.ascent(), s);
    p->restore();
    FPenPos = {x + fm.horizontalAdvance(s), y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text)
{
    QPainter* p = Painter();
    p->save();
    p->setClipRect(ToQRect(r), Qt::IntersectClip);
    if (FBrush.Style() != bsClear)
        FillRect(r);
    const TBrushStyle old = FBrush.Style();
    FBrush.SetStyle(bsClear);
    TextOut(x, y, text);
    FBrush.SetStyle(old);
    p->restore();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    if (bitmap.Empty())
        return;
    Painter()->drawImage(QPoint(x, y), bitmap.DrawImage());
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap)
{
    if (bitmap.Empty() || r.IsEmpty())
        return;
    Painter()->drawImage(ToQRect(r), bitmap.DrawImage());
}

TColor TCanvas::Pixel(int x, int y)
{
    QPainter* p = Painter();
    auto* image = dynamic_cast<QImage*>(p->device());
    if (!image)
        throw Exception("Canvas does not allow reading pixels");
    const QPoint d = p->transform().map(QPoint(x, y));
    if (!image->rect().contains(d))
        return clNone;
    return FromQRgb(image->pixel(d));
}

void TCanvas::SetPixel(int x, int y, TColor color) { Painter()->fillRect(QRect(x, y, 1, 1), ToQColor(color)); }

TRect TCanvas::ClipRect()
{
    QPainter* p = Painter();
    if (p->hasClipping())
        return FromQRect(p->clipBoundingRect().toAlignedRect());
    const QRect device(0, 0, p->device()->width(), p->device()->height());
    return FromQRect(p->transform().inverted().mapRect(device));
}

void TCanvas::IntersectClipRect(const TRect& r) { Painter()->setClipRect(ToQRect(r), Qt::IntersectClip); }

void TCanvas::ExcludeClipRect(const TRect& r)
{
    QPainter* p = Painter();
    QRegion current = p->hasClipping() ? p->clipRegion() : QRegion(ToQRect(ClipRect()));
    p->setClipRegion(current.subtracted(QRegion(ToQRect(r))));
}

void TCanvas::MoveOrigin(int dx, int dy) { Painter()->translate(dx, dy); }
void TCanvas::SaveState() { Painter()->save(); }
void TCanvas::RestoreState() { Painter()->restore(); }
