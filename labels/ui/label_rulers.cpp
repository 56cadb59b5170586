#include "labels/ui/label_rulers.h"

#include <string>

#include "labels/label_geometry.h"
#include "platform/rtl/published.h"

namespace {
constexpr int FirstMM = -LabelMarginMM;
constexpr int LastMM = 60;

// A tick's length class: 0 every 10 mm, 1 every 5, 2 otherwise.
int TickKind(int n) { return n % 10 == 0 ? 0 : n % 5 == 0 ? 1 : 2; }
} // namespace

const TClassInfo& TLabelRulerY::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TLabelRulerY>()};
    return info;
}

int TLabelRulerY::TickY(int n) const { return Height() - 1 - (n - FirstMM) * LabelDotsPerMM; }

void TLabelRulerY::Paint()
{
    TCanvas& c = Canvas();
    c.SetFont(Font());
    c.Brush().SetStyle(bsClear);
    static constexpr int starts[] = {0, 7, 10};
    for (int n = FirstMM; n <= LastMM; ++n) {
        const int y = TickY(n);
        c.MoveTo(starts[TickKind(n)], y);
        c.LineTo(Width(), y);
        if (n >= 0 && TickKind(n) == 0)
            c.TextOut(2, y - 12, std::to_string(n / 10));
    }
    c.TextOut(2, TickY(LastMM) - 25, "Y");
    c.MoveTo(Width() - 1, 0);
    c.LineTo(Width() - 1, Height());
}

const TClassInfo& TLabelRulerX::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TLabelRulerX>()};
    return info;
}

int TLabelRulerX::TickX(int n) const { return (FRulerY ? FRulerY->Width() : 0) + n * LabelDotsPerMM; }

void TLabelRulerX::Paint()
{
    TCanvas& c = Canvas();
    c.SetFont(Font());
    c.Brush().SetStyle(bsClear);
    static constexpr int ends[] = {-1, 11, 7}; // -1: to the bottom
    for (int n = 0; n <= LastMM; ++n) {
        const int x = TickX(n);
        const int end = ends[TickKind(n)] < 0 ? Height() : ends[TickKind(n)];
        c.MoveTo(x, 1);
        c.LineTo(x, end);
        if (TickKind(n) == 0)
            c.TextOut(x + 2, 6, std::to_string(n / 10));
    }
    c.TextOut(TickX(LastMM) + 10, 6, "X");
    c.MoveTo(TickX(0), 0);
    c.LineTo(Width(), 0);
}
