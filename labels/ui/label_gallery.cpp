#include "labels/ui/label_gallery.h"

#include <QApplication>
#include <QImage>

#include "controls/control_gallery.h"
#include "labels/label_geometry.h"
#include "labels/ui/label_designer.h"
#include "labels/ui/label_draw_panel.h"
#include "labels/ui/label_format.h"
#include "labels/ui/label_requests.h"

namespace {

// The gallery shows the window only; it has no main window to ask.
class TNoRequests : public TLabelRequests {
public:
    void DownloadLabel(TQnPrintLabelComponent&, bool) override { Fail(); }
    void RecvLabel(TMemoryStream&, int, bool) override { Fail(); }

private:
    [[noreturn]] static void Fail() { throw Exception("The gallery's label designer has no main window"); }
};

// Element index, upper-left corner and size in mm.
struct TPlacement {
    int index, x, y, w, h;
};
constexpr TPlacement Placements[] = {
    {12, 2, 41, 52, 6},  // shop name
    {8, 2, 33, 30, 5},   // commodity name
    {3, 34, 33, 20, 5},  // unit price
    {2, 34, 27, 20, 5},  // total
    {11, 2, 26, 30, 14}, // barcode
    {6, 34, 20, 20, 4},  // packing date
};

QImage DesignerPicture()
{
    TNoRequests requests;
    Tfrm_LabelDesigner designer(nullptr, requests);
    designer.Show();
    const int h = designer.LabelPanel()->Height();
    for (const TPlacement& p : Placements) {
        TQnLabelElement* e = designer.CurrentLabel()->GetElement(p.index);
        e->SetXWidth(static_cast<std::uint8_t>(p.w));
        e->SetYHeight(static_cast<std::uint8_t>(p.h));
        designer.DropElement(designer.ButtonIndexOf(e),
                             {p.x * LabelDotsPerMM, h - (p.y + LabelMarginMM) * LabelDotsPerMM});
    }
    QApplication::processEvents();
    return RenderControl(&designer);
}

} // namespace

void RegisterLabelGallerySamples() { AddGalleryWindow("LabelDesigner", DesignerPicture); }
