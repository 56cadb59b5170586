#pragma once
// The drawing surface of controls and bitmaps, over a QPainter. Pixel rules
// are the platform's: rectangles exclude Right and Bottom, LineTo leaves
// out its end point, no antialiasing.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/graphics.h"
#include "platform/ui/ui_types.h"

class QPainter;
class QFont;
class TBitmap;

class TCanvas {
public:
    TCanvas();
    explicit TCanvas(QPainter* painter);
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The device: a painter the canvas does not own. A canvas without one
    // asks RequirePainter (bitmaps begin painting on demand).
    void SetPainter(QPainter* painter);
    QPainter* Painter();
    bool HandleAllocated() const { return FPainter != nullptr; }
    std::function<QPainter*()> RequirePainter;

    TFont& Font() { return FFont; }
    TPen& Pen() { return FPen; }
    TBrush& Brush() { return FBrush; }
    void SetFont(const TFont& font) { FFont.Assign(font); }

    TPoint PenPos() const { return FPenPos; }
    void MoveTo(int x, int y) { FPenPos = {x, y}; }
    void LineTo(int x, int y);
    void Polyline(const std::vector<TPoint>& points);
    void Polygon(const std::vector<TPoint>& points);
    void Rectangle(const TRect& r);
    void Rectangle(int x1, int y1, int x2, int y2) { Rectangle(Rect(x1, y1, x2, y2)); }
    void Ellipse(const TRect& r);
    void Ellipse(int x1, int y1, int x2, int y2) { Ellipse(Rect(x1, y1, x2, y2)); }
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    // Dotted frame drawn by inverting pixels: drawing it twice removes it.
    void DrawFocusRect(const TRect& r);

    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& r, int x, int y, const std::string& text);
    TSize TextExtent(const std::string& text);
    int TextWidth(const std::string& text) { return TextExtent(text).cx; }
    int TextHeight(const std::string& text) { return TextExtent(text).cy; }

    void Draw(int x, int y, const TBitmap& bitmap);
    void StretchDraw(const TRect& r, const TBitmap& bitmap);

    // Only on bitmap canvases (a widget's surface cannot be read back).
    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor color);

    // Clipping and origin, in the current logical coordinates.
    TRect ClipRect();
    void IntersectClipRect(const TRect& r);
    void ExcludeClipRect(const TRect& r);
    void MoveOrigin(int dx, int dy);
    // The platform's SaveDC/RestoreDC: origin and clipping.
    void SaveState();
    void RestoreState();

    // The Qt font of the current Font (for the text routines of the layer).
    QFont QtFont() const;

private:
    void PlotLine(int x1, int y1, int x2, int y2, bool includeLast);
    void BeginPen();
    void EndPen();

    QPainter* FPainter = nullptr;
    TFont FFont;
    TPen FPen;
    TBrush FBrush;
    TPoint FPenPos;
    int FPatternPos = 0;
};

// Lends a painter to a canvas for one scope; the canvas lets go of it at the
// end, so it never keeps a painter that is gone.
class TCanvasPainterScope {
public:
    TCanvasPainterScope(TCanvas& canvas, QPainter* painter) : FCanvas(canvas) { canvas.SetPainter(painter); }
    ~TCanvasPainterScope() { FCanvas.SetPainter(nullptr); }
    TCanvasPainterScope(const TCanvasPainterScope&) = delete;
    TCanvasPainterScope& operator=(const TCanvasPainterScope&) = delete;

private:
    TCanvas& FCanvas;
};
