#pragma once
// The platform's window timers: numbered timers of one control that keep
// sending it WM_TIMER (WParam: the timer's number) until they are killed.
// Setting a running timer again restarts it with the new interval.
#include <map>
#include <memory>

class QTimer;
class TControl;

class TWindowTimers {
public:
    explicit TWindowTimers(TControl& Owner);
    ~TWindowTimers();
    TWindowTimers(const TWindowTimers&) = delete;
    TWindowTimers& operator=(const TWindowTimers&) = delete;

    void Set(int Id, int IntervalMs);
    void Kill(int Id);
    bool Active(int Id) const;
    // The interval of a running timer; -1 when it is not running.
    int Interval(int Id) const;

private:
    TControl& FOwner;
    std::map<int, std::unique_ptr<QTimer>> FTimers;
};
