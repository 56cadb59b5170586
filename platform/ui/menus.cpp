#include "platform/ui/menus.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/rtl/published.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/menu_window.h"

namespace {
std::string KeyName(unsigned short key)
{
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, static_cast<char>(key));
    if (key >= VK_F1 && key <= VK_F12)
        return "F" + std::to_string(key - VK_F1 + 1);
    switch (key) {
    case VK_BACK: return "BkSp";
    case VK_TAB: return "Tab";
    case VK_RETURN: return "Enter";
    case VK_ESCAPE: return "Esc";
    case VK_SPACE: return "Space";
    case VK_PRIOR: return "PgUp";
    case VK_NEXT: return "PgDn";
    case VK_END: return "End";
    case VK_HOME: return "Home";
    case VK_LEFT: return "Left";
    case VK_UP: return "Up";
    case VK_RIGHT: return "Right";
    case VK_DOWN: return "Down";
    case VK_INSERT: return "Ins";
    case VK_DELETE: return "Del";
    default: return {};
    }
}
} // namespace

TShortCut ShortCut(unsigned short Key, TShiftState Shift)
{
    TShortCut s = Key & 0xFF;
    if (Shift.Contains(ssShift))
        s |= scShift;
    if (Shift.Contains(ssCtrl))
        s |= scCtrl;
    if (Shift.Contains(ssAlt))
        s |= scAlt;
    return s;
}

std::string ShortCutToText(TShortCut ShortCut)
{
    const std::string name = KeyName(ShortCut & 0xFF);
    if (name.empty())
        return {};
    std::string text;
    if (ShortCut & scShift)
        text += "Shift+";
    if (ShortCut & scCtrl)
        text += "Ctrl+";
    if (ShortCut & scAlt)
        text += "Alt+";
    return text + name;
}

TShortCut TextToShortCut(const std::string& Text)
{
    std::string_view rest = Text;
    TShortCut shift = 0;
    for (bool more = true; more;) {
        more = false;
        for (auto [prefix, bit] : {std::pair{"Shift+", scShift}, {"Ctrl+", scCtrl}, {"Alt+", scAlt}}) {
            if (rest.starts_with(prefix)) {
                rest.remove_prefix(std::string_view(prefix).size());
                shift |= bit;
                more = true;
            }
        }
    }
    if (rest.empty())
        return 0;
    for (unsigned short key = 1; key <= 0xFF; ++key)
        if (KeyName(key) == rest)
            return static_cast<TShortCut>(key | shift);
    return 0;
}

// ---- TMenuItem

const TClassInfo& TMenuItem::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TMenuItem>()
                                     .String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
                                     .Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false)
                                     .Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true)
                                     .Integer("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex, -1)};
    return info;
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem()
{
    Clear();
    if (FParent)
        FParent->Remove(this);
}

void TMenuItem::SetCaption(const std::string& value)
{
    if (value != FCaption) {
        FCaption = value;
        Changed(false);
    }
}
void TMenuItem::SetChecked(bool value)
{
    if (value != FChecked) {
        FChecked = value;
        Changed(false);
    }
}
void TMenuItem::SetEnabled(bool value)
{
    if (value != FEnabled) {
        FEnabled = value;
        Changed(false);
    }
}
void TMenuItem::SetDefault(bool value)
{
    if (value != FDefault) {
        FDefault = value;
        Changed(false);
    }
}
void TMenuItem::SetVisible(bool value)
{
    if (value != FVisible) {
        FVisible = value;
        Changed(true);
    }
}
void TMenuItem::SetImageIndex(int value)
{
    if (value != FImageIndex) {
        FImageIndex = value;
        Changed(false);
    }
}
void TMenuItem::SetShortCut(TShortCut value)
{
    if (value != FShortCut) {
        FShortCut = value;
        Changed(false);
    }
}

void TMenuItem::Insert(int Index, TMenuItem* Item)
{
    if (Item->FParent)
        throw Exception("Menu item is already inserted");
    Index = std::clamp(Index, 0, Count());
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
    Changed(true);
}

void TMenuItem::Remove(TMenuItem* Item)
{
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    Item->FParent = nullptr;
    Changed(true);
}

void TMenuItem::Clear()
{
    while (!FItems.empty())
        delete FItems.back();
}

int TMenuItem::MenuIndex() const
{
    if (!FParent)
        return -1;
    return static_cast<int>(std::find(FParent->FItems.begin(), FParent->FItems.end(), this) - FParent->FItems.begin());
}

TMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* root = this;
    while (root->FParent)
        root = root->FParent;
    return root->FMenu;
}

void TMenuItem::Click()
{
    if (FEnabled && OnClick)
        OnClick(this);
}

void TMenuItem::Changed(bool Rebuild)
{
    if (TMenu* menu = GetParentMenu())
        menu->MenuChanged(this, this, Rebuild);
}

void TMenuItem::MeasureItem(TCanvas& ACanvas, int& Width, int& Height)
{
    TMenu* menu = GetParentMenu();
    if (menu && menu->OwnerDraw() && OnMeasureItem) {
        OnMeasureItem(this, ACanvas, Width, Height);
        return;
    }
    if (IsLine()) {
        Width = 20;
        Height = 8;
        return;
    }
    std::string text = FCaption;
    if (FShortCut)
        text += "    " + ShortCutToText(FShortCut);
    const TSize size = ACanvas.TextExtent(text);
    Width = size.cx + 40;
    Height = std::max(size.cy + 6, 19);
}

void TMenuItem::AdvancedDrawItem(TCanvas& ACanvas, const TRect& ARect, TOwnerDrawState State)
{
    TMenu* menu = GetParentMenu();
    if (menu && menu->OwnerDraw() && OnAdvancedDrawItem) {
        OnAdvancedDrawItem(this, ACanvas, ARect, State);
        return;
    }
    const bool selected = State.Contains(odSelected);
    ACanvas.Brush().SetStyle(bsSolid);
    ACanvas.Brush().SetColor(selected ? clHighlight : clMenu);
    ACanvas.FillRect(ARect);
    if (IsLine()) {
        const int y = (ARect.Top + ARect.Bottom) / 2;
        ACanvas.Pen().SetColor(clBtnShadow);
        ACanvas.MoveTo(ARect.Left + 2, y);
        ACanvas.LineTo(ARect.Right - 2, y);
        return;
    }
    ACanvas.Brush().SetStyle(bsClear);
    ACanvas.Font().SetColor(!FEnabled ? clGrayText : selected ? clHighlightText : clMenuText);
    const int y = ARect.Top + (ARect.Height() - ACanvas.TextHeight(FCaption)) / 2;
    ACanvas.TextOut(ARect.Left + 20, y, FCaption);
    if (FShortCut) {
        const std::string sc = ShortCutToText(FShortCut);
        ACanvas.TextOut(ARect.Right - 10 - ACanvas.TextWidth(sc), y, sc);
    }
}

// ---- TMenu

const TClassInfo& TMenu::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TMenu>()};
    return info;
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr))
{
    FItems->FMenu = this;
}

TMenu::~TMenu()
{
    FItems->FMenu = nullptr;
    FItems->Clear();
}

void TMenu::SetImages(TImageList* value)
{
    if (value == FImages)
        return;
    FImages = value;
    MenuChanged(this, nullptr, false);
}

void TMenu::MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild)
{
    if (OnChange)
        OnChange(Sender, Source, Rebuild);
}

bool TMenu::IsShortCut(unsigned short Key, TShiftState Shift)
{
    const TShortCut wanted = ShortCut(Key, Shift);
    if ((wanted & 0xFF) == 0)
        return false;
    std::function<TMenuItem*(TMenuItem&)> find = [&](TMenuItem& parent) -> TMenuItem* {
        for (int i = 0; i < parent.Count(); ++i) {
            TMenuItem* item = parent.Items(i);
            if (!item->Visible() || !item->Enabled())
                continue;
            if (item->ShortCut() == wanted)
                return item;
            if (TMenuItem* inner = find(*item))
                return inner;
        }
        return nullptr;
    };
    TMenuItem* item = find(Items());
    if (!item)
        return false;
    item->Click();
    return true;
}

void TMenu::DrawFrame(TCanvas& ACanvas, const TRect& ARect)
{
    ACanvas.Brush().SetColor(clBtnShadow);
    ACanvas.FrameRect(ARect);
}

// ---- TPopupMenu and TMainMenu

const TClassInfo& TMainMenu::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TMainMenu>()};
    return info;
}

TMainMenu::~TMainMenu()
{
    if (FBar)
        FBar->SetMenu(nullptr);
}

void TMainMenu::MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild)
{
    if (FBar)
        FBar->MenuChanged(Source, Rebuild);
    TMenu::MenuChanged(Sender, Source, Rebuild);
}

const TClassInfo& TPopupMenu::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TPopupMenu>()};
    return info;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}
TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int X, int Y)
{
    if (OnPopup)
        OnPopup(this);
    FWindow = std::make_unique<TMenuWindow>(this, &Items());
    FWindow->SetBounds(X, Y, FWindow->Width(), FWindow->Height());
    FWindow->Show();
}
