#include "platform/report/report_bitmap_rotation.h"

#include <QtGui/QImage>

void frRotateBitmap90(QImage& Bitmap)
{
    const int w = Bitmap.width(), h = Bitmap.height();
    QImage turned(h, w, Bitmap.format());
    if (Bitmap.format() == QImage::Format_RGB888) {
        // Three bytes a pixel, copied through direct row access.
        for (int y = 0; y < h; ++y) {
            const uchar* from = Bitmap.constScanLine(y);
            for (int x = 0; x < w; ++x) {
                uchar* to = turned.scanLine(x) + 3 * (h - 1 - y);
                to[0] = from[3 * x], to[1] = from[3 * x + 1], to[2] = from[3 * x + 2];
            }
        }
    } else if (Bitmap.colorCount() > 0) {
        turned.setColorTable(Bitmap.colorTable());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                turned.setPixel(h - 1 - y, x, uint(Bitmap.pixelIndex(x, y)));
    } else {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                turned.setPixel(h - 1 - y, x, Bitmap.pixel(x, y));
    }
    Bitmap = std::move(turned);
}
