#include "grid/x_grid_draw.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>

#include "controls/x_graph_util.h"
#include "grid/x_grid_resources.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/custom_grid.h"
#include "platform/ui/draw_text.h"
#include "platform/ui/image_list.h"
#include "platform/ui/qt_bridge.h"

namespace {

struct SharedTextBitmap {
    int Users = 0;
    std::unique_ptr<TBitmap> Bitmap;
};

SharedTextBitmap& Shared()
{
    static SharedTextBitmap shared;
    return shared;
}

// Alignment, tab expansion, no prefix character.
unsigned HorizontalFlags(TAlignment Alignment)
{
    switch (Alignment) {
    case taRightJustify: return DT_NOPREFIX | DT_EXPANDTABS | DT_RIGHT;
    case taCenter: return DT_NOPREFIX | DT_EXPANDTABS | DT_CENTER;
    default: return DT_NOPREFIX | DT_EXPANDTABS | DT_LEFT;
    }
}

TTextFormat FastPathFormat(TAlignment Alignment)
{
    TTextFormat f{tfEndEllipsis, tfSingleLine, tfVerticalCenter};
    f.Include(Alignment == taRightJustify ? tfRight : Alignment == taCenter ? tfCenter : tfLeft);
    return f;
}

// The shared bitmap at least W x H, its canvas with the target's font and
// brush, the area filled.
TCanvas& PrepareTextBitmap(TCanvas& Target, int W, int H)
{
    SharedTextBitmap& shared = Shared();
    if (!shared.Bitmap)
        shared.Bitmap = std::make_unique<TBitmap>();
    TBitmap& bitmap = *shared.Bitmap;
    if (bitmap.Width() < W || bitmap.Height() < H)
        bitmap.SetSize(std::max(bitmap.Width(), W), std::max(bitmap.Height(), H));
    TCanvas& c = bitmap.Canvas();
    c.Font().Assign(Target.Font());
    c.Brush().SetColor(Target.Brush().Color());
    c.Brush().SetStyle(bsSolid);
    c.FillRect(Rect(0, 0, W, H));
    c.Brush().SetStyle(bsClear);
    return c;
}

void CopyTextBitmap(TCanvas& Target, const TRect& ARect)
{
    const TBitmap& bitmap = *Shared().Bitmap;
    Target.Painter()->drawImage(QPoint(ARect.Left, ARect.Top), bitmap.Image(),
                                QRect(0, 0, ARect.Width(), ARect.Height()));
}

QFont QtVerticalFont(const TCanvas& Canvas)
{
    QFont f = Canvas.QtFont();
    const TVerticalFont v = CreateVerticalFont(const_cast<TCanvas&>(Canvas).Font());
    f.setFamily(ToQString(v.FaceName));
    return f;
}

// Draws Text turned by 90 degrees with its baseline start at (X, Y).
void DrawRotated(QPainter& P, const QFont& Font, TColor Color, int X, int Y, const QString& Text)
{
    P.save();
    P.setFont(Font);
    P.setPen(ToQColor(Color));
    P.translate(X, Y);
    P.rotate(-90);
    P.drawText(0, QFontMetrics(Font).ascent(), Text);
    P.restore();
}

} // namespace

void AcquireGridTextBitmap()
{
    SharedTextBitmap& shared = Shared();
    if (shared.Users++ == 0)
        shared.Bitmap = std::make_unique<TBitmap>();
}

void ReleaseGridTextBitmap()
{
    SharedTextBitmap& shared = Shared();
    if (shared.Users > 0 && --shared.Users == 0)
        shared.Bitmap.reset();
}

TBitmap* GridTextBitmap() { return Shared().Bitmap.get(); }

bool IsPureDeviceColor(TCanvas& Canvas, TColor Color)
{
    const QColor wanted = ToQColor(Color);
    QPainter* p = Canvas.Painter();
    auto* image = dynamic_cast<QImage*>(p->device());
    if (!image || image->depth() >= 24)
        return true;
    // The nearest colour the image can hold.
    QImage probe(1, 1, image->format());
    probe.setColorTable(image->colorTable());
    probe.fill(wanted);
    return probe.pixelColor(0, 0).rgb() == wanted.rgb();
}

void WriteText(TCanvas& Canvas, const TRect& ARect, bool /*FillRect*/, int DX, int DY, const std::string& Text,
               TAlignment Alignment, TTextLayout Layout, bool WordWrap, bool EndEllipsis, int LeftMarg, int RightMarg)
{
    if (ARect.IsEmpty())
        return;
    if (IsPureDeviceColor(Canvas, Canvas.Brush().Color()) && !WordWrap) {
        Canvas.FillRect(ARect);
        TRect r = ARect;
        r.Left += 1;
        r.Right -= 1;
        const TBrushStyle style = Canvas.Brush().Style();
        Canvas.Brush().SetStyle(bsClear);
        DrawTextFormatConst(Canvas, r, Text, FastPathFormat(Alignment));
        Canvas.Brush().SetStyle(style);
        return;
    }
    const int W = ARect.Width();
    const int H = ARect.Height();
    TCanvas& c = PrepareTextBitmap(Canvas, W, H);
    unsigned flags = HorizontalFlags(Alignment);
    if (EndEllipsis)
        flags |= DT_END_ELLIPSIS;
    if (WordWrap)
        flags |= DT_WORDBREAK;
    TDrawTextParams params;
    params.iLeftMargin = LeftMarg;
    params.iRightMargin = RightMarg;
    TRect r = Rect(DX, DY, W - DX, H - DY);
    if (Layout != tlTop) {
        TRect measure = r;
        std::string copy = Text;
        TDrawTextParams p2 = params;
        DrawTextEx(c, copy, measure, flags | DT_CALCRECT, &p2);
        const int T = measure.Height();
        r.Top = Layout == tlCenter ? r.Top + (r.Bottom - r.Top) / 2 - T / 2 : r.Bottom - T;
    }
    if (DX > 0)
        r.Bottom += 1;
    std::string text = Text;
    DrawTextEx(c, text, r, flags, &params);
    CopyTextBitmap(Canvas, ARect);
}

TVerticalFont CreateVerticalFont(const TFont& Font)
{
    TVerticalFont v;
    v.FaceName = SameText(Font.Name(), "Default") ? TFont().Name() : Font.Name();
    v.Height = Font.Height();
    v.Weight = Font.Style().Contains(fsBold) ? 700 : 400;
    v.Italic = Font.Style().Contains(fsItalic);
    v.Underline = Font.Style().Contains(fsUnderline);
    v.StrikeOut = Font.Style().Contains(fsStrikeOut);
    v.Charset = Font.Charset();
    return v;
}

int WriteTextVertical(TCanvas& Canvas, const TRect& ARect, bool FillRect, int DX, int DY, const std::string& Text,
                      TAlignment Alignment, TTextLayout Layout, bool /*EndEllipsis*/, bool MeasureOnly)
{
    const QFont font = QtVerticalFont(Canvas);
    const QFontMetrics fm(font);
    const QString text = ToQString(Text);
    // The overhang of an italic face: how far its slant leans past the advance.
    const int overhang = font.italic() ? fm.ascent() / 4 : 0;
    const int E = fm.horizontalAdvance(text) + overhang;
    if (MeasureOnly)
        return E;
    const int textHeight = fm.height();
    int X = ARect.Left + DX;
    if (Alignment == taRightJustify)
        X = ARect.Right - textHeight;
    else if (Alignment == taCenter)
        X = (ARect.Left + ARect.Right) / 2 - (textHeight + overhang) / 2;
    int Y = ARect.Top + E;
    if (Layout == tlBottom)
        Y = ARect.Bottom - DY;
    else if (Layout == tlCenter)
        Y = ARect.Bottom - (ARect.Bottom - ARect.Top) / 2 + E / 2;
    const bool offscreen = FillRect && !IsPureDeviceColor(Canvas, Canvas.Brush().Color());
    if (offscreen) {
        TCanvas& c = PrepareTextBitmap(Canvas, ARect.Width(), ARect.Height());
        DrawRotated(*c.Painter(), font, Canvas.Font().Color(), X - ARect.Left, Y - ARect.Top, text);
        CopyTextBitmap(Canvas, ARect);
        return E;
    }
    QPainter& p = *Canvas.Painter();
    if (Canvas.Brush().Style() != bsClear)
        Canvas.FillRect(ARect);
    p.save();
    p.setClipRect(ToQRect(ARect), Qt::IntersectClip);
    DrawRotated(p, font, Canvas.Font().Color(), X, Y, text);
    p.restore();
    return E;
}

void DrawClippedImage(const TImageList& Images, TCanvas& Canvas, const TRect& ARect, int Index, int DX,
                      TAlignment Alignment)
{
    int X = ARect.Left;
    if (Alignment == taRightJustify)
        X = ARect.Right - Images.Width();
    else if (Alignment == taCenter)
        X = (ARect.Left + ARect.Right - Images.Width()) / 2;
    X += DX;
    const int Y = (ARect.Top + ARect.Bottom - Images.Height()) / 2;
    const TRect image = Bounds(X, Y, Images.Width(), Images.Height());
    if (image.Left >= ARect.Left && image.Top >= ARect.Top && image.Right <= ARect.Right &&
        image.Bottom <= ARect.Bottom) {
        Images.Draw(Canvas, X, Y, Index, true);
        return;
    }
    Canvas.SaveState();
    Canvas.IntersectClipRect(ARect);
    Images.Draw(Canvas, X, Y, Index, true);
    Canvas.RestoreState();
}

void DrawIncSearchText(TCanvas& Canvas, const TRect& CellRect, int MarginX, int MarginY, TAlignment Alignment,
                       bool WordWrap, const std::string& SearchText, int RestWidth)
{
    Canvas.Brush().SetColor(IncSearchHighlightColor);
    Canvas.Font().SetColor(IncSearchTextColor);
    unsigned flags = HorizontalFlags(Alignment);
    if (WordWrap)
        flags |= DT_WORDBREAK;
    TRect r = CellRect;
    InflateRect(r, -MarginX, -MarginY);
    if (MarginX != 0)
        r.Bottom += 1;
    TDrawTextParams params;
    if (Alignment != taLeftJustify)
        params.iRightMargin = RestWidth;
    std::string text = SearchText;
    DrawTextEx(Canvas, text, r, flags, &params);
}

void DrawEditButton(TCanvas& Canvas, int Style, const TRect& ARect, bool Pressed, bool Enabled)
{
    if (Style == 0)
        return;
    int image = 0;
    if (Style == 2 || Style == 6)
        image = 2;
    else if (Style == 4)
        image = 4;
    if (!Enabled)
        ++image;
    const int shift = Pressed ? 1 : 0;
    XButtonBitmaps().Draw(Canvas, ARect.Left + 4 + shift, ARect.Top + 3 + shift, image, true);
}

void RaiseGridError(const std::string& Text) { throw EInvalidGridOperation(Text); }
