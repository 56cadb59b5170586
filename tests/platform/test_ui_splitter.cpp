// The splitter: dragged with real mouse events on its parent, it resizes
// the control aligned beside it, within MinSize for that control and for
// the room left, for each side it may be aligned to.
#include <gtest/gtest.h>

#include "platform/ui/splitter.h"
#include "platform/ui/std_controls.h"
#include "tests/support/ui_test_support.h"

namespace {
struct Side {
    TAlign align;
    int sign; // +1 when dragging away from the parent's near edge grows the control
    const char* why;
};

class SplitterTest : public ::testing::TestWithParam<Side> {
protected:
    void SetUp() override
    {
        host = NewHostPanel(400, 300);
        sized = new TPanel(host.get());
        sized->SetBounds(0, 0, 100, 100);
        sized->SetParent(host.get());
        sized->SetAlign(GetParam().align);
        splitter = new TSplitter(host.get());
        splitter->SetAlign(GetParam().align);
        // Three pixels thick, beside the sized control on its inner side.
        splitter->SetBounds(GetParam().align == alRight ? 1 : 150, GetParam().align == alBottom ? 1 : 150, 3, 3);
        splitter->SetParent(host.get());
        splitter->OnMoved = [this](TObject*) { ++moved; };
        rest = new TPanel(host.get());
        rest->SetParent(host.get());
        rest->SetAlign(alClient);
    }
    bool Vertical() const { return GetParam().align == alTop || GetParam().align == alBottom; }
    int Size() const { return Vertical() ? sized->Height() : sized->Width(); }
    // Presses on the splitter, moves by delta along its axis, releases.
    void Drag(int delta)
    {
        const int x = splitter->Left() + 1, y = splitter->Top() + 1;
        const int dx = Vertical() ? 0 : delta, dy = Vertical() ? delta : 0;
        SendClientMouse(host.get(), QEvent::MouseButtonPress, x, y, Qt::LeftButton);
        // In two steps: the splitter moves under the mouse between them.
        SendClientMouse(host.get(), QEvent::MouseMove, x + dx / 2, y + dy / 2, Qt::LeftButton);
        SendClientMouse(host.get(), QEvent::MouseMove, x + dx, y + dy, Qt::LeftButton);
        SendClientMouse(host.get(), QEvent::MouseButtonRelease, x + dx, y + dy, Qt::NoButton);
    }
    std::unique_ptr<TPanel> host;
    TPanel *sized = nullptr, *rest = nullptr;
    TSplitter* splitter = nullptr;
    int moved = 0;
};

TEST_P(SplitterTest, DragsTheControlBesideItWithinTheLimits)
{
    const int sign = GetParam().sign;
    const int extent = Vertical() ? 300 : 400;
    ASSERT_EQ(splitter->FindControl(), sized) << GetParam().why;
    EXPECT_EQ(splitter->Cursor(), Vertical() ? crVSplit : crHSplit);

    Drag(sign * 50);
    EXPECT_EQ(Size(), 150) << GetParam().why;
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(splitter->FindControl(), sized) << "the splitter stays beside it";

    Drag(sign * 1000);
    EXPECT_EQ(Size(), extent - 3 - 30) << GetParam().why << ": the rest keeps MinSize";
    EXPECT_EQ(Vertical() ? rest->Height() : rest->Width(), 30);

    Drag(-sign * 1000);
    EXPECT_EQ(Size(), 30) << GetParam().why << ": the control keeps MinSize";
    EXPECT_EQ(moved, 3);
    Drag(-sign * 5);
    EXPECT_EQ(moved, 3) << "a drag that changes nothing is no move";
}

INSTANTIATE_TEST_SUITE_P(Sides, SplitterTest,
                         ::testing::Values(Side{alLeft, +1, "left"}, Side{alRight, -1, "right"}, Side{alTop, +1, "top"},
                                           Side{alBottom, -1, "bottom"}),
                         [](const auto& info) { return std::string(info.param.why); });

TEST(Splitter, NothingBesideItNothingToDrag)
{
    auto host = NewHostPanel(200, 100);
    auto* splitter = new TSplitter(host.get());
    splitter->SetParent(host.get());
    auto* far = new TPanel(host.get());
    far->SetBounds(150, 0, 50, 100);
    far->SetParent(host.get());
    far->SetAlign(alRight);
    EXPECT_EQ(splitter->FindControl(), nullptr) << "aligned otherwise";
    SendClientMouse(host.get(), QEvent::MouseButtonPress, 1, 10, Qt::LeftButton);
    SendClientMouse(host.get(), QEvent::MouseMove, 60, 10, Qt::LeftButton);
    SendClientMouse(host.get(), QEvent::MouseButtonRelease, 60, 10, Qt::NoButton);
    EXPECT_EQ(far->Width(), 50);
}
} // namespace
