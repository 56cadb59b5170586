#include "app/action.h"

#include "platform/rtl/published.h"

const TClassInfo& TAction::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TAction>()
                                     .String("Caption", &TAction::Caption, &TAction::SetCaption)
                                     .String("Hint", &TAction::Hint, &TAction::SetHint)
                                     .Boolean("Enabled", &TAction::Enabled, &TAction::SetEnabled, true)
                                     .Boolean("Checked", &TAction::Checked, &TAction::SetChecked, false));
    return info;
}

TAction::TAction(TComponent* AOwner) : TComponent(AOwner) {}

void TAction::SetCaption(const std::string& value)
{
    if (value == FCaption) return;
    FCaption = value;
    Changed();
}

void TAction::SetHint(const std::string& value)
{
    if (value == FHint) return;
    FHint = value;
    Changed();
}

void TAction::SetShortCut(const std::string& value)
{
    if (value == FShortCut) return;
    FShortCut = value;
    Changed();
}

void TAction::SetEnabled(bool value)
{
    if (value == FEnabled) return;
    FEnabled = value;
    Changed();
}

void TAction::SetChecked(bool value)
{
    if (value == FChecked) return;
    FChecked = value;
    Changed();
}

bool TAction::Execute()
{
    if (!FEnabled || !OnExecute) return false;
    OnExecute(this);
    return true;
}

void TAction::Changed()
{
    for (const auto& listener : FListeners) listener();
}
