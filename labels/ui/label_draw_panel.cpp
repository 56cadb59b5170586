#include "labels/ui/label_draw_panel.h"

#include "labels/label_geometry.h"
#include "labels/ui/label_format.h"
#include "platform/rtl/published.h"

namespace {
constexpr TColor TopBandColor = 0xFF0000; // blue
constexpr TColor BodyBandColor = 32768;   // green
constexpr TColor CrossHairColor = 0xC0C0C0;
} // namespace

const TClassInfo& TLabelDrawPanel::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TLabelDrawPanel>()};
    return info;
}

TLabelDrawPanel::TLabelDrawPanel(TComponent* AOwner) : TXPanel(AOwner)
{
    SetCaption("");
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    SetBorderStyle(bsNone);
    SetParentColor(false);
    SetColor(clWhite);
    DragDrop::RegisterTarget(
        this,
        [this](TControl* Source, TPoint Pos, TDragState State) {
            return OnLabelDragOver && OnLabelDragOver(Source, Pos, State);
        },
        [this](TControl* Source, TPoint Pos) {
            if (OnLabelDragDrop)
                OnLabelDragDrop(Source, Pos);
        });
}

TLabelDrawPanel::~TLabelDrawPanel() { DragDrop::UnregisterTarget(this); }

void TLabelDrawPanel::SetLabel(const TQnPrintLabelComponent* Label)
{
    FLabel = Label;
    Invalidate();
}

TPoint TLabelDrawPanel::SnapToMM(TPoint P) const
{
    const TRect r = MMToPixel(PixelToMM(Rect(P.X, P.Y, P.X, P.Y), Height()), Height());
    return {r.Left, r.Top};
}

void TLabelDrawPanel::Paint()
{
    TCanvas& c = Canvas();
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    if (FLabel) {
        const int h = Height();
        const int w = FLabel->LabelParam()->XWidth();
        const int hm = FLabel->LabelParam()->YHeight();
        const struct {
            TRect mm;
            TColor color;
        } bands[] = {
            {FLabel->MarginRect(), clGrayText},
            {FLabel->TopRect(), TopBandColor},
            {FLabel->BodyRect(), BodyBandColor},
            {FLabel->StripRect(), clWhite},
        };
        for (const auto& band : bands) {
            c.Brush().SetColor(band.color);
            c.FillRect(MMToPixel(band.mm, h));
        }
        for (int x = 1; x < w; ++x)
            for (int y = 1; y < hm; ++y) {
                const TRect p = MMToPixel(Rect(x, y, x, y), h);
                c.SetPixel(p.Left, p.Top, clWhite);
            }
    }
    if (FCrossHair.X >= 1 && FCrossHair.Y >= 1) {
        c.Pen().SetMode(pmXor);
        c.Pen().SetColor(CrossHairColor);
        c.MoveTo(0, FCrossHair.Y);
        c.LineTo(Width(), FCrossHair.Y);
        c.MoveTo(FCrossHair.X, 0);
        c.LineTo(FCrossHair.X, Height());
        c.Pen().SetMode(pmCopy);
    }
}

void TLabelDrawPanel::SetCrossHair(TPoint P)
{
    if (P == FCrossHair)
        return;
    FCrossHair = P;
    Invalidate();
}

void TLabelDrawPanel::MouseMove(TShiftState Shift, int X, int Y)
{
    TXPanel::MouseMove(Shift, X, Y);
    SetCrossHair(SnapToMM({X, Y}));
}

void TLabelDrawPanel::MouseLeave()
{
    TXPanel::MouseLeave();
    SetCrossHair({0, 0});
}
