#include "platform/ui/image_list.h"

#include <QImage>
#include <QPainter>

#include "platform/rtl/exception.h"
#include "platform/ui/qt_bridge.h"

TImageList::TImageList(int width, int height) : FWidth(width), FHeight(height) {}
TImageList::~TImageList() = default;

void TImageList::SetSize(int width, int height)
{
    if (width == FWidth && height == FHeight)
        return;
    FWidth = width;
    FHeight = height;
    FImages.clear();
}

void TImageList::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw Exception("Invalid image list index");
    FImages.erase(FImages.begin() + index);
}

int TImageList::AddImage(const QImage& image)
{
    QImage cell(FWidth, FHeight, QImage::Format_ARGB32);
    cell.fill(Qt::transparent);
    QPainter p(&cell);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, image, 0, 0, FWidth, FHeight);
    p.end();
    FImages.push_back(cell);
    return Count() - 1;
}

int TImageList::AddMasked(const TBitmap& image, TColor transparentColor)
{
    return AddImage(MaskedImage(image.Image(), transparentColor));
}

int TImageList::Add(const TBitmap& image) { return AddImage(image.Image().convertToFormat(QImage::Format_ARGB32)); }

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const
{
    if (index < 0 || index >= Count())
        return;
    QPainter* p = canvas.Painter();
    const QImage& img = FImages[static_cast<std::size_t>(index)];
    if (enabled) {
        p->drawImage(QPoint(x, y), img);
        return;
    }
    // Disabled: the image's shape embossed, a highlight copy one pixel down
    // and right under a shadow copy.
    auto shape = [&](TColor color) {
        QImage s = img;
        const QRgb c = ToQColor(color).rgb();
        for (int yy = 0; yy < s.height(); ++yy) {
            auto* line = reinterpret_cast<QRgb*>(s.scanLine(yy));
            for (int xx = 0; xx < s.width(); ++xx)
                if (qAlpha(line[xx]) != 0)
                    line[xx] = c;
        }
        return s;
    };
    p->drawImage(QPoint(x + 1, y + 1), shape(clBtnHighlight));
    p->drawImage(QPoint(x, y), shape(clBtnShadow));
}

void TImageList::GetBitmap(int index, TBitmap& out) const
{
    if (index < 0 || index >= Count())
        throw Exception("Invalid image list index");
    QImage flat(FWidth, FHeight, QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, FImages[static_cast<std::size_t>(index)]);
    p.end();
    out.SetImage(flat);
}
