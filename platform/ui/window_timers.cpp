#include "platform/ui/window_timers.h"

#include <QTimer>

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/guarded_call.h"

TWindowTimers::TWindowTimers(TControl& Owner) : FOwner(Owner) {}

TWindowTimers::~TWindowTimers() = default;

void TWindowTimers::Set(int Id, int IntervalMs)
{
    std::unique_ptr<QTimer>& timer = FTimers[Id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        GuardedConnect(timer.get(), &QTimer::timeout, timer.get(),
                       [this, Id] { FOwner.Perform(WM_TIMER, static_cast<WPARAM>(Id)); });
    }
    timer->start(std::max(0, IntervalMs));
}

void TWindowTimers::Kill(int Id)
{
    auto it = FTimers.find(Id);
    if (it != FTimers.end())
        it->second->stop();
}

bool TWindowTimers::Active(int Id) const
{
    auto it = FTimers.find(Id);
    return it != FTimers.end() && it->second->isActive();
}

int TWindowTimers::Interval(int Id) const { return Active(Id) ? FTimers.at(Id)->interval() : -1; }
