// Drag and drop between controls: which target is asked, in which state,
// and who takes the drop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/drag_drop.h"
#include "tests/support/ui_test_support.h"

namespace {
struct DragDropTest : ::testing::Test {
    std::unique_ptr<TPanel> host = NewHostPanel(300, 100);
    TPanel* source = nullptr;
    TPanel* target = nullptr;
    std::vector<std::string> log;
    bool accept = true;
    void SetUp() override
    {
        source = Child(0);
        target = Child(150);
        DragDrop::RegisterTarget(
            target,
            [this](TControl* s, TPoint p, TDragState state) {
                const char* names[] = {"enter", "leave", "move"};
                log.push_back(std::string(names[static_cast<int>(state)]) + (s == source ? " from source" : "") +
                              (state == dsDragLeave ? "" : " " + std::to_string(p.X) + "," + std::to_string(p.Y)));
                return accept;
            },
            [this](TControl*, TPoint p) { log.push_back("drop " + std::to_string(p.X) + "," + std::to_string(p.Y)); });
    }
    void TearDown() override
    {
        DragDrop::CancelDrag();
        DragDrop::UnregisterTarget(target);
    }
    TPanel* Child(int left)
    {
        auto* p = new TPanel(host.get());
        p->SetBevelOuter(bvNone);
        p->SetParent(host.get());
        p->SetBounds(left, 0, 100, 100);
        p->HandleNeeded();
        return p;
    }
    TPoint OnScreen(TControl* c, TPoint p) { return c->ClientToScreen(p); }
};

TEST_F(DragDropTest, TargetIsAskedAndTakesTheDrop)
{
    TBitmap image(10, 10);
    DragDrop::BeginDrag(source, &image);
    EXPECT_TRUE(DragDrop::Dragging());
    EXPECT_EQ(DragDrop::DragSource(), source);
    EXPECT_FALSE(DragDrop::DragMove(OnScreen(source, {5, 5}))) << "not over a target";
    EXPECT_TRUE(DragDrop::DragMove(OnScreen(target, {5, 6})));
    EXPECT_TRUE(DragDrop::DragMove(OnScreen(target, {7, 8})));
    DragDrop::DragMove(OnScreen(source, {5, 5}));
    EXPECT_EQ(DragDrop::DragDrop(OnScreen(target, {20, 30})), target);
    EXPECT_FALSE(DragDrop::Dragging());
    EXPECT_EQ(log, (std::vector<std::string>{"enter from source 5,6", "move from source 7,8", "leave from source",
                                             "enter from source 20,30", "drop 20,30"}));
}

TEST_F(DragDropTest, RefusedDropAndCancel)
{
    accept = false;
    DragDrop::BeginDrag(source, nullptr);
    EXPECT_EQ(DragDrop::DragDrop(OnScreen(target, {20, 30})), nullptr) << "the target refused";
    EXPECT_EQ(log.back(), "leave from source");
    log.clear();
    accept = true;
    DragDrop::BeginDrag(source, nullptr);
    DragDrop::DragMove(OnScreen(target, {1, 1}));
    DragDrop::CancelDrag();
    EXPECT_EQ(log, (std::vector<std::string>{"enter from source 1,1", "leave from source"}));
    target->SetVisible(false);
    DragDrop::BeginDrag(source, nullptr);
    EXPECT_FALSE(DragDrop::DragMove(OnScreen(target, {1, 1}))) << "a hidden target is not asked";
}
} // namespace
