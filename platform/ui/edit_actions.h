#pragma once
// The platform's standard edit actions (cut, copy, paste, select all,
// delete). Without an OnExecute of their own they act on the focused
// control when it takes edit actions, and it says whether they are enabled.
#include "platform/ui/actions.h"

enum class TEditActionKind { eaCut, eaCopy, eaPaste, eaSelectAll, eaDelete };
using enum TEditActionKind;

class TEditAction;

// A control that takes the standard edit actions.
class TEditActionTarget {
public:
    virtual ~TEditActionTarget() = default;
    // True when the control carried the action out.
    virtual bool ExecuteAction(TEditAction& Action) = 0;
    // True when the control decided the action's enabled state.
    virtual bool UpdateAction(TEditAction& Action) = 0;
};

class TEditAction : public TAction {
public:
    TEditAction(TComponent* AOwner, TEditActionKind Kind) : TAction(AOwner), FKind(Kind) {}
    TEditActionKind Kind() const { return FKind; }
    // OnExecute when assigned, else the focused control's handling.
    bool Execute() override;
    // The focused control sets the enabled state (disabled when none takes
    // edit actions).
    void Update();

private:
    TEditActionKind FKind;
};
