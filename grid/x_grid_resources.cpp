#include "grid/x_grid_resources.h"

#include <QBitmap>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <memory>

#include "core/resource_routines.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_list.h"
#include "platform/ui/qt_bridge.h"

// Outside any namespace, as Qt's resource initializer requires.
static void InitGridGlyphsQrc() { Q_INIT_RESOURCE(grid_glyphs); }

namespace {

constexpr TColor IndicatorMask = clWhite;
constexpr TColor WideArrowMask = clTeal;
constexpr TColor SortMarkerMask = clFuchsia;

QString ResourcePath(const std::string& Name) { return ":/grid/" + ToQString(Name); }

QImage LoadImage(const std::string& Name)
{
    static const bool linked = (InitGridGlyphsQrc(), true);
    (void)linked;
    QImage image(ResourcePath(Name));
    if (image.isNull())
        throw EResNotFound("Resource " + Name + " not found");
    return image.convertToFormat(QImage::Format_RGB32);
}

std::unique_ptr<QCursor> LoadCursor(const std::string& Name, int HotX, int HotY)
{
    QImage image;
    try {
        image = LoadImage(Name);
    } catch (const EResNotFound&) {
        throw Exception("Cannot load cursor resource");
    }
    QPixmap picture = QPixmap::fromImage(image);
    picture.setMask(QBitmap::fromImage(image.createMaskFromColor(ToQColor(clFuchsia).rgb(), Qt::MaskOutColor)));
    return std::make_unique<QCursor>(picture, HotX, HotY);
}

struct GridResources {
    std::unique_ptr<QCursor> ColumnSelect;
    std::unique_ptr<QCursor> RowSelect;
    TFont SortIndex;
    TSize CheckBox;
};

GridResources& Resources()
{
    static GridResources r = [] {
        GridResources made;
        made.ColumnSelect = LoadCursor("QX_DOWNCUREH", 7, 15);
        made.RowSelect = LoadCursor("QX_RIGHTCUREH", 15, 7);
        made.SortIndex.SetName("Arial");
        made.SortIndex.SetColor(clGreen);
        made.SortIndex.SetHeight(1 - LoadImage("QX_DBSMDOWNEH").height());
        const QImage sheet = LoadImage("OBM_CHECKBOXES");
        made.CheckBox = {sheet.width() / 4, sheet.height() / 3};
        return made;
    }();
    return r;
}

void AddMasked(TImageList& Images, const std::string& Name, TColor Mask)
{
    TBitmap bitmap;
    LoadGridBitmap(bitmap, Name);
    Images.AddMasked(bitmap, Mask);
}

} // namespace

void InitGridResources() { Resources(); }

void LoadGridBitmap(TBitmap& Bitmap, const std::string& Name) { Bitmap.SetImage(LoadImage(Name)); }

void LoadIndicatorImages(TImageList& Images)
{
    const QImage first = LoadImage("QX_DBGARROWEH");
    Images.SetSize(first.width(), first.height());
    for (const char* name : {"QX_DBGARROWEH", "QX_DBEDITEH", "QX_DBINSERTEH", "QX_DBMULTIDOTEH", "QX_DBMULTIARROWEH"})
        AddMasked(Images, name, IndicatorMask);
    AddMasked(Images, "QX_DBGARROWEHW", WideArrowMask);
    // The search arrow: the wide arrow's white parts in the search colour.
    TBitmap arrow;
    LoadGridBitmap(arrow, "QX_DBGARROWEHW");
    TImageList through(Images.Width(), Images.Height());
    through.AddMasked(arrow, IndicatorMask);
    TBitmap glyph(Images.Width(), Images.Height());
    glyph.Canvas().Brush().SetColor(IncSearchHighlightColor);
    glyph.Canvas().FillRect(Rect(0, 0, Images.Width(), Images.Height()));
    through.Draw(glyph.Canvas(), 0, 0, 0);
    Images.AddMasked(glyph, WideArrowMask);
}

void LoadSortMarkerImages(TImageList& Images)
{
    const QImage first = LoadImage("QX_DBSMDOWNEH");
    Images.SetSize(first.width(), first.height());
    AddMasked(Images, "QX_DBSMDOWNEH", SortMarkerMask);
    AddMasked(Images, "QX_DBSMUPEH", SortMarkerMask);
}

const TFont& SortIndexFont() { return Resources().SortIndex; }

TSize CheckBoxGlyphSize() { return Resources().CheckBox; }

const QCursor& GridColumnSelectCursor() { return *Resources().ColumnSelect; }

const QCursor& GridRowSelectCursor() { return *Resources().RowSelect; }
