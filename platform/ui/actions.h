#pragma once
// Actions and action links in the platform's manner: an action carries a
// caption, an enabled and a checked state, a hint, an image index and an
// execute handler;
// a link binds a client (a button, an item) to it, pushes the action's
// values into the client and hears when the action changes or goes.
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/notify_event.h"

class TActionLink;

// May change the hint before it shows; CanShow false suppresses it.
using THintEvent = std::function<void(std::string& HintStr, bool& CanShow)>;

class TAction : public TComponent {
    PUBLISHED_CLASS(TAction, TComponent)
public:
    explicit TAction(TComponent* AOwner);
    // Every bound client loses its binding.
    ~TAction() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // The handler sets it; a click does not toggle it by itself.
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    TNotifyEvent OnExecute;
    THintEvent OnHint;

    // Runs OnExecute when enabled and assigned; true when it ran.
    virtual bool Execute();
    // The hint as it will show (through OnHint); false to show none.
    bool DoHint(std::string& HintStr);

private:
    friend class TActionLink;
    void Change();
    std::string FCaption;
    bool FEnabled = true;
    bool FChecked = false;
    std::string FHint;
    int FImageIndex = -1;
    std::vector<TActionLink*> FLinks;
};

class TActionLink {
public:
    TActionLink() = default;
    virtual ~TActionLink();
    TActionLink(const TActionLink&) = delete;
    TActionLink& operator=(const TActionLink&) = delete;

    TAction* Action() const { return FAction; }
    // Binds (or, with null, unbinds) and pushes the action's values.
    void SetAction(TAction* value);
    // Runs the action; false when there is none or it did not run.
    bool Execute();

    // A value of the client counts as linked while it equals the action's.
    virtual bool IsCaptionLinked() const { return false; }
    virtual bool IsEnabledLinked() const { return false; }
    virtual bool IsCheckedLinked() const { return false; }
    virtual bool IsHintLinked() const { return false; }
    virtual bool IsImageIndexLinked() const { return false; }
    virtual bool IsOnExecuteLinked() const { return false; }

protected:
    // The action changed (or was bound): push every value into the client.
    virtual void ActionChanged();
    // The action is going; the link is unbound after this call.
    virtual void ActionDestroying() {}
    virtual void SetCaption(const std::string&) {}
    virtual void SetEnabled(bool) {}
    virtual void SetChecked(bool) {}
    virtual void SetHint(const std::string&) {}
    virtual void SetImageIndex(int) {}
    virtual void SetOnExecute(const TNotifyEvent&) {}

private:
    friend class TAction;
    TAction* FAction = nullptr;
};
