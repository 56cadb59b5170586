#pragma once
// Menus in the platform's manner: items in a tree under a menu, with
// captions ("-" is a separator), check marks, images, shortcuts and click
// handlers. An owner-drawn menu measures and draws each item through the
// item's handlers; a pop-up menu opens in a window of its own and draws
// only there.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/notify_event.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/owner_draw.h"

class TImageList;
class TMenu;
class TMenuBar;
class TMenuWindow;

// A key with its shift keys, as the platform encodes it.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
TShortCut ShortCut(unsigned short Key, TShiftState Shift);
// "Ctrl+S", "Shift+F2", "Alt+Del"; empty for 0.
std::string ShortCutToText(TShortCut ShortCut);
// The reverse; 0 for an empty or unknown text.
TShortCut TextToShortCut(const std::string& Text);

using TMenuMeasureItemEvent = std::function<void(TObject* Sender, TCanvas& ACanvas, int& Width, int& Height)>;
using TAdvancedMenuDrawItemEvent =
    std::function<void(TObject* Sender, TCanvas& ACanvas, TRect ARect, TOwnerDrawState State)>;

class TMenuItem : public TComponent {
    PUBLISHED_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* AOwner);
    // Leaves its parent and frees its own items.
    ~TMenuItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value) { FHint = value; }
    bool IsLine() const { return FCaption == "-"; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int Index) const { return FItems.at(static_cast<std::size_t>(Index)); }
    void Add(TMenuItem* Item) { Insert(Count(), Item); }
    void Insert(int Index, TMenuItem* Item);
    // Takes the item out without freeing it.
    void Remove(TMenuItem* Item);
    // Frees every item.
    void Clear();
    TMenuItem* Parent() const { return FParent; }
    int MenuIndex() const;
    // The menu whose tree holds the item.
    TMenu* GetParentMenu() const;

    TNotifyEvent OnClick;
    virtual void Click();
    TMenuMeasureItemEvent OnMeasureItem;
    TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;

    // What the menu window asks: the handlers when the menu is owner-drawn
    // and they are set, else the platform's plain look.
    void MeasureItem(TCanvas& ACanvas, int& Width, int& Height);
    void AdvancedDrawItem(TCanvas& ACanvas, const TRect& ARect, TOwnerDrawState State);

private:
    friend class TMenu;
    void Changed(bool Rebuild);
    std::string FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FDefault = false;
    bool FVisible = true;
    int FImageIndex = -1;
    TShortCut FShortCut = 0;
    std::string FHint;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr; // set on the root item only
};

using TMenuChangeEvent = std::function<void(TObject* Sender, TMenuItem* Source, bool Rebuild)>;

class TMenu : public TComponent {
    PUBLISHED_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;

    TMenuItem& Items() { return *FItems; }
    const TMenuItem& Items() const { return *FItems; }
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* value);
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool value) { FOwnerDraw = value; }
    TMenuChangeEvent OnChange;

    // Clicks the enabled, visible item (at any depth, its parents enabled
    // and visible too) whose shortcut the key is; false when there is none.
    bool IsShortCut(unsigned short Key, TShiftState Shift);

    // The frame of the menu's window, inside the window (the platform draws
    // a plain one-pixel frame).
    virtual int FrameWidth() const { return 1; }
    virtual void DrawFrame(TCanvas& ACanvas, const TRect& ARect);

protected:
    friend class TMenuItem;
    // Every change of an item or of the tree (Rebuild) and at loading.
    virtual void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild);

private:
    std::unique_ptr<TMenuItem> FItems;
    TImageList* FImages = nullptr;
    bool FOwnerDraw = false;
};

class TMainMenu : public TMenu {
    PUBLISHED_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}
    // The bar showing the menu loses it.
    ~TMainMenu() override;

protected:
    // The bar showing the menu follows every change.
    void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) override;

private:
    friend class TMenuBar;
    TMenuBar* FBar = nullptr;
};

class TPopupMenu : public TMenu {
    PUBLISHED_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;
    // Opens the menu's window with its top-left corner at a screen point;
    // a chosen item's OnClick runs after the window closed.
    virtual void Popup(int X, int Y);
    // The open window (null when closed).
    TMenuWindow* Window() const { return FWindow.get(); }
    TNotifyEvent OnPopup;
    // Whether a right click on a control opens the menu by itself.
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool value) { FAutoPopup = value; }
    // The control the menu was last opened for.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* value) { FPopupComponent = value; }

private:
    std::unique_ptr<TMenuWindow> FWindow;
    bool FAutoPopup = true;
    TComponent* FPopupComponent = nullptr;
};
