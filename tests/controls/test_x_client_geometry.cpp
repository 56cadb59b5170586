// A library control's client area is right from its construction, before it
// has a parent or a widget: its own border replaces the base's at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controls/x_panels.h"
#include "tests/support/ui_test_support.h"

namespace {

TEST(XClientGeometry, RightBeforeAndAfterParenting)
{
    struct Row {
        const char* control;
        std::function<TWinControl*(TComponent*)> make;
    } rows[] = {
        {"TXMemo: a one-pixel flat frame, not the base's two-pixel edge", [](TComponent* o) { return new TXMemo(o); }},
        {"TXScrollBox", [](TComponent* o) { return new TXScrollBox(o); }},
        {"TXPanel", [](TComponent* o) { return new TXPanel(o); }},
    };
    auto host = NewHostPanel(400, 300);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.control);
        TWinControl* c = r.make(host.get());
        const TRect alone = c->ClientRect();
        const TPoint offset = c->ClientOffset();
        c->SetParent(host.get());
        EXPECT_EQ(alone, c->ClientRect());
        EXPECT_EQ(offset, c->ClientOffset());
        EXPECT_EQ(c->ClientRect().Width(), c->Width() - 2 * offset.X);
    }
}

} // namespace
