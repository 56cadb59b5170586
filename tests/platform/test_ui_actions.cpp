// Actions and their links: a client hears every change of the action's
// values, the checked state among them, and only real changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/published.h"
#include "platform/ui/actions.h"

namespace {
// Records what the action pushes into its client.
class RecordingLink : public TActionLink {
public:
    std::vector<bool> Checks;
    int Changes = 0;

protected:
    void ActionChanged() override
    {
        ++Changes;
        TActionLink::ActionChanged();
    }
    void SetChecked(bool value) override { Checks.push_back(value); }
};

TEST(Actions, TheCheckedStateReachesTheLinksOnEveryRealChange)
{
    TAction action(nullptr);
    EXPECT_FALSE(action.Checked());
    action.SetChecked(true);
    RecordingLink link;
    link.SetAction(&action);
    EXPECT_EQ(link.Checks, std::vector<bool>{true}) << "binding pushes the state the action has";

    action.SetChecked(true);
    EXPECT_EQ(link.Changes, 1) << "the same value is no change";
    action.SetChecked(false);
    EXPECT_EQ(link.Checks, (std::vector<bool>{true, false}));
    action.SetEnabled(false);
    EXPECT_EQ(link.Checks, (std::vector<bool>{true, false, false})) << "any change pushes every value";

    // A click does not toggle the state: the handler decides.
    action.SetEnabled(true);
    action.OnExecute = [](TObject*) {};
    EXPECT_TRUE(link.Execute());
    EXPECT_FALSE(action.Checked());

    // Published, so window streams and name-based access see it.
    const TPropInfo* checked = TAction::StaticClassInfo().FindProperty("Checked");
    ASSERT_NE(checked, nullptr);
    checked->SetOrd(action, 1);
    EXPECT_TRUE(action.Checked());
    EXPECT_TRUE(checked->IsStoredAsDefault(TAction(nullptr)));
}
} // namespace
