#include "platform/ui/bitmap.h"

#include <QImage>
#include <QPainter>

#include "platform/rtl/exception.h"
#include "platform/ui/qt_bridge.h"

TBitmap::TBitmap() : FImage(std::make_unique<QImage>()), FCanvas(std::make_unique<TCanvas>())
{
    FCanvas->RequirePainter = [this] { return BeginPainting(); };
}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() { EndPainting(); }

void TBitmap::Assign(const TBitmap& other)
{
    SetImage(other.Image());
    FTransparent = other.FTransparent;
    FTransparentColor = other.FTransparentColor;
}

int TBitmap::Width() const { return FImage->width(); }
int TBitmap::Height() const { return FImage->height(); }
bool TBitmap::Empty() const { return FImage->isNull() || FImage->width() == 0 || FImage->height() == 0; }

void TBitmap::SetSize(int width, int height)
{
    if (width == Width() && height == Height())
        return;
    EndPainting();
    QImage next(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!FImage->isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, *FImage);
    }
    *FImage = next;
}

TCanvas& TBitmap::Canvas() { return *FCanvas; }

QPainter* TBitmap::BeginPainting()
{
    if (Empty())
        throw Exception("Bitmap is empty");
    FPainter = std::make_unique<QPainter>(FImage.get());
    return FPainter.get();
}

void TBitmap::EndPainting() const
{
    if (!FPainter)
        return;
    FPainter->end();
    FPainter.reset();
    FCanvas->SetPainter(nullptr);
}

TColor TBitmap::TransparentColor() const
{
    if (FTransparentColor != clDefault)
        return FTransparentColor;
    if (Empty())
        return clNone;
    EndPainting();
    return FromQRgb(FImage->pixel(0, Height() - 1));
}

void TBitmap::LoadFromFile(const std::string& fileName)
{
    QImage loaded;
    if (!loaded.load(ToQString(fileName)))
        throw Exception("Cannot load image " + fileName);
    SetImage(loaded);
}

void TBitmap::SaveToFile(const std::string& fileName)
{
    EndPainting();
    if (!FImage->save(ToQString(fileName)))
        throw Exception("Cannot write image " + fileName);
}

const QImage& TBitmap::Image() const
{
    EndPainting();
    return *FImage;
}

void TBitmap::SetImage(const QImage& image)
{
    EndPainting();
    *FImage = image.convertToFormat(QImage::Format_RGB32);
}

QImage TBitmap::DrawImage() const
{
    EndPainting();
    if (!FTransparent)
        return *FImage;
    return MaskedImage(*FImage, TransparentColor());
}

QImage MaskedImage(const QImage& image, TColor transparentColor)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQColor(transparentColor).rgb() & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    return out;
}
