#pragma once
// What every data grid shares: its bitmaps (indicator glyphs, sort
// markers, the check-box sheet), the two selection cursors and the font of
// sort numbers. Loaded once, with the first grid.
#include <string>

#include "platform/ui/graphics.h"
#include "platform/ui/ui_types.h"

class QCursor;
class TBitmap;
class TImageList;

// Loads everything; raises "Cannot load cursor resource" when a cursor is
// missing (the grid cannot work without them).
void InitGridResources();

// A grid bitmap by its resource name ("QX_DBGARROWEH", …); raises
// EResNotFound for an unknown name.
void LoadGridBitmap(TBitmap& Bitmap, const std::string& Name);

// The incremental-search colours.
constexpr TColor IncSearchHighlightColor = clYellow;
constexpr TColor IncSearchTextColor = clBlack;

// The indicator images 0..6 (arrow, edit, insert, dot, arrow with dot,
// wide arrow, search arrow) and the sort markers 0..1 (down, up).
void LoadIndicatorImages(TImageList& Images);
void LoadSortMarkerImages(TImageList& Images);

// "Arial" in green, a pixel shorter than the sort-marker bitmap.
const TFont& SortIndexFont();
// One cell of the check-box sheet (4 columns, 3 rows).
TSize CheckBoxGlyphSize();
// Column selection (points down) and row selection (points right).
const QCursor& GridColumnSelectCursor();
const QCursor& GridRowSelectCursor();
