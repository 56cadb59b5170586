#pragma once
// The one way Qt calls into our code: the event filter, timers, hand-overs
// from worker threads and every signal connection (guarded_connect.h) run
// their work through GuardedCall, so that an exception stops at the
// application's exception sink instead of crossing the Qt event loop.
#include <exception>
#include <utility>

#include "platform/rtl/exception.h"

// Hands an exception that reached the event loop to the sink (the
// application's OnException, else its error display through the prompter).
void HandleApplicationException(const std::exception& E);

// Runs work; false when it ended by an exception, which went to the sink.
template <class F>
bool GuardedCall(F&& work) noexcept {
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
