#pragma once
// Numbered timers of one control, as a window has them: each tick reaches
// the control as WM_TIMER carrying the timer's number, setting a running
// timer restarts it, and they stop when the owner goes.
#include <map>
#include <memory>

#include "platform/ui/messages.h"

class QTimer;
class TControl;

inline TMessage TimerMessage(unsigned IDEvent) { return {WM_TIMER, static_cast<WPARAM>(IDEvent), 0, 0}; }

class TWMTimer : public TMessageView {
public:
    using TMessageView::TMessageView;
    unsigned TimerID() const { return static_cast<unsigned>(FMessage.WParam); }
};

class TWindowTimers {
public:
    explicit TWindowTimers(TControl& Target);
    ~TWindowTimers();
    TWindowTimers(const TWindowTimers&) = delete;
    TWindowTimers& operator=(const TWindowTimers&) = delete;

    // (Re)starts timer IDEvent with Elapse milliseconds.
    void SetTimer(unsigned IDEvent, int Elapse);
    void KillTimer(unsigned IDEvent);
    bool Running(unsigned IDEvent) const;
    // The running timer's period; -1 when it does not run.
    int Interval(unsigned IDEvent) const;

private:
    TControl& FTarget;
    std::map<unsigned, std::unique_ptr<QTimer>> FTimers;
};
