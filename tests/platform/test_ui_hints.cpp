// The hint asked for over a control is its own, else its nearest parent's:
// the editor inside a composite shows the composite's hint. A hint window
// shown is on the screen.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <string>

#include "platform/ui/hint_window.h"
#include "platform/ui/messages.h"
#include "platform/ui/std_controls.h"
#include "tests/support/ui_test_support.h"

namespace {

// Notes the text each hint request offers it.
class THintedPanel : public TPanel {
public:
    using TPanel::TPanel;
    std::string Offered = "<not asked>";

protected:
    void CMHintShow(TMessage& Message) override
    {
        Offered = TCMHintShow(Message).HintInfo().HintStr;
        TPanel::CMHintShow(Message);
    }
};

std::string AskedOver(THintedPanel& control)
{
    control.Offered = "<not asked>";
    QWidget* widget = control.Handle();
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(widget, &event);
    QToolTip::hideText();
    return control.Offered;
}

TEST(UiHints, AControlWithoutAHintShowsItsNearestParentsOne)
{
    auto host = NewHostPanel(200, 100);
    host->SetHint("Pack count|Default pack count of imported commodities");
    host->SetShowHint(true);
    auto* middle = new TPanel(host.get());
    middle->SetParent(host.get());
    middle->SetBounds(0, 0, 150, 80);
    auto* editor = new THintedPanel(host.get());
    editor->SetParent(middle);
    editor->SetBounds(0, 0, 100, 40);
    auto* own = new THintedPanel(host.get());
    own->SetParent(middle);
    own->SetBounds(0, 40, 100, 40);
    own->SetHint("Its own");

    EXPECT_EQ(AskedOver(*editor), "Pack count") << "the short part of the composite's hint";
    EXPECT_EQ(AskedOver(*own), "Its own");
    editor->SetShowHint(false);
    EXPECT_EQ(AskedOver(*editor), "") << "a control that shows no hints shows none of its parent's";
}

// The window without a parent was shown to the controls only: on a real
// screen no tool tip ever appeared.
TEST(UiHints, AShownHintWindowIsOnTheScreenUntilCancelled)
{
    EnsureApplication();
    auto host = NewHostPanel(200, 100);
    THintInfo info;
    info.HintControl = host.get();
    info.HintStr = "Pack count";
    info.HintPos = {30, 40};
    ShowHintWindow(info);
    THintWindow* tip = ActiveHintWindow();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->HandleAllocated());
    EXPECT_TRUE(tip->Handle()->isVisible());
    EXPECT_EQ(tip->Handle()->geometry().topLeft(), QPoint(30, 40));
    CancelHintWindow();
    EXPECT_FALSE(tip->Handle()->isVisible());
}

} // namespace
