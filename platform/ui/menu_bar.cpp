#include "platform/ui/menu_bar.h"

#include "platform/rtl/published.h"
#include "platform/ui/accel_char.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/menu_window.h"
#include "platform/ui/menus.h"

namespace {
constexpr int kMinBarHeight = 20;
}

const TClassInfo& TMenuBar::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TMenuBar>()};
    return info;
}

TMenuBar::TMenuBar(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetAlign(alTop);
    SetHeight(kMinBarHeight);
    SetColor(clMenu);
}

TMenuBar::~TMenuBar()
{
    if (FMenu && FMenu->FBar == this)
        FMenu->FBar = nullptr;
}

void TMenuBar::SetMenu(TMainMenu* value)
{
    if (FMenu && FMenu->FBar == this)
        FMenu->FBar = nullptr;
    FMenu = value;
    if (FMenu)
        FMenu->FBar = this;
    LayoutItems();
}

void TMenuBar::MenuChanged(TMenuItem* Source, bool Rebuild)
{
    const bool onBar = Source && FMenu && Source->Parent() == &FMenu->Items();
    if (Rebuild || onBar) {
        // A dropped menu stays open while its own items change.
        if (!FWindow || Rebuild)
            LayoutItems();
        else
            Invalidate();
        return;
    }
    Invalidate();
    if (FWindow)
        FWindow->Invalidate();
}

void TMenuBar::LayoutItems()
{
    FItems.clear();
    FRects.clear();
    FWindow.reset();
    FHot = FDropped = -1;
    if (!FMenu) {
        Invalidate();
        return;
    }
    TBitmap measure(1, 1);
    measure.Canvas().SetFont(Font());
    int left = 0, height = kMinBarHeight;
    TMenuItem& root = FMenu->Items();
    for (int i = 0; i < root.Count(); ++i) {
        TMenuItem* item = root.Items(i);
        if (!item->Visible())
            continue;
        int w = 0, h = 0;
        item->MeasureItem(measure.Canvas(), w, h);
        FItems.push_back(item);
        FRects.push_back(Bounds(left, 0, w, h));
        left += w;
        height = std::max(height, h);
    }
    for (TRect& r : FRects)
        r.Bottom = height;
    SetHeight(height);
    Invalidate();
}

int TMenuBar::ItemAtPos(TPoint p) const
{
    for (std::size_t i = 0; i < FRects.size(); ++i)
        if (PtInRect(FRects[i], p))
            return static_cast<int>(i);
    return -1;
}

void TMenuBar::SetHot(int Index)
{
    if (Index == FHot)
        return;
    if (FHot >= 0)
        InvalidateRect(ItemRect(FHot));
    FHot = Index;
    if (FHot >= 0)
        InvalidateRect(ItemRect(FHot));
}

void TMenuBar::DropItem(int Index)
{
    if (Index < 0 || Index >= ItemCount())
        return;
    TMenuItem* item = BarItem(Index);
    if (!item->Enabled())
        return;
    if (item->Count() == 0) {
        item->Click();
        return;
    }
    FDropped = Index;
    Invalidate();
    FWindow = std::make_unique<TMenuWindow>(FMenu, item);
    const TRect r = ItemRect(Index);
    const TPoint at = ClientToScreen({r.Left, r.Bottom});
    FWindow->SetBounds(at.X, at.Y, FWindow->Width(), FWindow->Height());
    FWindow->OnHide = [this](TObject*) {
        // The mouse left the bar for the menu: nothing of the bar is lit now.
        FDropped = FHot = -1;
        Invalidate();
    };
    FWindow->Show();
}

int TMenuBar::AccelItem(char32_t Key) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->Enabled() && IsAccel(Key, FItems[i]->Caption()))
            return static_cast<int>(i);
    return -1;
}

void TMenuBar::Paint()
{
    TCanvas& c = Canvas();
    c.SetFont(Font());
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        TOwnerDrawState state;
        const int index = static_cast<int>(i);
        if (index == FDropped)
            state.Include(odSelected);
        if (index == FHot)
            state.Include(odHotLight);
        if (!FItems[i]->Enabled())
            state += TOwnerDrawState{odDisabled, odGrayed};
        FItems[i]->AdvancedDrawItem(c, FRects[i], state);
    }
}

void TMenuBar::MouseMove(TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseMove(Shift, X, Y);
    SetHot(ItemAtPos({X, Y}));
}

void TMenuBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft)
        DropItem(ItemAtPos({X, Y}));
}

void TMenuBar::CMMouseLeave(TMessage& Message)
{
    TCustomControl::CMMouseLeave(Message);
    SetHot(-1);
}
