#include "platform/ui/edit_actions.h"

#include "platform/ui/forms.h"

namespace {

TEditActionTarget* FocusedTarget()
{
    return Screen ? dynamic_cast<TEditActionTarget*>(Screen->ActiveControl()) : nullptr;
}

} // namespace

bool TEditAction::Execute()
{
    if (OnExecute)
        return TAction::Execute();
    TEditActionTarget* target = FocusedTarget();
    return Enabled() && target && target->ExecuteAction(*this);
}

void TEditAction::Update()
{
    TEditActionTarget* target = FocusedTarget();
    if (!target || !target->UpdateAction(*this))
        SetEnabled(false);
}
