#pragma once
// A list of equally sized images with transparency, as the platform's image
// list: masked adds, drawing enabled or disabled (embossed).
#include <memory>
#include <vector>

#include "platform/ui/bitmap.h"

#include <QImage>

class TImageList {
public:
    TImageList(int width = 16, int height = 16);
    ~TImageList();

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Changing the size clears the list, as the platform does.
    void SetSize(int width, int height);
    int Count() const { return static_cast<int>(FImages.size()); }
    void Clear() { FImages.clear(); }
    void Delete(int index);

    // Adds the image (its top-left Width x Height part) without the pixels of
    // the transparent colour; returns the new index.
    int AddMasked(const TBitmap& image, TColor transparentColor);
    int Add(const TBitmap& image);

    void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;
    void GetBitmap(int index, TBitmap& out) const;

private:
    int AddImage(const QImage& image);
    int FWidth;
    int FHeight;
    std::vector<QImage> FImages;
};
