#include "platform/ui/beep.h"

#include <QApplication>

namespace {
std::function<void()>& Handler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void MessageBeep()
{
    if (Handler())
        Handler()();
    else
        QApplication::beep();
}

std::function<void()> SetBeepHandler(std::function<void()> handler)
{
    std::function<void()> old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}
