#pragma once
// A link that lets a client the platform has no link class for (a Qt menu
// entry, a tool button built by hand) follow every change of its action.
#include <functional>
#include <utility>

#include "platform/ui/actions.h"

class TActionFollower : public TActionLink {
public:
    // Binds to Action and calls Follow now and after each change.
    TActionFollower(TAction* Action, std::function<void(const TAction&)> Follow) : FFollow(std::move(Follow))
    {
        SetAction(Action);
    }

protected:
    void ActionChanged() override
    {
        if (Action())
            FFollow(*Action());
    }

private:
    std::function<void(const TAction&)> FFollow;
};
