// The client area is stored state: reading it (geometry, hit tests, paints)
// never runs the non-client calculation again; bounds, border and
// scroll-bar changes do, once each.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/ui/std_controls.h"
#include "tests/support/ui_test_support.h"

namespace {

// A windowed control with an optional one-pixel border that counts its
// non-client calculations.
class TGeometryProbe : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int calcs = 0;
    void SetBorder(bool value)
    {
        FBorder = value;
        RecreateWnd();
    }

protected:
    void CreateParams(TCreateParams& Params) override
    {
        TCustomControl::CreateParams(Params);
        if (FBorder)
            Params.Style |= WS_BORDER;
    }
    void WMNCCalcSize(TMessage& Message) override
    {
        ++calcs;
        TCustomControl::WMNCCalcSize(Message);
    }

private:
    bool FBorder = false;
};

TEST(UiClientGeometry, ReadsDoNotRecomputeAndChangesDo)
{
    auto host = NewHostPanel(300, 200);
    auto* probe = new TGeometryProbe(host.get());
    probe->SetParent(host.get());
    probe->SetBounds(10, 10, 100, 50);
    probe->SetBorder(true);
    EXPECT_EQ(probe->ClientRect(), Rect(0, 0, 98, 48));
    EXPECT_EQ(probe->ClientOffset(), (TPoint{1, 1}));

    const int before = probe->calcs;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(probe->ClientRect(), Rect(0, 0, 98, 48));
        EXPECT_EQ(probe->ClientWidth(), 98);
    }
    for (QPoint p : {QPoint(0, 0), QPoint(5, 5), QPoint(99, 49)}) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(probe->Handle()->mapToGlobal(p)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(probe->Handle(), &e);
    }
    EXPECT_EQ(probe->Perform(NCHitTestMessage({0, 0})), HTBORDER);
    EXPECT_EQ(probe->Perform(NCHitTestMessage({1, 1})), HTCLIENT);
    (void)host->Handle()->grab(); // paints the probe and its border
    EXPECT_EQ(probe->calcs, before) << "reads, hit tests and paints use the stored area";

    struct Step {
        const char* change;
        void (*apply)(TGeometryProbe&);
        TRect client;
    } steps[] = {
        {"a move keeps the size", [](TGeometryProbe& p) { p.SetLeft(20); }, Rect(0, 0, 98, 48)},
        {"bounds", [](TGeometryProbe& p) { p.SetBounds(20, 10, 60, 30); }, Rect(0, 0, 58, 28)},
        {"border off", [](TGeometryProbe& p) { p.SetBorder(false); }, Rect(0, 0, 60, 30)},
        {"border on", [](TGeometryProbe& p) { p.SetBorder(true); }, Rect(0, 0, 58, 28)},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.change);
        s.apply(*probe);
        EXPECT_EQ(probe->ClientRect(), s.client);
    }
}

TEST(UiClientGeometry, ScrollBarsTakeTheirPlaceWithOrWithoutAWidget)
{
    for (bool withWidget : {false, true}) {
        SCOPED_TRACE(withWidget ? "with its widget" : "before it has a widget");
        EnsureApplication();
        TScrollBox box(nullptr);
        box.SetBorderStyle(bsNone);
        box.SetBounds(0, 0, 100, 80);
        if (withWidget)
            box.HandleNeeded();
        auto* tall = new TPanel(&box);
        tall->SetParent(&box);
        tall->SetBounds(0, 0, 50, 200);
        EXPECT_TRUE(box.VertScrollBar().IsScrollBarVisible());
        EXPECT_FALSE(box.HorzScrollBar().IsScrollBarVisible());
        EXPECT_EQ(box.ClientRect(), Rect(0, 0, 100 - ScrollBarSize(), 80));
        tall->SetBounds(0, 0, 150, 60);
        EXPECT_FALSE(box.VertScrollBar().IsScrollBarVisible());
        EXPECT_EQ(box.ClientRect(), Rect(0, 0, 100, 80 - ScrollBarSize())) << "now only the horizontal bar";
        box.HorzScrollBar().SetVisible(false);
        EXPECT_EQ(box.ClientRect(), Rect(0, 0, 100, 80)) << "a hidden bar gives its room back";
    }
}

} // namespace
