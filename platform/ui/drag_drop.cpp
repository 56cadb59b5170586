#include "platform/ui/drag_drop.h"

#include <algorithm>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/drag_image.h"

namespace {
struct Target {
    TControl* control;
    TDragOverHandler over;
    TDragDropHandler drop;
};

struct Session {
    TControl* source = nullptr;
    TControl* over = nullptr; // the target the drag is over
    bool accepted = false;
    std::unique_ptr<TDragImage> image;
};

std::vector<Target>& Targets()
{
    static std::vector<Target> targets;
    return targets;
}

Session& Current()
{
    static Session session;
    return session;
}

constexpr int kImageOffset = 8;

// The last registered showing target whose client area holds the point.
Target* TargetAt(TPoint screen, TPoint& client)
{
    auto& targets = Targets();
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (!it->control->Showing())
            continue;
        const TPoint p = it->control->ScreenToClient(screen);
        if (PtInRect(it->control->ClientRect(), p)) {
            client = p;
            return &*it;
        }
    }
    return nullptr;
}

Target* Find(TControl* control)
{
    auto& targets = Targets();
    const auto it = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.control == control; });
    return it == targets.end() ? nullptr : &*it;
}

void Leave()
{
    Session& s = Current();
    if (s.over)
        if (Target* t = Find(s.over))
            t->over(s.source, {-1, -1}, dsDragLeave);
    s.over = nullptr;
    s.accepted = false;
}
} // namespace

namespace DragDrop {
void RegisterTarget(TControl* Target, TDragOverHandler Over, TDragDropHandler Drop)
{
    if (::Target* t = Find(Target)) {
        t->over = std::move(Over);
        t->drop = std::move(Drop);
        return;
    }
    Targets().push_back({Target, std::move(Over), std::move(Drop)});
}

void UnregisterTarget(TControl* Target)
{
    Session& s = Current();
    if (s.over == Target)
        s.over = nullptr;
    if (s.source == Target)
        CancelDrag();
    std::erase_if(Targets(), [&](const ::Target& t) { return t.control == Target; });
}

void BeginDrag(TControl* Source, const TBitmap* Image)
{
    CancelDrag();
    Session& s = Current();
    s.source = Source;
    if (Image && !Image->Empty())
        s.image = std::make_unique<TDragImage>(*Image);
}

bool Dragging() { return Current().source != nullptr; }
TControl* DragSource() { return Current().source; }

bool DragMove(TPoint ScreenPos)
{
    Session& s = Current();
    if (!s.source)
        return false;
    if (s.image)
        s.image->MoveTo({ScreenPos.X + kImageOffset, ScreenPos.Y + kImageOffset});
    TPoint client;
    Target* t = TargetAt(ScreenPos, client);
    if (!t || t->control != s.over) {
        Leave();
        if (!t)
            return false;
        s.over = t->control;
        s.accepted = t->over(s.source, client, dsDragEnter);
        return s.accepted;
    }
    s.accepted = t->over(s.source, client, dsDragMove);
    return s.accepted;
}

TControl* DragDrop(TPoint ScreenPos)
{
    Session& s = Current();
    if (!s.source)
        return nullptr;
    TControl* taker = nullptr;
    if (DragMove(ScreenPos) && s.over) {
        TPoint client;
        if (Target* t = TargetAt(ScreenPos, client); t && t->control == s.over) {
            TControl* source = s.source;
            s.over = nullptr;
            taker = t->control;
            t->drop(source, client);
        }
    }
    CancelDrag();
    return taker;
}

void CancelDrag()
{
    Session& s = Current();
    Leave();
    s.source = nullptr;
    s.image.reset();
}
} // namespace DragDrop
