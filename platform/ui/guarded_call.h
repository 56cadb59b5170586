#pragma once
// The one way Qt calls into our code: the event filter, timers, hand-overs
// from worker threads and every signal connection run their work through
// GuardedCall, so that an exception stops at the application's exception
// sink instead of crossing the Qt event loop.
#include <QObject>

#include <exception>
#include <utility>

#include "platform/rtl/exception.h"

// Hands an exception that reached the event loop to the sink (the
// application's OnException, else its error display through the prompter).
void HandleApplicationException(const std::exception& E);

// Runs work; false when it ended by an exception, which went to the sink.
template <class F>
bool GuardedCall(F&& work) noexcept
{
    try {
        std::forward<F>(work)();
        return true;
    } catch (const std::exception& e) {
        HandleApplicationException(e);
    } catch (...) {
        HandleApplicationException(Exception("Unknown error"));
    }
    return false;
}

namespace guarded_call_detail {
// The slot wrapped with the same parameters, so that Qt passes it the
// signal's arguments it takes and no more.
template <class Slot, class R, class C, class... Args>
auto Wrap(Slot slot, R (C::*)(Args...) const)
{
    return [slot = std::move(slot)](Args... args) { GuardedCall([&] { slot(std::forward<Args>(args)...); }); };
}
template <class Slot, class R, class C, class... Args>
auto Wrap(Slot slot, R (C::*)(Args...))
{
    return [slot = std::move(slot)](Args... args) mutable { GuardedCall([&] { slot(std::forward<Args>(args)...); }); };
}
} // namespace guarded_call_detail

// QObject::connect of a signal to a lambda that runs guarded; the
// connection ends with context.
template <class Sender, class Signal, class Slot>
QMetaObject::Connection GuardedConnect(Sender* sender, Signal signal, const QObject* context, Slot slot)
{
    return QObject::connect(sender, signal, context, guarded_call_detail::Wrap(std::move(slot), &Slot::operator()));
}
