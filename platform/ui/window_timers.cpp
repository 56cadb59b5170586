#include "platform/ui/window_timers.h"

#include <QTimer>

#include "platform/ui/controls.h"
#include "platform/ui/guarded_call.h"

TWindowTimers::TWindowTimers(TControl& Target) : FTarget(Target) {}

TWindowTimers::~TWindowTimers() = default;

void TWindowTimers::SetTimer(unsigned IDEvent, int Elapse)
{
    std::unique_ptr<QTimer>& timer = FTimers[IDEvent];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        GuardedConnect(timer.get(), &QTimer::timeout, timer.get(),
                       [this, IDEvent] { FTarget.Perform(TimerMessage(IDEvent)); });
    }
    timer->start(Elapse < 0 ? 0 : Elapse);
}

void TWindowTimers::KillTimer(unsigned IDEvent)
{
    if (auto it = FTimers.find(IDEvent); it != FTimers.end())
        it->second->stop();
}

bool TWindowTimers::Running(unsigned IDEvent) const
{
    auto it = FTimers.find(IDEvent);
    return it != FTimers.end() && it->second->isActive();
}

int TWindowTimers::Interval(unsigned IDEvent) const { return Running(IDEvent) ? FTimers.at(IDEvent)->interval() : -1; }
