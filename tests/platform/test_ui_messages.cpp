// Messages through the one event filter: mouse routing to graphic children,
// enter and leave, the exception sink, parent font and colour, forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <thread>
#include <vector>

#include "platform/thread/thread.h"
#include "platform/ui/buttons.h"
#include "platform/ui/forms.h"
#include "platform/ui/std_controls.h"
#include "tests/support/ui_test_support.h"

namespace {
// Records the messages it sees.
class TProbe : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    std::vector<unsigned> seen;
    void WndProc(TMessage& Message) override
    {
        if (Message.Msg != WM_PAINT)
            seen.push_back(Message.Msg);
        TGraphicControl::WndProc(Message);
    }
};

class UiMessages : public ::testing::Test {
protected:
    void SetUp() override { host = NewHostPanel(200, 100); }
    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButtons buttons = Qt::NoButton)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), QPointF(host->Handle()->mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(host->Handle(), &e);
    }
    std::unique_ptr<TPanel> host;
};

TEST_F(UiMessages, MouseGoesToTheTopmostGraphicChildInItsCoordinates)
{
    auto* lower = new TProbe(host.get());
    lower->SetParent(host.get());
    lower->SetBounds(10, 10, 50, 50);
    auto* upper = new TProbe(host.get());
    upper->SetParent(host.get());
    upper->SetBounds(30, 30, 50, 50);
    std::vector<TPoint> downs;
    upper->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { downs.push_back({x, y}); };
    int lowerClicks = 0, upperClicks = 0;
    lower->OnClick = [&](TObject*) { ++lowerClicks; };
    upper->OnClick = [&](TObject*) { ++upperClicks; };

    Mouse(QEvent::MouseButtonPress, {40, 40}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {40, 40});
    Mouse(QEvent::MouseButtonPress, {15, 15}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {15, 15});
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 1);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0], (TPoint{10, 10}));

    // Pressed on the upper one and released outside: held by the capture,
    // no click.
    Mouse(QEvent::MouseButtonPress, {40, 40}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {150, 90}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {150, 90});
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(upper->seen.back(), WM_LBUTTONUP);
}

TEST_F(UiMessages, EnterAndLeaveFollowTheMouseOverGraphicChildren)
{
    auto* a = new TProbe(host.get());
    a->SetParent(host.get());
    a->SetBounds(0, 0, 50, 50);
    auto* b = new TProbe(host.get());
    b->SetParent(host.get());
    b->SetBounds(100, 0, 50, 50);
    Mouse(QEvent::MouseMove, {10, 10});
    Mouse(QEvent::MouseMove, {20, 10});
    Mouse(QEvent::MouseMove, {110, 10});
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(host->Handle(), &leave);
    auto count = [](const std::vector<unsigned>& v, unsigned m) { return std::count(v.begin(), v.end(), m); };
    EXPECT_EQ(count(a->seen, CM_MOUSEENTER), 1);
    EXPECT_EQ(count(a->seen, CM_MOUSELEAVE), 1);
    EXPECT_EQ(count(a->seen, WM_MOUSEMOVE), 2);
    EXPECT_EQ(count(b->seen, CM_MOUSEENTER), 1);
    EXPECT_EQ(count(b->seen, CM_MOUSELEAVE), 1);
}

TEST_F(UiMessages, ExceptionsStopAtTheApplicationSink)
{
    std::vector<std::string> caught;
    Application->OnException = [&](TObject*, const std::exception& e) { caught.push_back(e.what()); };
    auto* probe = new TProbe(host.get());
    probe->SetParent(host.get());
    probe->SetBounds(0, 0, 50, 50);
    probe->OnClick = [](TObject*) { throw Exception("无法连接秤"); };
    Mouse(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {5, 5});
    Application->OnException = nullptr;
    EXPECT_EQ(caught, (std::vector<std::string>{"无法连接秤"}));
}

TEST_F(UiMessages, ParentFontAndColourFlowToChildren)
{
    auto* label = new TLabel(host.get());
    label->SetParent(host.get());
    auto* own = new TLabel(host.get());
    own->SetParent(host.get());
    own->Font().SetName("黑体");
    EXPECT_FALSE(own->ParentFont());
    host->Font().SetSize(12);
    EXPECT_EQ(label->Font().Size(), 12);
    EXPECT_TRUE(label->ParentFont());
    EXPECT_EQ(own->Font().Size(), 9);
    host->SetColor(clInfoBk);
    EXPECT_EQ(label->Color(), clInfoBk) << "a label takes its parent's colour";
}

TEST_F(UiMessages, CaptionFollowsTheNameUntilChanged)
{
    auto* panel = new TPanel(host.get());
    panel->SetName("Panel1");
    EXPECT_EQ(panel->Caption(), "Panel1");
    panel->SetName("pnlTop");
    EXPECT_EQ(panel->Caption(), "pnlTop");
    panel->SetCaption("Shop");
    panel->SetName("pnlShop");
    EXPECT_EQ(panel->Caption(), "Shop");
}

TEST_F(UiMessages, ModalFormReturnsTheButtonsResult)
{
    TForm form(nullptr);
    auto* ok = new TBitBtn(&form);
    ok->SetParent(&form);
    ok->SetKind(bkOK);
    QTimer::singleShot(0, [ok] { ok->Click(); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(form.Visible());
}

// Centred on a smaller window, a dialog still starts inside the screen's
// work area, so its caption and top edge can be reached.
TEST_F(UiMessages, ACentredFormStaysInsideTheWorkArea)
{
    const TRect area = Screen->WorkAreaRect();
    TForm owner(nullptr);
    owner.SetBounds(area.Left, area.Top, 300, 200);
    owner.Show();
    TForm dialog(&owner);
    dialog.SetPosition(poOwnerFormCenter);
    dialog.SetBounds(0, 0, 400, area.Height() - 40);
    dialog.Show();
    EXPECT_EQ(dialog.Left(), area.Left);
    EXPECT_EQ(dialog.Top(), area.Top);
    dialog.Hide();
    owner.SetBounds(area.Right - 100, area.Bottom - 100, 300, 200);
    dialog.Show(); // centred on a window near the far corner
    EXPECT_EQ(dialog.Left() + dialog.Width(), area.Right);
    EXPECT_EQ(dialog.Top() + dialog.Height(), area.Bottom);
}

// A window sized or moved by the window system (the user dragging its
// frame, maximizing it) takes that geometry and lays its controls out in
// it, instead of painting nothing beyond its old size.
TEST_F(UiMessages, AFormFollowsTheGeometryTheWindowSystemGivesIt)
{
    TForm form(nullptr);
    form.SetBounds(10, 20, 300, 200);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetAlign(alClient);
    int resized = 0;
    form.OnResize = [&](TObject*) { ++resized; };
    form.Show();
    resized = 0;
    form.Handle()->setGeometry(30, 40, 500, 420);
    EXPECT_EQ(form.Left(), 30);
    EXPECT_EQ(form.Top(), 40);
    EXPECT_EQ(form.Width(), 500);
    EXPECT_EQ(form.Height(), 420);
    EXPECT_EQ(panel->Width(), form.ClientWidth());
    EXPECT_EQ(panel->Height(), form.ClientHeight());
    EXPECT_GE(resized, 1);
    form.SetBounds(0, 0, 320, 240); // and the program's own sizing still holds
    EXPECT_EQ(form.Handle()->geometry(), QRect(0, 0, 320, 240));
}

// A closed modal window must leave the others open to input: a shop's
// program was left deaf to every click after its first dialog.
TEST_F(UiMessages, AClosedModalFormBlocksNoOtherWindow)
{
    TForm main(nullptr);
    main.Show();
    {
        TForm dialog(nullptr);
        QTimer::singleShot(0, [&dialog] { dialog.SetModalResult(mrCancel); });
        dialog.ShowModal();
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
        dialog.Show(); // shown again without a loop: not modal any more
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

TEST_F(UiMessages, CloseQueryCanRefuse)
{
    TForm form(nullptr);
    bool allow = false;
    int closes = 0;
    form.OnCloseQuery = [&](TObject*, bool& can) { can = allow; };
    form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    form.Show();
    form.Close();
    EXPECT_TRUE(form.Visible());
    allow = true;
    form.Close();
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(closes, 1);
}

TEST_F(UiMessages, HitTestSeparatesBorderAndClient)
{
    auto* panel = new TPanel(host.get());
    panel->SetParent(host.get());
    panel->SetBorderStyle(bsSingle);
    panel->SetBounds(0, 0, 50, 50);
    EXPECT_EQ(panel->Perform(WM_NCHITTEST, 0, MakeLParam(0, 0)), HTBORDER);
    EXPECT_EQ(panel->Perform(WM_NCHITTEST, 0, MakeLParam(2, 2)), HTCLIENT);
    EXPECT_EQ(panel->Perform(WM_NCHITTEST, 0, MakeLParam(48, 48)), HTBORDER);
}
} // namespace

namespace {
TEST(UiMainLoop, ServesWorkerHandOvers)
{
    EnsureApplication();
    QEventLoop loop;
    std::thread::id ranOn;
    std::thread worker([&] {
        Synchronize([&] {
            ranOn = std::this_thread::get_id();
            loop.quit();
        });
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // a guard, not a measurement
    loop.exec();
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
} // namespace

namespace {
// A focusable control that takes no keys itself.
class TKeyProbe : public TCustomControl {
public:
    explicit TKeyProbe(TComponent* AOwner) : TCustomControl(AOwner) { SetTabStop(true); }
    std::vector<unsigned short> downs;

protected:
    void KeyDown(unsigned short& Key, TShiftState Shift) override
    {
        downs.push_back(Key);
        TCustomControl::KeyDown(Key, Shift);
    }
};

TEST(UiKeys, KeysReachTheFocusedControlThenTheFormsButtons)
{
    EnsureApplication();
    TForm form(nullptr);
    auto* probe = new TKeyProbe(&form);
    probe->SetParent(&form);
    auto* ok = new TBitBtn(&form);
    ok->SetParent(&form);
    ok->SetLeft(100);
    ok->SetCaption("&Save");
    ok->SetDefault(true);
    auto* cancel = new TBitBtn(&form);
    cancel->SetParent(&form);
    cancel->SetLeft(200);
    cancel->SetCancel(true);
    int okClicks = 0, cancelClicks = 0;
    ok->OnClick = [&](TObject*) { ++okClicks; };
    cancel->OnClick = [&](TObject*) { ++cancelClicks; };
    if (!ShowAndFocus(form, probe))
        GTEST_SKIP() << "this platform gives no window the focus";

    auto press = [&](int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &e);
    };
    press(Qt::Key_Down, QString());
    press(Qt::Key_Return, QStringLiteral("\r"));
    press(Qt::Key_Escape, QStringLiteral("\x1b"));
    press(Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);
    EXPECT_EQ(probe->downs, (std::vector<unsigned short>{VK_DOWN, VK_RETURN, VK_ESCAPE, 'S'}));
    EXPECT_EQ(okClicks, 2) << "Enter, then Alt+S";
    EXPECT_EQ(cancelClicks, 1) << "Escape";
}
} // namespace

namespace {
TEST(UiHints, ShortForTheTooltipLongForTheApplication)
{
    struct Case {
        std::string hint, shortPart, longPart;
    } cases[] = {
        {"Save|Saves the commodities", "Save", "Saves the commodities"},
        {"Save", "Save", "Save"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetShortHint(c.hint), c.shortPart) << c.hint;
        EXPECT_EQ(GetLongHint(c.hint), c.longPart) << c.hint;
    }
    EnsureApplication();
    TPanel host(nullptr);
    host.SetBounds(0, 0, 100, 50);
    auto* child = new TProbe(&host);
    child->SetParent(&host);
    child->SetBounds(0, 0, 20, 20);
    child->SetHint("Scan|Scans the local network");
    std::vector<std::string> hints;
    Application->OnHint = [&](TObject*) { hints.push_back(Application->Hint()); };
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.Handle(), &move);
    Application->OnHint = nullptr;
    EXPECT_EQ(hints, (std::vector<std::string>{"Scans the local network"}));
}
} // namespace

namespace {
TEST(UiTimer, FiresInTheEventLoopUntilDisabled)
{
    EnsureApplication();
    TTimer timer(nullptr);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    QEventLoop loop;
    int ticks = 0;
    timer.SetInterval(1);
    timer.OnTimer = [&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        if (++ticks == 3) {
            timer.SetEnabled(false);
            loop.quit();
        }
    };
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // a guard, not a measurement
    loop.exec();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.Enabled());
}
} // namespace
