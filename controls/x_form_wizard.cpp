#include "controls/x_form_wizard.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/rtl/published.h"
#include "platform/ui/dialog_codes.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/window_effects.h"

namespace {
constexpr int kTranslucent = 180;
constexpr int kSameRow = 5;

std::string FourDigits(int v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", v);
    return buf;
}

bool Loading(const TComponent* c) { return c->ComponentState().Contains(TComponentStateItem::csLoading); }
} // namespace

std::vector<int> TabOrderByPosition(const std::vector<TPoint>& Positions)
{
    struct TEntry {
        int Top, Left, Index;
        std::string Key() const { return FourDigits(Top) + FourDigits(Left); }
    };
    std::vector<TEntry> entries;
    for (std::size_t i = 0; i < Positions.size(); ++i)
        entries.push_back({Positions[i].Y, Positions[i].X, static_cast<int>(i)});
    auto sortByKey = [&] {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const TEntry& a, const TEntry& b) { return a.Key() < b.Key(); });
    };
    sortByKey();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const int d = entries[i].Top - entries[i - 1].Top;
        if (d >= 1 && d < kSameRow)
            entries[i].Top = entries[i - 1].Top;
    }
    sortByKey();
    std::vector<int> order;
    for (const TEntry& e : entries)
        order.push_back(e.Index);
    return order;
}

void ArrangeTabOrder(TWinControl* Parent, bool Recursive)
{
    std::vector<TWinControl*> children;
    std::vector<TPoint> positions;
    for (TControl* c : Parent->ControlList()) {
        auto* w = dynamic_cast<TWinControl*>(c);
        if (!w)
            continue;
        if (Recursive)
            ArrangeTabOrder(w, true);
        children.push_back(w);
        positions.push_back({w->Left(), w->Top()});
    }
    const std::vector<int> order = TabOrderByPosition(positions);
    for (std::size_t k = 0; k < order.size(); ++k)
        children[static_cast<std::size_t>(order[k])]->SetTabOrder(static_cast<int>(k));
}

// ---- TKeyWizard

const TClassInfo& TKeyWizard::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TKeyWizard>().Boolean("Active", &TKeyWizard::Active, &TKeyWizard::SetActive, true)};
    return info;
}

TKeyWizard::TKeyWizard(TComponent* Owner) : FForm(dynamic_cast<TForm*>(Owner)) {}

TKeyWizard::~TKeyWizard()
{
    if (!FHooked || !FForm)
        return;
    FForm->SetKeyPreview(FSavedKeyPreview);
    FForm->OnKeyDown = FSavedKeyDown;
    FForm->OnKeyPress = FSavedKeyPress;
}

void TKeyWizard::Hook()
{
    if (FHooked || !FForm)
        return;
    FSavedKeyPreview = FForm->KeyPreview();
    FSavedKeyDown = FForm->OnKeyDown;
    FSavedKeyPress = FForm->OnKeyPress;
    FForm->SetKeyPreview(true);
    FForm->OnKeyDown = [this](TObject* s, unsigned short& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    FForm->OnKeyPress = [this](TObject* s, char32_t& k) { FormKeyPress(s, k); };
    FHooked = true;
}

LRESULT TKeyWizard::ActiveControlCodes() const
{
    TWinControl* active = FForm->ActiveControl();
    return active ? active->Perform(WM_GETDLGCODE) : 0;
}

void TKeyWizard::FormKeyDown(TObject* Sender, unsigned short& Key, TShiftState Shift)
{
    TWinControl* active = FForm->ActiveControl();
    if (FActive && active) {
        const LRESULT codes = ActiveControlCodes();
        const bool enterFree = !(codes & (DLGC_WANTTAB | DLGC_WANTALLKEYS));
        const bool arrowsFree = !(codes & DLGC_WANTARROWS);
        const bool upDown = FOptions.Contains(koUpDownArrow), leftRight = FOptions.Contains(koLeftRightArrow);
        int move = 0;
        if (Key == VK_RETURN && enterFree && FOptions.Contains(koEnter))
            move = 1;
        if (arrowsFree) {
            if ((Key == VK_DOWN && upDown) || (Key == VK_RIGHT && leftRight))
                move = 1;
            if ((Key == VK_UP && upDown) || (Key == VK_LEFT && leftRight))
                move = -1;
        }
        if (move != 0)
            SelectNextControl(active, move > 0);
        if (arrowsFree &&
            (((Key == VK_UP || Key == VK_DOWN) && upDown) || ((Key == VK_LEFT || Key == VK_RIGHT) && leftRight)))
            Key = 0;
    }
    if (FSavedKeyDown)
        FSavedKeyDown(Sender, Key, Shift);
}

void TKeyWizard::FormKeyPress(TObject* Sender, char32_t& Key)
{
    if (FActive && FForm->ActiveControl() && !(ActiveControlCodes() & DLGC_WANTALLKEYS) && FOptions.Contains(koEnter) &&
        Key == U'\r')
        Key = 0;
    if (FSavedKeyPress)
        FSavedKeyPress(Sender, Key);
}

// ---- TXFormWizard

const TClassInfo& TXFormWizard::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TXFormWizard>()
            .Boolean("AdjustOrder", &TXFormWizard::AdjustOrder, &TXFormWizard::SetAdjustOrder, false)
            .Boolean("Transparent", &TXFormWizard::Transparent, &TXFormWizard::SetTransparent, false)
            .Boolean("FullScreen", &TXFormWizard::FullScreen, &TXFormWizard::SetFullScreen, false)};
    return info;
}

TXFormWizard::TXFormWizard(TComponent* AOwner) : TComponent(nullptr)
{
    if (AOwner) {
        for (int i = 0; i < AOwner->ComponentCount(); ++i)
            if (dynamic_cast<TXFormWizard*>(AOwner->Components(i)))
                throw EInvalidOperation("在一个窗口上仅能有一个TXFormWizard实例！");
        AOwner->InsertComponent(this);
    }
    FKeyOptions = std::make_unique<TKeyWizard>(AOwner);
    if (AOwner && !Loading(AOwner))
        FKeyOptions->Hook();
}

TXFormWizard::~TXFormWizard() = default;

void TXFormWizard::Loaded()
{
    TComponent::Loaded();
    FKeyOptions->Hook();
    if (FAdjustOrder && FPendingOrder) {
        FPendingOrder = false;
        if (auto* w = dynamic_cast<TWinControl*>(Owner()))
            ArrangeTabOrder(w, true);
    }
    if (FFullScreen)
        FillWorkArea();
}

void TXFormWizard::FillWorkArea()
{
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!form || form->ComponentState().Contains(TComponentStateItem::csDesigning) || !Screen)
        return;
    form->SetBoundsRect(Screen->WorkAreaRect());
}

void TXFormWizard::SetAdjustOrder(bool value)
{
    if (value == FAdjustOrder)
        return;
    FAdjustOrder = value;
    if (!value)
        return;
    if (Loading(this) || (Owner() && Loading(Owner())))
        FPendingOrder = true;
    else if (auto* w = dynamic_cast<TWinControl*>(Owner()))
        ArrangeTabOrder(w, true);
}

void TXFormWizard::SetFullScreen(bool value)
{
    if (value == FFullScreen)
        return;
    FFullScreen = value;
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!value || !form)
        return;
    form->SetPosition(poDesigned);
    // A window built in code has no end of loading to wait for.
    if (!Loading(form))
        FillWorkArea();
}

void TXFormWizard::SetTransparent(bool value)
{
    if (value == FTransparent)
        return;
    FTransparent = value;
    if (auto* form = dynamic_cast<TForm*>(Owner()))
        SetWindowOpacity(*form, value ? kTranslucent : 255);
}
