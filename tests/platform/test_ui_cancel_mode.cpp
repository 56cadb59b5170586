// Cancel-mode messages: a press on one control tells the form's active
// control (so a list it dropped down can close), and a modal window opening
// tells the control holding the mouse, or else the focused one, so that a
// drag whose release will never come ends.
#include <gtest/gtest.h>

#include <QTimer>

#include <vector>

#include "platform/ui/forms.h"
#include "platform/ui/std_controls.h"
#include "tests/support/ui_test_support.h"

namespace {

// Keeps the cancel-mode messages it gets: the message and the notice's sender.
class TCancelWatcher : public TCustomControl {
public:
    explicit TCancelWatcher(TWinControl* Parent) : TCustomControl(Parent)
    {
        SetParent(Parent);
        SetTabStop(true);
    }
    struct TCancel {
        unsigned Msg;
        TControl* Sender;
        bool operator==(const TCancel&) const = default;
    };
    std::vector<TCancel> Cancels;
    void WndProc(TMessage& Message) override
    {
        if (Message.Msg == CM_CANCELMODE)
            Cancels.push_back({CM_CANCELMODE, TCMCancelMode(Message).Sender()});
        else if (Message.Msg == WM_CANCELMODE)
            Cancels.push_back({WM_CANCELMODE, nullptr});
        TCustomControl::WndProc(Message);
    }
};

struct CancelForm {
    CancelForm()
    {
        EnsureApplication();
        Form.SetBounds(0, 0, 400, 300);
        Active = new TCancelWatcher(&Form);
        Active->SetBounds(10, 10, 100, 40);
        Other = new TCancelWatcher(&Form);
        Other->SetBounds(120, 10, 100, 40);
        Panel = new TPanel(&Form);
        Panel->SetParent(&Form);
        Panel->SetBounds(10, 100, 300, 100);
        Inner = new TCancelWatcher(Panel);
        Inner->SetBounds(10, 10, 100, 40);
        Label = new TLabel(&Form);
        Label->SetParent(&Form);
        Label->SetBounds(250, 10, 100, 20);
    }
    // A press at a client point of the control's widget and its release.
    static void Click(TWinControl* Control, TPoint P)
    {
        SendClientMouse(Control, QEvent::MouseButtonPress, P.X, P.Y, Qt::LeftButton);
        SendClientMouse(Control, QEvent::MouseButtonRelease, P.X, P.Y, Qt::NoButton);
    }
    // Opens a modal window and closes it as soon as it runs.
    void OpenModal()
    {
        TForm dialog(nullptr);
        QTimer::singleShot(0, [&dialog] { dialog.SetModalResult(mrOk); });
        dialog.ShowModal();
    }

    TForm Form{nullptr};
    TCancelWatcher* Active;
    TCancelWatcher* Other;
    TPanel* Panel;
    TCancelWatcher* Inner;
    TLabel* Label;
};

using TCancel = TCancelWatcher::TCancel;

TEST(UiCancelMode, APressTellsTheActiveControlWhoWasPressed)
{
    CancelForm f;
    if (!ShowAndFocus(f.Form, f.Active))
        GTEST_SKIP() << "no focus on this platform";
    ASSERT_EQ(f.Form.ActiveControl(), f.Active);
    struct Row {
        const char* Why;
        TWinControl* Widget; // whose widget takes the press
        TPoint At;
        TControl* Sender; // null: no notice
    } rows[] = {
        {"another control", f.Other, {5, 5}, f.Other},
        {"a control inside a panel", f.Inner, {5, 5}, f.Inner},
        {"the panel itself", f.Panel, {200, 80}, f.Panel},
        {"a graphic control (through its parent's widget)", &f.Form, {255, 15}, f.Label},
        {"the active control itself", f.Active, {5, 5}, nullptr},
    };
    for (const Row& r : rows) {
        // The pressed controls take no focus here: the active control stays.
        f.Active->Cancels.clear();
        CancelForm::Click(r.Widget, r.At);
        if (f.Form.ActiveControl() != f.Active)
            f.Active->SetFocus();
        const std::vector<TCancel> expected =
            r.Sender ? std::vector<TCancel>{{CM_CANCELMODE, r.Sender}} : std::vector<TCancel>{};
        EXPECT_EQ(f.Active->Cancels, expected) << r.Why;
    }
    EXPECT_TRUE(f.Other->Cancels.empty()) << "only the active control is told";
}

TEST(UiCancelMode, AModalWindowEndsTheMouseCaptureOrTellsTheFocus)
{
    CancelForm f;
    if (!ShowAndFocus(f.Form, f.Active))
        GTEST_SKIP() << "no focus on this platform";
    // A press held on another control: it has the mouse.
    SendClientMouse(f.Other, QEvent::MouseButtonPress, 5, 5, Qt::LeftButton);
    ASSERT_TRUE(f.Other->MouseCapture());
    f.Active->Cancels.clear();
    f.OpenModal();
    EXPECT_EQ(f.Other->Cancels, (std::vector<TCancel>{{WM_CANCELMODE, nullptr}}));
    EXPECT_FALSE(f.Other->MouseCapture()) << "the release will never come";
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_TRUE(f.Active->Cancels.empty()) << "the control with the mouse, not the focus";

    // Nothing holds the mouse: the focused control is told.
    f.Other->Cancels.clear();
    ASSERT_TRUE(ShowAndFocus(f.Form, f.Active));
    f.OpenModal();
    EXPECT_EQ(f.Active->Cancels, (std::vector<TCancel>{{WM_CANCELMODE, nullptr}}));
    EXPECT_TRUE(f.Other->Cancels.empty());
}

} // namespace
