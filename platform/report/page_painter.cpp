#include "platform/report/page_painter.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <cmath>
#include <map>

#include "platform/report/report_error.h"
#include "platform/rtl/format.h"

namespace {

// Templates name the Windows families; these are the faces Debian has.
void InstallFontSubstitutes()
{
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("宋体"),
                                   {QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")});
        QFont::insertSubstitutions(QStringLiteral("黑体"), {QStringLiteral("WenQuanYi Zen Hei")});
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
        return true;
    }();
    (void)done;
}

QFont ItemFont(const TfrFont& f)
{
    QFont font(QString::fromStdString(f.Name));
    // Points to report units (96 per inch); the painter's scale does the rest.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.Size * 96.0 / 72.0))));
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    return font;
}

int AlignmentFlags(const TfrPreparedItem& item)
{
    int flags = 0;
    switch (item.HAlign) {
    case TfrHAlign::haLeft: flags |= Qt::AlignLeft; break;
    case TfrHAlign::haRight: flags |= Qt::AlignRight; break;
    case TfrHAlign::haCenter: flags |= Qt::AlignHCenter; break;
    }
    switch (item.VAlign) {
    case TfrVAlign::vaTop: flags |= Qt::AlignTop; break;
    case TfrVAlign::vaCenter: flags |= Qt::AlignVCenter; break;
    case TfrVAlign::vaBottom: flags |= Qt::AlignBottom; break;
    }
    return flags;
}

// The text keeps a one-pixel gap from the frame on both sides: the stored
// layouts give a 16-character date in 宋体 9 point (96 pixels) a 98-pixel cell.
constexpr int TextGap = 1;

void PaintFrame(QPainter& p, const TfrPreparedItem& item)
{
    const QRectF box(item.X, item.Y, item.DX, item.DY);
    if (item.FrameLines == 0)
        return;
    p.setPen(QPen(Qt::black, item.FrameWidth, Qt::SolidLine, Qt::FlatCap));
    const double l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    if (item.FrameLines & frLeft)
        p.drawLine(QPointF(l, t), QPointF(l, b));
    if (item.FrameLines & frTop)
        p.drawLine(QPointF(l, t), QPointF(r, t));
    if (item.FrameLines & frRight)
        p.drawLine(QPointF(r, t), QPointF(r, b));
    if (item.FrameLines & frBottom)
        p.drawLine(QPointF(l, b), QPointF(r, b));
}

void PaintText(QPainter& p, const TfrPreparedItem& item)
{
    const QRectF box(item.X, item.Y, item.DX, item.DY);
    if (!item.Text.empty()) {
        p.save();
        p.setClipRect(box);
        p.setFont(ItemFont(item.Font));
        p.setPen(Qt::black);
        // Only the cell cuts a text, never the gap inside it.
        p.drawText(box.adjusted(TextGap, 0, -TextGap, 0), AlignmentFlags(item) | Qt::TextDontClip,
                   QString::fromStdString(item.Text));
        p.restore();
    }
    PaintFrame(p, item);
}

std::map<TfrObjectType, TfrObjectPainter>& ObjectPainters()
{
    static std::map<TfrObjectType, TfrObjectPainter> painters;
    return painters;
}

void PaintRegistered(QPainter& p, const TfrPreparedItem& item)
{
    const auto found = ObjectPainters().find(item.Type);
    if (found == ObjectPainters().end())
        throw EReportError(Format("No drawing is installed for report objects of type %d", int(item.Type)));
    p.save();
    p.setClipRect(QRectF(item.X, item.Y, item.DX, item.DY));
    found->second(p, item);
    p.restore();
    PaintFrame(p, item);
}

} // namespace

void frRegisterObjectPainter(TfrObjectType Type, TfrObjectPainter Paint) { ObjectPainters()[Type] = Paint; }

void frPaintFrame(QPainter& Painter, const TfrObject& Object) { PaintFrame(Painter, Object); }

void frPaintPage(QPainter& Painter, const TfrPreparedPage& Page)
{
    InstallFontSubstitutes();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TfrPreparedItem& item : Page.Items) {
        if (item.Type == TfrObjectType::otLine) {
            Painter.setPen(QPen(Qt::black, item.FrameWidth, Qt::SolidLine, Qt::FlatCap));
            Painter.drawLine(QPointF(item.X, item.Y), QPointF(item.X + item.DX, item.Y + item.DY));
        } else if (item.Type == TfrObjectType::otText) {
            PaintText(Painter, item);
        } else {
            PaintRegistered(Painter, item);
        }
    }
}

QImage frRenderPage(const TfrPreparedPage& Page, double Scale)
{
    QImage image(std::max(1, static_cast<int>(std::lround(Page.Width * Scale))),
                 std::max(1, static_cast<int>(std::lround(Page.Height * Scale))), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(Scale, Scale);
    frPaintPage(painter, Page);
    return image;
}
