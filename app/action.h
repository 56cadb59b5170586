#pragma once
// A command of a window in the platform's manner: caption, hint, shortcut,
// enabled and checked state and the handler, shared by the menu entries and
// tool buttons linked to it, which follow its changes.
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/notify_event.h"

class TAction : public TComponent {
    PUBLISHED_CLASS(TAction, TComponent)
public:
    explicit TAction(TComponent* AOwner);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value);
    // As the platform writes it: "Ctrl+G", "Ctrl+Alt+D", "Alt+X"; "" for none.
    const std::string& ShortCut() const { return FShortCut; }
    void SetShortCut(const std::string& value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);

    TNotifyEvent OnExecute;
    // Runs OnExecute when enabled (through the application's guarded call
    // when it comes from a click); false when disabled or unassigned.
    bool Execute();

    // Linked clients hear of every change of the action's look.
    void AddChangeListener(std::function<void()> Listener) { FListeners.push_back(std::move(Listener)); }

private:
    void Changed();
    std::string FCaption;
    std::string FHint;
    std::string FShortCut;
    bool FEnabled = true;
    bool FChecked = false;
    std::vector<std::function<void()>> FListeners;
};
