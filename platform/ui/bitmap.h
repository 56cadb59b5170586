#pragma once
// An in-memory picture with a canvas, as the platform's bitmap. Transparent
// bitmaps draw without their TransparentColor (by default the colour of the
// bottom-left pixel).
#include <memory>
#include <string>

#include "platform/ui/canvas.h"

class QImage;
class QPainter;

class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    void Assign(const TBitmap& other);

    int Width() const;
    int Height() const;
    void SetWidth(int value) { SetSize(value, Height()); }
    void SetHeight(int value) { SetSize(Width(), value); }
    // Keeps what fits of the old picture; new pixels are white.
    void SetSize(int width, int height);
    bool Empty() const;

    TCanvas& Canvas();

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { FTransparent = value; }
    TColor TransparentColor() const;
    void SetTransparentColor(TColor value) { FTransparentColor = value; }

    // Image files and resources (":/glyphs/…" names) in any format Qt reads.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);
    // The picture itself, with painting on it finished.
    const QImage& Image() const;
    void SetImage(const QImage& image);
    // The picture as drawn: transparent pixels cleared when Transparent.
    QImage DrawImage() const;

private:
    QPainter* BeginPainting();
    void EndPainting() const;

    std::unique_ptr<QImage> FImage;
    mutable std::unique_ptr<QPainter> FPainter;
    std::unique_ptr<TCanvas> FCanvas;
    bool FTransparent = false;
    TColor FTransparentColor = clDefault;
};

// The picture without the pixels of one colour (for masked drawing).
QImage MaskedImage(const QImage& image, TColor transparentColor);
