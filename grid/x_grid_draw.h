#pragma once
// The grid's text and glyph routines. Texts on colours the device cannot
// show exactly are drawn in one shared off-screen bitmap and copied, so no
// dithering seams show; vertical titles are measured and drawn turned by
// 90 degrees; images never paint outside their cell.
#include <string>

#include "platform/rtl/alignment.h"
#include "platform/ui/canvas.h"
#include "platform/ui/std_controls.h"

class TBitmap;
class TImageList;
class TXHeadTreeNode;

// The bitmap every grid draws its off-screen texts in: made with the first
// grid and freed with the last (AcquireGridTextBitmap / ReleaseGridTextBitmap
// count the grids); it only ever grows.
void AcquireGridTextBitmap();
void ReleaseGridTextBitmap();
// Null while no grid exists.
TBitmap* GridTextBitmap();

// Whether the device behind Canvas shows Color exactly (a solid colour).
bool IsPureDeviceColor(TCanvas& Canvas, TColor Color);

// The cell text writer. FillRect has no effect (the rectangle is always
// filled with the brush). On a solid colour without word wrap the text is
// one line, vertically centred, cut with an ellipsis, 1 pixel in from the
// sides; otherwise DX, DY, Layout, EndEllipsis and the margins apply.
void WriteText(TCanvas& Canvas, const TRect& ARect, bool FillRect, int DX, int DY, const std::string& Text,
               TAlignment Alignment, TTextLayout Layout, bool WordWrap, bool EndEllipsis, int LeftMarg, int RightMarg);

// A font turned by 90 degrees: the description the vertical writer draws with.
struct TVerticalFont {
    std::string FaceName; // the system's default face for a font named "Default"
    int Height = 0;
    int Width = 0;
    int Escapement = 900; // tenths of a degree
    int Orientation = 900;
    int Weight = 400; // 700 bold
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Charset = 0;
    int OutPrecision = 7; // outline fonts only
};
TVerticalFont CreateVerticalFont(const TFont& Font);

// The vertical text writer: the text runs upwards; returns the length it
// takes along its direction. EndEllipsis has no effect.
int WriteTextVertical(TCanvas& Canvas, const TRect& ARect, bool FillRect, int DX, int DY, const std::string& Text,
                      TAlignment Alignment, TTextLayout Layout, bool EndEllipsis, bool MeasureOnly);

// Draws image Index centred vertically in ARect, aligned horizontally and
// moved by DX; clipped to ARect when it does not fit.
void DrawClippedImage(const TImageList& Images, TCanvas& Canvas, const TRect& ARect, int Index, int DX,
                      TAlignment Alignment);

// What the upper-title drawer needs of the grid and the cell.
struct TUpperTitleCell {
    TRect CellRect;
    bool RowLines = true;
    bool ColLines = true;
    bool Fixed3D = false; // dghFixed3D on a fixed cell
    bool Flat = true;
    int MarginY = 0; // the cell's vertical text margin
    // The last frozen column while the grid is scrolled: the cell to its
    // right is not its neighbour, so the band stops at the cell's edge.
    bool LastFrozenScrolled = false;
    bool EndEllipsis = false;
};
// Paints the bands of every ancestor of Leaf above BandRect (the leaf's own
// band), each clipped to the cell with its text centred over the whole
// band, and marks them drawn.
void DrawUpperTitles(TCanvas& Canvas, TXHeadTreeNode* Leaf, TRect BandRect, const TUpperTitleCell& Cell);

// The incremental-search highlight: the searched text alone over the start
// of the cell text, yellow under black. RestWidth is the width of the cell
// text after the searched characters (used unless left-aligned).
void DrawIncSearchText(TCanvas& Canvas, const TRect& CellRect, int MarginX, int MarginY, TAlignment Alignment,
                       bool WordWrap, const std::string& SearchText, int RestWidth);

// The edit button of a cell editor style (0: none) from the shared button
// glyphs; disabled uses the pair's second image, pressed moves it by one.
void DrawEditButton(TCanvas& Canvas, int Style, const TRect& ARect, bool Pressed, bool Enabled);

// Inclusive on all four edges.
constexpr bool PointInRect(TPoint P, const TRect& R)
{
    return P.X >= R.Left && P.X <= R.Right && P.Y >= R.Top && P.Y <= R.Bottom;
}

// Raises the invalid-grid-operation error.
[[noreturn]] void RaiseGridError(const std::string& Text);
