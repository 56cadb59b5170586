// The shift state that handlers see is the one the Qt event carried, the
// same for mouse and keys, whatever the keyboard holds by the time the
// handler runs: Shift, Ctrl, Alt and every combination of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/forms.h"
#include "tests/support/ui_test_support.h"

namespace {

struct TSeen {
    std::string what;
    TShiftState shift;
    bool operator==(const TSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TSeen& s) { return out << s.what << " " << s.shift.Bits(); }

// A focusable windowed control that logs what reaches its handlers.
class TShiftProbe : public TCustomControl {
public:
    explicit TShiftProbe(TComponent* AOwner) : TCustomControl(AOwner) { SetTabStop(true); }
    std::vector<TSeen> seen;

protected:
    void MouseDown(TMouseButton, TShiftState Shift, int, int) override { seen.push_back({"down", Shift}); }
    void MouseMove(TShiftState Shift, int, int) override { seen.push_back({"move", Shift}); }
    void MouseUp(TMouseButton, TShiftState Shift, int, int) override { seen.push_back({"up", Shift}); }
    void KeyDown(unsigned short& Key, TShiftState Shift) override
    {
        if (Key == VK_F2)
            seen.push_back({"key", Shift});
    }
    void KeyUp(unsigned short& Key, TShiftState Shift) override
    {
        if (Key == VK_F2)
            seen.push_back({"keyup", Shift});
    }
};

// The same for a graphic child, reached through its parent's hit test.
class TGraphicShiftProbe : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    std::vector<TSeen> seen;

protected:
    void MouseDown(TMouseButton, TShiftState Shift, int, int) override { seen.push_back({"down", Shift}); }
    void MouseUp(TMouseButton, TShiftState Shift, int, int) override { seen.push_back({"up", Shift}); }
};

void SendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods)
{
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, mods);
    QCoreApplication::sendEvent(w, &e);
}

void SendKey(QWidget* w, QEvent::Type type, Qt::KeyboardModifiers mods)
{
    QKeyEvent e(type, Qt::Key_F2, mods);
    QCoreApplication::sendEvent(w, &e);
}

TEST(UiShiftState, MouseAndKeysCarryTheEventsOwnModifiers)
{
    EnsureApplication();
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* probe = new TShiftProbe(&form);
    probe->SetParent(&form);
    probe->SetBounds(0, 0, 100, 100);
    auto* graphic = new TGraphicShiftProbe(&form);
    graphic->SetParent(&form);
    graphic->SetBounds(150, 0, 100, 100);
    if (!ShowAndFocus(form, probe))
        GTEST_SKIP() << "this platform gives no window the focus";

    struct Row {
        Qt::KeyboardModifiers mods;
        TShiftState shift;
        const char* source;
    } rows[] = {
        {Qt::NoModifier, {}, "none"},
        {Qt::ShiftModifier, {ssShift}, "Shift"},
        {Qt::ControlModifier, {ssCtrl}, "Ctrl"},
        {Qt::AltModifier, {ssAlt}, "Alt: carried by the event, never read from the keyboard later"},
        {Qt::ShiftModifier | Qt::ControlModifier, {ssShift, ssCtrl}, "Shift+Ctrl"},
        {Qt::ControlModifier | Qt::AltModifier, {ssCtrl, ssAlt}, "Ctrl+Alt: both, not Ctrl alone"},
        {Qt::ShiftModifier | Qt::AltModifier, {ssShift, ssAlt}, "Shift+Alt"},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, {ssShift, ssCtrl, ssAlt}, "all three"},
    };
    QWidget* pw = probe->Handle();
    QWidget* fw = form.Handle();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        probe->seen.clear();
        graphic->seen.clear();
        SendMouse(pw, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton, r.mods);
        SendMouse(pw, QEvent::MouseMove, {20, 10}, Qt::NoButton, Qt::LeftButton, r.mods);
        SendMouse(pw, QEvent::MouseButtonRelease, {20, 10}, Qt::LeftButton, Qt::NoButton, r.mods);
        SendMouse(pw, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton, r.mods);
        SendMouse(pw, QEvent::MouseButtonRelease, {10, 10}, Qt::RightButton, Qt::NoButton, r.mods);
        SendKey(pw, QEvent::KeyPress, r.mods);
        SendKey(pw, QEvent::KeyRelease, r.mods);
        const TShiftState s = r.shift;
        EXPECT_EQ(probe->seen, (std::vector<TSeen>{{"down", s + TShiftState{ssLeft}},
                                                   {"move", s + TShiftState{ssLeft}},
                                                   {"up", s},
                                                   {"down", s + TShiftState{ssRight}},
                                                   {"up", s},
                                                   {"key", s},
                                                   {"keyup", s}}));
        SendMouse(fw, QEvent::MouseButtonPress, {160, 10}, Qt::MiddleButton, Qt::MiddleButton, r.mods);
        SendMouse(fw, QEvent::MouseButtonRelease, {160, 10}, Qt::MiddleButton, Qt::NoButton, r.mods);
        EXPECT_EQ(graphic->seen, (std::vector<TSeen>{{"down", s + TShiftState{ssMiddle}}, {"up", s}}))
            << "a graphic child gets the same state through its parent";
    }
}

TEST(UiShiftState, DoubleClickAddsDoubleToTheModifiers)
{
    auto host = NewHostPanel(100, 100);
    auto* graphic = new TGraphicShiftProbe(host.get());
    graphic->SetParent(host.get());
    graphic->SetBounds(0, 0, 50, 50);
    SendMouse(host->Handle(), QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(graphic->seen, (std::vector<TSeen>{{"down", {ssAlt, ssLeft, ssDouble}}}));
}

} // namespace
