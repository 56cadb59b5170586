#include "platform/ui/actions.h"

#include <algorithm>

#include "platform/rtl/published.h"

const TClassInfo& TAction::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TAction>()
                                     .String("Caption", &TAction::Caption, &TAction::SetCaption)
                                     .Boolean("Enabled", &TAction::Enabled, &TAction::SetEnabled, true)
                                     .Boolean("Checked", &TAction::Checked, &TAction::SetChecked, false)
                                     .String("Hint", &TAction::Hint, &TAction::SetHint)
                                     .Integer("ImageIndex", &TAction::ImageIndex, &TAction::SetImageIndex, -1)};
    return info;
}

TAction::TAction(TComponent* AOwner) : TComponent(AOwner) {}

TAction::~TAction()
{
    while (!FLinks.empty()) {
        TActionLink* link = FLinks.back();
        link->ActionDestroying();
        link->SetAction(nullptr);
    }
}

void TAction::SetCaption(const std::string& value)
{
    if (value != FCaption) {
        FCaption = value;
        Change();
    }
}
void TAction::SetEnabled(bool value)
{
    if (value != FEnabled) {
        FEnabled = value;
        Change();
    }
}
void TAction::SetChecked(bool value)
{
    if (value != FChecked) {
        FChecked = value;
        Change();
    }
}
void TAction::SetHint(const std::string& value)
{
    if (value != FHint) {
        FHint = value;
        Change();
    }
}
void TAction::SetImageIndex(int value)
{
    if (value != FImageIndex) {
        FImageIndex = value;
        Change();
    }
}

void TAction::Change()
{
    const std::vector<TActionLink*> links = FLinks;
    for (TActionLink* link : links)
        link->ActionChanged();
}

bool TAction::Execute()
{
    if (!FEnabled || !OnExecute)
        return false;
    OnExecute(this);
    return true;
}

bool TAction::DoHint(std::string& HintStr)
{
    bool canShow = true;
    if (OnHint)
        OnHint(HintStr, canShow);
    return canShow;
}

TActionLink::~TActionLink() { SetAction(nullptr); }

void TActionLink::SetAction(TAction* value)
{
    if (value == FAction)
        return;
    if (FAction)
        std::erase(FAction->FLinks, this);
    FAction = value;
    if (FAction) {
        FAction->FLinks.push_back(this);
        ActionChanged();
    }
}

bool TActionLink::Execute() { return FAction && FAction->Execute(); }

void TActionLink::ActionChanged()
{
    if (!FAction)
        return;
    SetCaption(FAction->Caption());
    SetEnabled(FAction->Enabled());
    SetChecked(FAction->Checked());
    SetHint(FAction->Hint());
    SetImageIndex(FAction->ImageIndex());
    SetOnExecute(FAction->OnExecute);
}
