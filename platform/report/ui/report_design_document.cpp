#include "platform/report/ui/report_design_document.h"

#include <algorithm>

#include "platform/report/report_design_kind.h"
#include "platform/report/report_engine.h"

namespace {

constexpr int PasteOffset = 8;

bool Contains(const TfrBand& b, int x, int y) { return x >= b.X && x < b.X + b.DX && y >= b.Y && y < b.Y + b.DY; }

bool Contains(const TfrObject& o, int x, int y) { return x >= o.X && x < o.X + o.DX && y >= o.Y && y < o.Y + o.DY; }

} // namespace

TfrDesignDocument::TfrDesignDocument(TfrReport& Report) : FReport(Report)
{
    if (FReport.Template().Pages.empty())
        FReport.Template().Pages.emplace_back();
}

TfrPage& TfrDesignDocument::Page() { return FReport.Template().Pages.at(std::size_t(FPageIndex)); }

const TfrPage& TfrDesignDocument::Page() const { return FReport.Template().Pages.at(std::size_t(FPageIndex)); }

int TfrDesignDocument::PageCount() const { return static_cast<int>(FReport.Template().Pages.size()); }

void TfrDesignDocument::SetPageIndex(int Index)
{
    FPageIndex = std::clamp(Index, 0, PageCount() - 1);
    FSelection.clear();
    Changed(false);
}

void TfrDesignDocument::AddPage()
{
    TfrPage page;
    const TfrPage& current = Page();
    page.PaperCode = current.PaperCode, page.PaperWidth = current.PaperWidth, page.PaperHeight = current.PaperHeight;
    page.Orientation = current.Orientation;
    FReport.Template().Pages.push_back(page);
    FPageIndex = PageCount() - 1;
    FSelection.clear();
    Changed(true);
}

void TfrDesignDocument::DeletePage()
{
    if (PageCount() <= 1)
        return;
    auto& pages = FReport.Template().Pages;
    pages.erase(pages.begin() + FPageIndex);
    FPageIndex = std::min(FPageIndex, PageCount() - 1);
    FSelection.clear();
    Changed(true);
}

bool TfrDesignDocument::IsSelected(TfrDesignRef Ref) const
{
    return std::find(FSelection.begin(), FSelection.end(), Ref) != FSelection.end();
}

void TfrDesignDocument::Select(TfrDesignRef Ref, bool Add)
{
    if (Ref.Band < 0) {
        ClearSelection();
        return;
    }
    // A band is selected alone, and never together with objects.
    if (!Add || Ref.IsBand() || (!FSelection.empty() && FSelection.front().IsBand())) {
        FSelection = {Ref};
    } else if (auto at = std::find(FSelection.begin(), FSelection.end(), Ref); at != FSelection.end()) {
        FSelection.erase(at);
    } else {
        FSelection.push_back(Ref);
    }
    Changed(false);
}

void TfrDesignDocument::MakeCurrent(TfrDesignRef Ref)
{
    auto at = std::find(FSelection.begin(), FSelection.end(), Ref);
    if (at == FSelection.end() || !Ref.IsObject())
        return;
    FSelection.erase(at);
    FSelection.push_back(Ref);
    Changed(false);
}

void TfrDesignDocument::ClearSelection()
{
    FSelection.clear();
    Changed(false);
}

TfrObject& TfrDesignDocument::Object(TfrDesignRef Ref)
{
    return Page().Bands.at(std::size_t(Ref.Band)).Objects.at(std::size_t(Ref.Object));
}

TfrObject* TfrDesignDocument::CurrentObject()
{
    if (FSelection.empty() || !FSelection.back().IsObject())
        return nullptr;
    return &Object(FSelection.back());
}

TfrBand* TfrDesignDocument::SelectedBand()
{
    if (FSelection.size() != 1 || !FSelection.front().IsBand())
        return nullptr;
    return &Page().Bands.at(std::size_t(FSelection.front().Band));
}

std::vector<TfrObject*> TfrDesignDocument::SelectedObjects()
{
    std::vector<TfrObject*> out;
    for (const TfrDesignRef& r : FSelection)
        if (r.IsObject())
            out.push_back(&Object(r));
    return out;
}

std::vector<TfrObject*> TfrDesignDocument::SelectedObjects(TfrObjectType Type)
{
    std::vector<TfrObject*> out = SelectedObjects();
    std::erase_if(out, [Type](const TfrObject* o) { return o->Type != Type; });
    return out;
}

TfrDesignRef TfrDesignDocument::HitTest(int X, int Y)
{
    const auto& bands = Page().Bands;
    // Objects over bands, the ones added later over the earlier ones.
    for (int b = static_cast<int>(bands.size()) - 1; b >= 0; --b) {
        const auto& objects = bands[std::size_t(b)].Objects;
        for (int o = static_cast<int>(objects.size()) - 1; o >= 0; --o)
            if (Contains(objects[std::size_t(o)], X, Y))
                return {b, o};
    }
    for (int b = static_cast<int>(bands.size()) - 1; b >= 0; --b)
        if (Contains(bands[std::size_t(b)], X, Y))
            return {b, -1};
    return {};
}

int TfrDesignDocument::BandAt(int Y) const
{
    const auto& bands = Page().Bands;
    for (std::size_t b = 0; b < bands.size(); ++b)
        if (Y >= bands[b].Y && Y < bands[b].Y + bands[b].DY)
            return static_cast<int>(b);
    return -1;
}

void TfrDesignDocument::MoveSelection(int DX, int DY)
{
    if (FSelection.empty() || (DX == 0 && DY == 0))
        return;
    if (TfrBand* band = SelectedBand()) {
        band->Y += DY;
        for (TfrObject& o : band->Objects)
            o.Y += DY;
    } else {
        for (TfrObject* o : SelectedObjects())
            o->X += DX, o->Y += DY;
    }
    Rehome();
    Changed(true);
}

void TfrDesignDocument::SizeSelection(unsigned Edges, int DX, int DY)
{
    if (FSelection.empty() || (DX == 0 && DY == 0))
        return;
    if (TfrBand* band = SelectedBand()) {
        if (Edges & seBottom)
            band->DY = std::max(1, band->DY + DY);
    } else {
        for (TfrObject* o : SelectedObjects()) {
            // The opposite edge stays where it is, also at the smallest size.
            if (Edges & seLeft) {
                const int right = o->X + o->DX;
                o->X = std::min(o->X + DX, right - 1), o->DX = right - o->X;
            }
            if (Edges & seTop) {
                const int bottom = o->Y + o->DY;
                o->Y = std::min(o->Y + DY, bottom - 1), o->DY = bottom - o->Y;
            }
            if (Edges & seRight)
                o->DX = std::max(1, o->DX + DX);
            if (Edges & seBottom)
                o->DY = std::max(1, o->DY + DY);
        }
        Rehome();
    }
    Changed(true);
}

void TfrDesignDocument::Rehome()
{
    auto& bands = Page().Bands;
    std::vector<std::vector<int>> targets(bands.size());
    bool any = false;
    for (std::size_t b = 0; b < bands.size(); ++b)
        for (const TfrObject& o : bands[b].Objects) {
            int target = static_cast<int>(b);
            // An object outside every band stays with its own.
            if (const int at = BandAt(o.Y); at >= 0 && (o.Y < bands[b].Y || o.Y >= bands[b].Y + bands[b].DY))
                target = at;
            any = any || target != static_cast<int>(b);
            targets[b].push_back(target);
        }
    if (!any)
        return;
    // Objects that stay keep their order; the ones that move come after.
    std::vector<std::vector<TfrObject>> objects(bands.size());
    std::vector<std::vector<TfrDesignRef>> moved(bands.size());
    for (bool staying : {true, false})
        for (std::size_t b = 0; b < bands.size(); ++b) {
            moved[b].resize(bands[b].Objects.size());
            for (std::size_t o = 0; o < bands[b].Objects.size(); ++o) {
                const int target = targets[b][o];
                if ((target == static_cast<int>(b)) != staying)
                    continue;
                auto& into = objects[std::size_t(target)];
                moved[b][o] = {target, static_cast<int>(into.size())};
                into.push_back(bands[b].Objects[o]);
            }
        }
    for (std::size_t b = 0; b < bands.size(); ++b)
        bands[b].Objects = std::move(objects[b]);
    for (TfrDesignRef& r : FSelection)
        if (r.IsObject())
            r = moved[std::size_t(r.Band)][std::size_t(r.Object)];
}

bool TfrDesignDocument::InsertObject(const TfrObject& Object)
{
    const int band = BandAt(Object.Y);
    if (band < 0)
        return false;
    auto& objects = Page().Bands[std::size_t(band)].Objects;
    objects.push_back(Object);
    FSelection = {{band, static_cast<int>(objects.size()) - 1}};
    Changed(true);
    return true;
}

void TfrDesignDocument::InsertBand(TfrBandType Type, int Height)
{
    auto& bands = Page().Bands;
    int bottom = 0;
    for (const TfrBand& b : bands)
        bottom = std::max(bottom, b.Y + b.DY);
    TfrBand band;
    band.Type = Type;
    band.X = 0, band.Y = bands.empty() ? 20 : bottom + 10;
    band.DX = Page().PixelWidth(), band.DY = Height;
    bands.push_back(band);
    FSelection = {{static_cast<int>(bands.size()) - 1, -1}};
    Changed(true);
}

void TfrDesignDocument::DeleteSelection()
{
    if (FSelection.empty())
        return;
    auto& bands = Page().Bands;
    if (FSelection.front().IsBand()) {
        bands.erase(bands.begin() + FSelection.front().Band);
    } else {
        std::vector<TfrDesignRef> refs = FSelection;
        // From the back, so that the indexes still to erase stay valid.
        std::sort(refs.begin(), refs.end(), [](const TfrDesignRef& a, const TfrDesignRef& b) {
            return a.Band != b.Band ? a.Band > b.Band : a.Object > b.Object;
        });
        for (const TfrDesignRef& r : refs) {
            auto& objects = bands[std::size_t(r.Band)].Objects;
            objects.erase(objects.begin() + r.Object);
        }
    }
    FSelection.clear();
    Changed(true);
}

void TfrDesignDocument::CopySelection()
{
    std::vector<TfrObject> copied;
    for (const TfrObject* o : SelectedObjects())
        copied.push_back(*o);
    if (!copied.empty())
        FClipboard = std::move(copied);
}

void TfrDesignDocument::CutSelection()
{
    if (SelectedObjects().empty())
        return;
    CopySelection();
    DeleteSelection();
}

void TfrDesignDocument::Paste()
{
    std::vector<TfrDesignRef> pasted;
    for (TfrObject o : FClipboard) {
        o.X += PasteOffset, o.Y += PasteOffset;
        const int band = BandAt(o.Y);
        if (band < 0)
            continue;
        auto& objects = Page().Bands[std::size_t(band)].Objects;
        objects.push_back(std::move(o));
        pasted.push_back({band, static_cast<int>(objects.size()) - 1});
    }
    if (pasted.empty())
        return;
    FSelection = std::move(pasted);
    Changed(true);
}

void TfrDesignDocument::TurnSelection(bool Turned)
{
    bool any = false;
    for (TfrObject* o : SelectedObjects()) {
        const TfrDesignKind* kind = frFindDesignKind(o->Type);
        if (!kind || !kind->Turns)
            continue;
        std::swap(o->DX, o->DY);
        o->Rotate = Turned;
        any = true;
    }
    if (any)
        Changed(true);
}

void TfrDesignDocument::ChangeCurrent(const std::function<void(TfrObject&)>& Change)
{
    if (TfrObject* o = CurrentObject()) {
        Change(*o);
        Rehome(); // a new place may lie in another band
        Changed(true);
    }
}

void TfrDesignDocument::ChangeSelectedBand(const std::function<void(TfrBand&)>& Change)
{
    if (TfrBand* b = SelectedBand()) {
        Change(*b);
        Changed(true);
    }
}

void TfrDesignDocument::SetModified(bool Value)
{
    FModified = Value;
    Changed(false);
}

void TfrDesignDocument::Changed(bool modified)
{
    if (modified)
        FModified = true;
    if (OnChanged)
        OnChanged();
}
