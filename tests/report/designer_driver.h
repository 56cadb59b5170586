#pragma once
// Driving the report designer as a user would: mouse presses, drags and
// keys on the design page (in page coordinates), and a modal runner that
// plays a script on each dialog the designer opens instead of waiting.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QDialog>
#include <deque>
#include <functional>

#include "platform/report/ui/report_design_page.h"
#include "platform/report/ui/report_modal.h"

namespace designer_driver {

inline void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, modifiers);
    QCoreApplication::sendEvent(w, &e);
}

// A left click at a point of the page.
inline void Click(TfrDesignPage* page, int x, int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint at = TfrDesignPage::ToWidget(x, y);
    Mouse(page, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    Mouse(page, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
}

inline void RightClick(TfrDesignPage* page, int x, int y)
{
    const QPoint at = TfrDesignPage::ToWidget(x, y);
    Mouse(page, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    Mouse(page, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
}

// Press at one page point, move to the other in a few steps, release.
inline void Drag(TfrDesignPage* page, QPoint from, QPoint to, int steps = 3)
{
    const QPoint start = TfrDesignPage::ToWidget(from.x(), from.y());
    const QPoint end = TfrDesignPage::ToWidget(to.x(), to.y());
    Mouse(page, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
        Mouse(page, QEvent::MouseMove, start + (end - start) * i / steps, Qt::NoButton, Qt::LeftButton);
    Mouse(page, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

inline void Key(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(w, &press);
}

// Made on a test's stack: each dialog run modally meanwhile is shown, handed
// to the next step of the script and answered with what the dialog's own
// buttons left in its result. A dialog the script did not foresee fails.
class ScriptedDialogs {
public:
    using Step = std::function<void(QDialog& Dialog)>;
    ScriptedDialogs()
    {
        FOld = frSetModalRunner([this](QDialog& d) {
            ++FRun;
            if (FSteps.empty()) {
                ADD_FAILURE() << "a dialog nobody expected: " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            Step step = std::move(FSteps.front());
            FSteps.pop_front();
            d.setResult(QDialog::Rejected);
            d.show();
            step(d);
            d.hide();
            return d.result();
        });
    }
    ~ScriptedDialogs() { frSetModalRunner(std::move(FOld)); }
    ScriptedDialogs& Then(Step s)
    {
        FSteps.push_back(std::move(s));
        return *this;
    }
    int Run() const { return FRun; }
    std::size_t Unused() const { return FSteps.size(); }

private:
    TfrModalRunner FOld;
    std::deque<Step> FSteps;
    int FRun = 0;
};

} // namespace designer_driver
