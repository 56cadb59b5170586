// Update paints what is invalid at once, and only that: the canvas of the
// paint is clipped to the invalid area, so a control can leave the rest out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <vector>

#include "tests/support/ui_test_support.h"

namespace {
class TPaintRecorder : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<TRect> Clips;

protected:
    void Paint() override { Clips.push_back(Canvas().ClipRect()); }
};

TEST(PaintUpdate, UpdatePaintsTheInvalidAreaAtOnceAndNothingElse)
{
    auto host = NewHostPanel(200, 100);
    auto* control = new TPaintRecorder(host.get());
    control->SetParent(host.get());
    control->SetBounds(0, 0, 120, 80);
    host->Handle()->show();
    QApplication::processEvents();
    std::vector<TRect>& clips = control->Clips;
    ASSERT_FALSE(clips.empty()) << "shown, so painted";

    clips.clear();
    control->InvalidateRect(Rect(10, 20, 30, 40));
    EXPECT_TRUE(clips.empty()) << "invalidating paints nothing yet";
    control->Update();
    ASSERT_EQ(clips.size(), 1u) << "painted before Update returned";
    EXPECT_EQ(clips[0], Rect(10, 20, 30, 40)) << "only the invalid area";
    control->Update();
    EXPECT_EQ(clips.size(), 1u) << "nothing invalid, nothing painted";

    clips.clear();
    control->Repaint();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0], Rect(0, 0, 120, 80)) << "a repaint is the whole control";
    QApplication::processEvents();
    EXPECT_EQ(clips.size(), 1u) << "and leaves nothing for later";
}
} // namespace
