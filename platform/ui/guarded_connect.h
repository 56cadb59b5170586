#pragma once
// Signal connections into our code, each slot run through GuardedCall.
#include <QObject>

#include <utility>

#include "platform/ui/guarded_call.h"

namespace guarded_connect_detail {
// The slot wrapped with the same parameters, so that Qt passes it the
// signal's arguments it takes and no more.
template <class Slot, class R, class C, class... Args>
auto Wrap(Slot slot, R (C::*)(Args...) const) {
    return [slot = std::move(slot)](Args... args) { GuardedCall([&] { slot(std::forward<Args>(args)...); }); };
}
template <class Slot, class R, class C, class... Args>
auto Wrap(Slot slot, R (C::*)(Args...)) {
    return [slot = std::move(slot)](Args... args) mutable {
        GuardedCall([&] { slot(std::forward<Args>(args)...); });
    };
}
}  // namespace guarded_connect_detail

// QObject::connect of a signal to a lambda that runs guarded; the
// connection ends with context.
template <class Sender, class Signal, class Slot>
QMetaObject::Connection GuardedConnect(Sender* sender, Signal signal, const QObject* context, Slot slot) {
    return QObject::connect(sender, signal, context, guarded_connect_detail::Wrap(std::move(slot), &Slot::operator()));
}
