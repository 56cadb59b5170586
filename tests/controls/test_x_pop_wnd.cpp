// The drop-down window: where it opens, how it grows open, and how it
// closes; the calendar drop-down returns the picked day.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "controls/control_gallery.h"
#include "controls/x_button_edits.h"
#include "controls/x_panels.h"
#include "controls/x_pop_calendar.h"
#include "controls/x_pop_wnd.h"
#include "tests/support/ui_test_support.h"

namespace {
TEST(PopWndPlacement, Table)
{
    const TRect work = Rect(0, 0, 1024, 738);
    struct Case {
        const char* source;
        TRect control;
        int w, h;
        TRect expected;
    } cases[] = {
        {"room below: just under the control", Bounds(100, 100, 120, 21), 201, 150, Bounds(100, 122, 201, 150)},
        {"near the bottom: above, its bottom 2 pixels above the control's top", Bounds(100, 650, 120, 21), 201, 150,
         Rect(100, 650 - 1 - 150, 301, 649)},
        {"near the right edge: moved left to meet the edge", Bounds(950, 100, 60, 21), 201, 150,
         Bounds(1024 - 201, 122, 201, 150)},
        {"never left of or above the work area", Bounds(-50, 5, 30, 21), 201, 800, Bounds(0, 0, 201, 800)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PopupPlacement(c.control, work, c.w, c.h), c.expected) << c.source;
}

struct PopWndTest : ::testing::Test {
    std::unique_ptr<TPanel> host = NewHostPanel(200, 60);
};

TEST_F(PopWndTest, GrowsOpenInFiveSteps)
{
    TXPopWnd pop(nullptr);
    pop.Popup(host.get(), 201, 100);
    EXPECT_EQ(pop.Width(), 0);
    EXPECT_EQ(pop.Height(), 0);
    const int widths[] = {1, 41, 81, 121, 161, 201};
    const int heights[] = {0, 20, 40, 60, 80, 100};
    for (int k = 0; k < 6; ++k) {
        pop.AnimationTick();
        EXPECT_EQ(pop.Width(), widths[k]) << "tick " << k;
        EXPECT_EQ(pop.Height(), heights[k]) << "tick " << k;
    }
    EXPECT_EQ(pop.BoundsRect(), pop.TargetRect());
}

TEST_F(PopWndTest, ClosesOnOutsideClickAndEscape)
{
    TXPopWnd pop(nullptr);
    pop.Popup(host.get(), 100, 80);
    pop.Show();
    EXPECT_TRUE(pop.Animating());
    for (int k = 0; k < 6; ++k)
        pop.AnimationTick();
    EXPECT_FALSE(pop.Animating());
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(-20, -20), QPointF(-20, -20), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(pop.Handle(), &outside);
    EXPECT_FALSE(pop.Visible());
    EXPECT_FALSE(pop.Accepted()) << "a fresh pop-up closed from outside is not accepted";
    pop.AcceptPopup();
    EXPECT_TRUE(pop.Accepted());
    pop.Show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(pop.Panel()->Handle(), &escape);
    EXPECT_FALSE(pop.Visible());
    EXPECT_FALSE(pop.Accepted()) << "Escape cancels";
}

TEST_F(PopWndTest, PanelDragsTheWindow)
{
    TXPopWnd pop(nullptr);
    pop.Popup(host.get(), 100, 80);
    pop.Show();
    for (int k = 0; k < 6; ++k)
        pop.AnimationTick();
    const TPoint start{pop.Left(), pop.Top()};
    SimulateMousePress(pop.Panel(), {5, 5});
    SimulateMouseMove(pop.Panel(), {15, 12}, true);
    EXPECT_EQ(pop.Left(), start.X + 10);
    EXPECT_EQ(pop.Top(), start.Y + 7);
    SimulateMouseRelease(pop.Panel(), {15, 12});
    pop.CancelPopup();
}

TEST_F(PopWndTest, CalendarReturnsThePickedDay)
{
    TXPopCalendar pop(nullptr);
    pop.SetDate(EncodeDate(2010, 2, 14) + 0.75);
    EXPECT_EQ(pop.Calendar()->Width(), 200) << "extended and borderless";
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(pop.Visible());
        EXPECT_EQ(pop.TargetRect().Width(), 201);
        EXPECT_EQ(pop.TargetRect().Height(), 293);
        pop.Calendar()->Perform(WM_KEYDOWN, VK_RIGHT);
        pop.Calendar()->Perform(WM_KEYDOWN, VK_RETURN);
    });
    EXPECT_TRUE(pop.Execute(host.get()));
    EXPECT_EQ(pop.Date(), EncodeDate(2010, 2, 15) + 0.75) << "the day picked, the time of day kept";
    QTimer::singleShot(0, [&] { pop.CancelPopup(); });
    EXPECT_FALSE(pop.Execute(host.get()));
    EXPECT_EQ(pop.Date(), EncodeDate(2010, 2, 15) + 0.75);
}

TEST_F(PopWndTest, DateEditOpensTheDropDownCalendar)
{
    auto* edit = new TXDateEdit(host.get());
    edit->SetParent(host.get());
    edit->SetBounds(10, 10, 120, 21);
    edit->SetDate(EncodeDate(2023, 3, 21));
    ASSERT_FALSE(static_cast<bool>(TXCustomButtonEdit::PopupCalendar));
    QTimer::singleShot(0, [&] {
        TXPopCalendar* pop = nullptr;
        for (TForm* f : Screen->Forms())
            if (auto* p = dynamic_cast<TXPopCalendar*>(f); p && p->Visible())
                pop = p;
        ASSERT_NE(pop, nullptr) << "the edit's button opened the library's calendar";
        EXPECT_EQ(pop->Calendar()->Date(), EncodeDate(2023, 3, 21));
        pop->Calendar()->Perform(WM_KEYDOWN, VK_RIGHT);
        pop->Calendar()->Perform(WM_KEYDOWN, VK_RETURN);
    });
    edit->Perform(WM_KEYDOWN, VK_NEXT);
    EXPECT_EQ(edit->Date(), EncodeDate(2023, 3, 22));
}
} // namespace
