// Alignment and anchors of children through a resize of their parent.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/forms.h"
#include "platform/ui/std_controls.h"

namespace {
class UiAlign : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        parent = std::make_unique<TPanel>(nullptr);
        parent->SetBevelOuter(bvNone);
        parent->SetBounds(0, 0, 200, 100);
    }
    TControl* Child(TAlign align, TRect bounds, TAnchors anchors = {akLeft, akTop})
    {
        auto* c = new TPanel(parent.get());
        c->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        c->SetAnchors(anchors);
        c->SetParent(parent.get());
        c->SetAlign(align);
        return c;
    }
    std::unique_ptr<TPanel> parent;
};

TEST_F(UiAlign, AlignedAndAnchoredChildrenThroughAResize)
{
    TControl* top = Child(alTop, Bounds(0, 0, 10, 10));
    TControl* bottom = Child(alBottom, Bounds(0, 0, 10, 20));
    TControl* left = Child(alLeft, Bounds(0, 0, 30, 10));
    TControl* right = Child(alRight, Bounds(0, 0, 40, 10));
    TControl* client = Child(alClient, Bounds(0, 0, 5, 5));
    TControl* corner = Child(alNone, Bounds(150, 70, 20, 10), {akRight, akBottom});
    TControl* stretch = Child(alNone, Bounds(10, 40, 100, 10), {akLeft, akTop, akRight});
    TControl* centred = Child(alNone, Bounds(90, 45, 20, 10), {});
    TControl* fixed = Child(alNone, Bounds(5, 5, 8, 8));

    struct Case {
        const char* source;
        TControl* control;
        TRect at200x100, at300x200;
    } cases[] = {
        {"top takes the full width", top, Bounds(0, 0, 200, 10), Bounds(0, 0, 300, 10)},
        {"bottom after top", bottom, Bounds(0, 80, 200, 20), Bounds(0, 180, 300, 20)},
        {"left between top and bottom", left, Bounds(0, 10, 30, 70), Bounds(0, 10, 30, 170)},
        {"right between top and bottom", right, Bounds(160, 10, 40, 70), Bounds(260, 10, 40, 170)},
        {"client takes the rest", client, Bounds(30, 10, 130, 70), Bounds(30, 10, 230, 170)},
        {"right+bottom keep their distances: 300-(200-150)", corner, Bounds(150, 70, 20, 10), Bounds(250, 170, 20, 10)},
        {"left+right stretch: 300-(200-100)", stretch, Bounds(10, 40, 100, 10), Bounds(10, 40, 200, 10)},
        {"no anchors keep the centre in proportion: 100x300/200-10", centred, Bounds(90, 45, 20, 10),
         Bounds(140, 95, 20, 10)},
        {"left+top stay", fixed, Bounds(5, 5, 8, 8), Bounds(5, 5, 8, 8)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.control->BoundsRect(), c.at200x100) << c.source;
    parent->SetBounds(0, 0, 300, 200);
    for (const auto& c : cases)
        EXPECT_EQ(c.control->BoundsRect(), c.at300x200) << c.source;
    parent->SetBounds(0, 0, 200, 100);
    for (const auto& c : cases)
        EXPECT_EQ(c.control->BoundsRect(), c.at200x100) << c.source << " (back again)";
}

TEST_F(UiAlign, SameAlignmentStacksByPositionAndHiddenTakesNoSpace)
{
    TControl* second = Child(alTop, Bounds(0, 50, 10, 15));
    TControl* first = Child(alTop, Bounds(0, 0, 10, 10));
    TControl* hidden = Child(alTop, Bounds(0, 30, 10, 7));
    hidden->SetVisible(false);
    parent->Realign();
    EXPECT_EQ(first->BoundsRect(), Bounds(0, 0, 200, 10));
    EXPECT_EQ(second->BoundsRect(), Bounds(0, 10, 200, 15));
    // Shown again, it returns to its place after the two (top 25 before
    // hiding lies below both).
    hidden->SetVisible(true);
    EXPECT_EQ(first->Top(), 0);
    EXPECT_EQ(second->Top(), 10);
    EXPECT_EQ(hidden->Top(), 25);
}

TEST_F(UiAlign, ChildrenAlignInsideTheBorderAndBevels)
{
    parent->SetBorderStyle(bsSingle); // a 2-pixel sunken client edge
    parent->SetBevelOuter(bvRaised);  // and a 1-pixel bevel
    TControl* client = Child(alClient, Bounds(0, 0, 5, 5));
    EXPECT_EQ(parent->ClientWidth(), 196);
    EXPECT_EQ(client->BoundsRect(), Rect(1, 1, 195, 95));
}

TEST_F(UiAlign, DisableAlignDefersTheWork)
{
    TControl* top = Child(alTop, Bounds(0, 0, 10, 10));
    parent->DisableAlign();
    parent->SetBounds(0, 0, 250, 100);
    EXPECT_EQ(top->Width(), 200);
    parent->EnableAlign();
    EXPECT_EQ(top->Width(), 250);
}
} // namespace
