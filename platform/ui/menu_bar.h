#pragma once
// The bar of a main menu along the top of a form: the menu's top-level
// items side by side, each measured and drawn by the item; pressing one
// drops its items in a menu window under it (or clicks an item without
// items).
#include <memory>
#include <vector>

#include "platform/ui/controls.h"

class TMainMenu;
class TMenuItem;
class TMenuWindow;

class TMenuBar : public TCustomControl {
    PUBLISHED_CLASS(TMenuBar, TCustomControl)
public:
    explicit TMenuBar(TComponent* AOwner);
    ~TMenuBar() override;

    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* value);
    // Measures the top-level items again.
    void LayoutItems();
    // What the menu reports: a new tree or a changed bar item is measured
    // again, any other change repaints.
    void MenuChanged(TMenuItem* Source, bool Rebuild);
    int ItemCount() const { return static_cast<int>(FRects.size()); }
    TRect ItemRect(int Index) const { return FRects.at(static_cast<std::size_t>(Index)); }
    TMenuItem* BarItem(int Index) const { return FItems.at(static_cast<std::size_t>(Index)); }
    int ItemAtPos(TPoint p) const;
    int HotItem() const { return FHot; }
    int DroppedItem() const { return FDropped; }
    TMenuWindow* DropWindow() const { return FWindow.get(); }
    // Opens the item's menu under it, or clicks an item without items.
    void DropItem(int Index);
    // The enabled bar item whose caption marks Key ("&F"), or -1.
    int AccelItem(char32_t Key) const;

protected:
    void Paint() override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void CMMouseLeave(TMessage& Message) override;

private:
    void SetHot(int Index);
    TMainMenu* FMenu = nullptr;
    std::vector<TMenuItem*> FItems;
    std::vector<TRect> FRects;
    int FHot = -1;
    int FDropped = -1;
    std::unique_ptr<TMenuWindow> FWindow;
};
