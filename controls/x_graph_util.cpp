#include "controls/x_graph_util.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>
#include <memory>
#include <set>

#include "platform/rtl/published.h"
#include "platform/ui/qt_bridge.h"

namespace {
constexpr std::array<unsigned, 18> kTextFormatFlags = {
    DT_BOTTOM,     DT_CALCRECT,        DT_CENTER,     DT_EDITCONTROL,  DT_END_ELLIPSIS, DT_PATH_ELLIPSIS,
    DT_EXPANDTABS, DT_EXTERNALLEADING, DT_LEFT,       DT_MODIFYSTRING, DT_NOCLIP,       DT_NOPREFIX,
    DT_RIGHT,      DT_RTLREADING,      DT_SINGLELINE, DT_TOP,          DT_VCENTER,      DT_WORDBREAK};

// The text format of each label format, in TXLabelFormat order.
constexpr std::array<TTextFormatFlag, 6> kLabelTextFormats = {tfEndEllipsis, tfPathEllipsis,   tfExpandTabs,
                                                              tfSingleLine,  tfVerticalCenter, tfWordBreak};

double RoundHalfEven(double v) { return std::nearbyint(v); }

int Channel(double v)
{
    if (v > RGBMAX)
        return RGBMAX;
    const double r = RoundHalfEven(v);
    return r < 0 ? 0 : static_cast<int>(r);
}

double Hue(double p, double q, double h)
{
    if (h < 0)
        h += HLSMAX;
    if (h > HLSMAX)
        h -= HLSMAX;
    double r;
    if (h < HLSMAX / 6.0)
        r = p + ((q - p) * h + HLSMAX / 12.0) / (HLSMAX / 6.0);
    else if (h < HLSMAX / 2.0)
        r = q;
    else if (h < HLSMAX * 2.0 / 3.0)
        r = p + ((q - p) * (HLSMAX * 2.0 / 3.0 - h) + HLSMAX / 12.0) / (HLSMAX / 6.0);
    else
        r = p;
    return RoundHalfEven(r);
}

// One remembered call per routine and thread.
class Cache2 {
public:
    template <class Compute>
    TColor Get(TColor Color, int Delta, Compute compute)
    {
        if (!FValid || FColor != Color || FDelta != Delta) {
            FResult = compute();
            FValid = true;
            FColor = Color;
            FDelta = Delta;
        }
        return FResult;
    }

private:
    bool FValid = false;
    TColor FColor = 0;
    int FDelta = 0;
    TColor FResult = 0;
};
} // namespace

unsigned TextFormatFlags(TTextFormat format)
{
    unsigned flags = 0;
    for (std::size_t i = 0; i < kTextFormatFlags.size(); ++i)
        if (format.Contains(static_cast<TTextFormatFlag>(i)))
            flags |= kTextFormatFlags[i];
    return flags;
}

void RGBToHLS(TColor Color, std::uint16_t& H, std::uint16_t& L, std::uint16_t& S)
{
    thread_local bool valid = false;
    thread_local TColor lastColor = 0;
    thread_local THLS last;
    const TColor c = ColorToRGB(Color);
    if (valid && lastColor == c) {
        H = last.H;
        L = last.L;
        S = last.S;
        return;
    }
    const double r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double l = std::trunc(((mx + mn) * HLSMAX + RGBMAX) / (2.0 * RGBMAX));
    double h, s;
    if (mx == mn) {
        s = 0;
        h = HLSMAX * 2.0 / 3.0; // undefined hue
    } else {
        if (l <= HLSMAX / 2.0)
            s = ((mx - mn) * HLSMAX + (mx + mn) / 2.0) / (mx + mn);
        else
            s = ((mx - mn) * HLSMAX + (2.0 * RGBMAX - mx - mn) / 2.0) / (2.0 * RGBMAX - mx - mn);
        const double d = mx - mn;
        const double rd = std::trunc(((mx - r) * (HLSMAX / 6.0) + d / 2.0) / d);
        const double gd = std::trunc(((mx - g) * (HLSMAX / 6.0) + d / 2.0) / d);
        const double bd = std::trunc(((mx - b) * (HLSMAX / 6.0) + d / 2.0) / d);
        if (r == mx)
            h = bd - gd;
        else if (g == mx)
            h = HLSMAX / 3.0 + rd - bd;
        else
            h = HLSMAX * 2.0 / 3.0 + gd - rd;
        if (h < 0)
            h += HLSMAX;
        if (h > HLSMAX)
            h -= HLSMAX;
    }
    H = static_cast<std::uint16_t>(RoundHalfEven(h));
    L = static_cast<std::uint16_t>(l);
    S = static_cast<std::uint16_t>(std::trunc(s));
    valid = true;
    lastColor = c;
    last = {H, L, S};
}

THLS RGBToHLS(TColor Color)
{
    THLS v;
    RGBToHLS(Color, v.H, v.L, v.S);
    return v;
}

TColor HLSToRGB(int H, int L, int S)
{
    if (S == 0) {
        const int v = Channel(L * static_cast<double>(RGBMAX) / HLSMAX);
        return RGB(v, v, v);
    }
    double m2;
    if (L <= HLSMAX / 2)
        m2 = (L * static_cast<double>(S + HLSMAX) + HLSMAX / 2.0) / HLSMAX;
    else
        m2 = L + S - (L * static_cast<double>(S) + HLSMAX / 2.0) / HLSMAX;
    const double m1 = 2.0 * L - m2;
    const double r = (Hue(m1, m2, H + HLSMAX / 3.0) * RGBMAX + HLSMAX / 2.0) / HLSMAX;
    const double g = (Hue(m1, m2, H) * RGBMAX + HLSMAX / 2.0) / HLSMAX;
    const double b = (Hue(m1, m2, H - HLSMAX / 3.0) * RGBMAX + HLSMAX / 2.0) / HLSMAX;
    return RGB(Channel(r), Channel(g), Channel(b));
}

TColor AdjustLuma(TColor Color, int Delta)
{
    thread_local Cache2 cache;
    return cache.Get(Color, Delta, [&] {
        const THLS v = RGBToHLS(Color);
        return HLSToRGB(v.H, std::max(0, v.L + Delta), v.S);
    });
}

TColor GetShadowColor(TColor Color, int Delta)
{
    thread_local Cache2 cache;
    return cache.Get(Color, Delta,
                     [&] { return (Color == clBtnFace && Delta == -50) ? clBtnShadow : AdjustLuma(Color, Delta); });
}

TColor GetHighlightColor(TColor Color, int Delta)
{
    thread_local Cache2 cache;
    return cache.Get(Color, Delta, [&] {
        if (Color == clBtnFace && Delta == 19)
            return clBtnHighlight;
        const THLS v = RGBToHLS(Color);
        return HLSToRGB(v.H, std::max(0, v.S <= 220 ? v.L + Delta : v.L - Delta), v.S);
    });
}

void LabelFormatToTextFormat(TXLabelFormats LabelFormats, TAlignment Alignment, TTextFormat& TextFormat)
{
    switch (Alignment) {
    case taLeftJustify: TextFormat.Include(tfLeft); break;
    case taRightJustify: TextFormat.Include(tfRight); break;
    case taCenter: TextFormat.Include(tfCenter); break;
    }
    for (std::size_t i = 0; i < kLabelTextFormats.size(); ++i)
        if (LabelFormats.Contains(static_cast<TXLabelFormat>(i)))
            TextFormat.Include(kLabelTextFormats[i]);
}

int DrawTextFormat(TCanvas& Canvas, TRect& Rect, std::string& Text, TTextFormat Format, TDrawTextParams* Params)
{
    const int h = DrawTextEx(Canvas, Text, Rect, TextFormatFlags(Format), Params);
    if (Format.Contains(tfModifyString)) {
        const auto nul = Text.find('\0');
        if (nul != std::string::npos)
            Text.resize(nul);
    }
    return h;
}

int DrawTextFormatConst(TCanvas& Canvas, TRect& Rect, std::string Text, TTextFormat Format, TDrawTextParams* Params)
{
    return DrawTextFormat(Canvas, Rect, Text, Format, Params);
}

namespace {
struct Rgb {
    double r, g, b;
};
Rgb ToRgb(TColor c) { return {double(GetRValue(c)), double(GetGValue(c)), double(GetBValue(c))}; }
Rgb Mix(const Rgb& a, double wa, const Rgb& b, double wb, const Rgb& c, double wc)
{
    return {a.r * wa + b.r * wb + c.r * wc, a.g * wa + b.g * wb + c.g * wc, a.b * wa + b.b * wb + c.b * wc};
}
// Position of v between lo and hi (the two pixels that hold the vertex
// colours), 0..1.
double Along(int v, int lo, int hi) { return hi == lo ? 0.0 : double(v - lo) / double(hi - lo); }
} // namespace

TColor GradientColorAt(TColor StartColor, TColor StopColor, int Direction, const TRect& R, int x, int y)
{
    const TColor s = ColorToRGB(StartColor), e = ColorToRGB(StopColor);
    const TColor m = RGB(2 * GetRValue(s) / 3 + GetRValue(e) / 3, 2 * GetGValue(s) / 3 + GetGValue(e) / 3,
                         2 * GetBValue(s) / 3 + GetBValue(e) / 3);
    const Rgb S = ToRgb(s), E = ToRgb(e), M = ToRgb(m);
    const int midX = (R.Left + R.Right) / 2, midY = (R.Top + R.Bottom) / 2;
    const int right = R.Right - 1, bottom = R.Bottom - 1;
    const double u = Along(x, R.Left, right), v = Along(y, R.Top, bottom);
    Rgb c = S;
    switch (Direction) {
    case gdHorizontal: c = Mix(S, 1 - u, E, u, M, 0); break;
    case gdVertical: c = Mix(S, 1 - v, E, v, M, 0); break;
    case gdHorizontalCenter: {
        const double t = x <= midX ? Along(x, R.Left, midX) : 1 - Along(x, midX, right);
        c = Mix(S, 1 - t, E, t, M, 0);
        break;
    }
    case gdVerticalCenter: {
        const double t = y <= midY ? Along(y, R.Top, midY) : 1 - Along(y, midY, bottom);
        c = Mix(S, 1 - t, E, t, M, 0);
        break;
    }
    case gdTopLeftToBottomRight:
        if (u >= v)
            c = Mix(S, 1 - u, M, u - v, E, v);
        else
            c = Mix(S, 1 - v, M, v - u, E, u);
        break;
    case gbBottomLeftToTopTight: {
        const double w = 1 - u; // measured from the right edge
        if (w >= v)
            c = Mix(S, 1 - w, M, w - v, E, v);
        else
            c = Mix(S, 1 - v, M, v - w, E, w);
        break;
    }
    case gbBorderToCenter: {
        // Distance to the centre relative to the edge: 0 at the centre, 1 at
        // the border; corners are Start, edge midpoints Mid, centre Stop.
        const double a = x <= midX ? 1 - Along(x, R.Left, midX) : Along(x, midX, right);
        const double b = y <= midY ? 1 - Along(y, R.Top, midY) : Along(y, midY, bottom);
        if (a >= b)
            c = Mix(E, 1 - a, M, a - b, S, b);
        else
            c = Mix(E, 1 - b, M, b - a, S, a);
        break;
    }
    default: break;
    }
    return RGB(Channel(c.r), Channel(c.g), Channel(c.b));
}

void FillGradient(TCanvas& Canvas, TColor StartColor, TColor StopColor, int Direction, const TRect& Rect)
{
    if (Direction < gdHorizontal || Direction > gbBorderToCenter || Rect.IsEmpty())
        return;
    QPainter* p = Canvas.Painter();
    if (!UseGradientFill) {
        p->fillRect(ToQRect(Rect), ToQColor(StartColor));
        return;
    }
    QImage image(Rect.Width(), Rect.Height(), QImage::Format_RGB32);
    for (int y = Rect.Top; y < Rect.Bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y - Rect.Top));
        for (int x = Rect.Left; x < Rect.Right; ++x) {
            const TColor c = GradientColorAt(StartColor, StopColor, Direction, Rect, x, y);
            line[x - Rect.Left] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    p->drawImage(QPoint(Rect.Left, Rect.Top), image);
}

void DrawFlatFrame(TCanvas& Canvas, TColor InnerColor, const TRect& Rect, int Width)
{
    TRect r = Rect;
    const TColor oldBrush = Canvas.Brush().Color();
    const TBrushStyle oldStyle = Canvas.Brush().Style();
    Canvas.Brush().SetColor(FlatFrameColor);
    Canvas.FrameRect(r);
    Canvas.Brush().SetColor(ColorToRGB(InnerColor));
    for (int i = 0; i < Width; ++i) {
        InflateRect(r, -1, -1);
        Canvas.FrameRect(r);
    }
    Canvas.Brush().SetColor(oldBrush);
    Canvas.Brush().SetStyle(oldStyle);
}

void DrawFlatBorderColor(TControl* Control, TCanvas& Canvas, int Width, TColor Color)
{
    DrawFlatFrame(Canvas, Color, Rect(0, 0, Control->Width(), Control->Height()), Width);
}

void DrawFlatBorder(TControl* Control, TCanvas& Canvas, int Width)
{
    const bool published = Control->ClassInfo().FindProperty("Color") != nullptr;
    DrawFlatBorderColor(Control, Canvas, Width, published ? Control->Color() : clBtnFace);
}

void DrawParentBackground(TControl* Control, TCanvas& Canvas)
{
    TWinControl* parent = Control->Parent();
    if (!parent)
        return;
    // A graphic child is painted again by its parent's painting: never
    // paint the same control's background within itself.
    thread_local std::set<TControl*> painting;
    if (!painting.insert(Control).second)
        return;
    struct Done {
        TControl* c;
        ~Done() { painting.erase(c); }
    } done{Control};
    const TPoint o = Control->ClientOffset();
    Canvas.SaveState();
    Canvas.MoveOrigin(-(Control->Left() + o.X), -(Control->Top() + o.Y));
    Canvas.IntersectClipRect(parent->ClientRect());
    parent->Perform(CanvasMessage(WM_ERASEBKGND, Canvas));
    parent->Perform(CanvasMessage(WM_PAINT, Canvas));
    Canvas.RestoreState();
}

void LoadImageStrip(TImageList& ImageList, TBitmap& Work, const TBitmap& Strip)
{
    Work.SetSize(ImageList.Width(), ImageList.Height());
    if (Strip.Empty() || Strip.Height() == 0 || Strip.Width() % Strip.Height() != 0)
        return;
    const int count = Strip.Width() / Strip.Height();
    const QImage& strip = Strip.Image();
    for (int k = 0; k < count; ++k) {
        Work.SetImage(strip.copy(k * ImageList.Width(), 0, ImageList.Width(), ImageList.Height()));
        ImageList.AddMasked(Work, FromQRgb(Work.Image().pixel(0, Work.Height() - 1)));
    }
}

namespace {
struct SharedLists {
    std::unique_ptr<TImageList> buttons, calendarButtons, pageGroup, panelGroup, calender;
};
SharedLists& Shared()
{
    static SharedLists lists;
    return lists;
}

void InitGlyphResources();

TImageList& Load(std::unique_ptr<TImageList>& slot, int size, const char* name)
{
    if (!slot) {
        InitGlyphResources();
        slot = std::make_unique<TImageList>(size, size);
        TBitmap strip, work;
        strip.LoadFromFile(std::string(":/glyphs/") + name);
        LoadImageStrip(*slot, work, strip);
    }
    return *slot;
}
} // namespace

TImageList& XButtonBitmaps() { return Load(Shared().buttons, 10, "XButtonBitmaps"); }
TImageList& XCalendarButtons() { return Load(Shared().calendarButtons, 15, "XCalendarButtons"); }
TImageList& XPageGroup() { return Load(Shared().pageGroup, 11, "XPageGroup"); }
TImageList& XPanelGroup() { return Load(Shared().panelGroup, 12, "XPanelGroup"); }
TImageList& XCalender() { return Load(Shared().calender, 30, "XCalender"); }

void FreeSharedImageLists() { Shared() = SharedLists{}; }

// The glyph strips are compiled into this static library; make sure the
// linker keeps them.
static void InitControlGlyphs() { Q_INIT_RESOURCE(control_glyphs); }
namespace {
void InitGlyphResources()
{
    static const bool done = (InitControlGlyphs(), true);
    (void)done;
}
} // namespace
