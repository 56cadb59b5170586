// Label-plus-control composites and the flat combo box: layout by label
// side, the caption's marks and states, forwarding to the editor, and the
// combo box's own button.
#include <gtest/gtest.h>

#include <memory>

#include "controls/control_gallery.h"
#include "controls/x_label_controls.h"
#include "tests/support/ui_test_support.h"

namespace {
TEST(LabelControlLayout, BySide)
{
    struct Case {
        const char* source;
        TXLabelAlign align;
        bool wordBreak;
        TRect caption, editor;
        int height;
    } cases[] = {
        {"left: as tall as the editor", laLeft, false, Rect(0, 0, 65, 20), Rect(65, 0, 185, 20), 20},
        {"left with word break: 8 more", laLeft, true, Rect(0, 0, 65, 28), Rect(65, 8, 185, 28), 28},
        {"right", laRight, false, Rect(120, 0, 185, 20), Rect(0, 0, 120, 20), 20},
        {"edge case: top is 18 taller", laTop, false, Rect(0, 0, 185, 18), Rect(0, 18, 185, 38), 38},
        {"bottom", laBottom, false, Rect(0, 20, 185, 38), Rect(0, 0, 185, 20), 38},
    };
    for (const auto& c : cases) {
        const TLabelControlLayout l = LabelControlLayout(c.align, 185, 65, 20, c.wordBreak);
        EXPECT_EQ(l.Caption, c.caption) << c.source;
        EXPECT_EQ(l.Editor, c.editor) << c.source;
        EXPECT_EQ(l.Height, c.height) << c.source;
    }
}

class LabelControls : public ::testing::Test {
protected:
    void SetUp() override { host = NewHostPanel(260, 200); }
    template <class T>
    T* Make(int top)
    {
        auto* c = new T(host.get());
        c->SetParent(host.get());
        c->SetBounds(0, top, 185, 20);
        return c;
    }
    static PixelSet Ink(const QImage& image, const TRect& r)
    {
        PixelSet out;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (At(image, x, y) == clBlack || At(image, x, y) == TColor(0x808080))
                    out.insert({x, y});
        return out;
    }
    std::unique_ptr<TPanel> host;
};

TEST_F(LabelControls, HeightFollowsTheEditorAndTheLabelSide)
{
    auto* number = Make<TXLabelIntEdit>(0);
    const int h = number->Editor()->Height();
    EXPECT_EQ(number->Height(), h) << "edge case: laLeft is as tall as its editor";
    EXPECT_EQ(number->Editor()->BoundsRect(), Rect(65, 0, 185, h));
    number->SetLabelAlign(laTop);
    EXPECT_EQ(number->Height(), h + 18) << "edge case: laTop is 18 taller";
    EXPECT_EQ(number->Editor()->Top(), 18);
    number->SetHeight(80);
    EXPECT_EQ(number->Height(), h + 18) << "the height cannot be chosen";
    number->EditLabel().SetWidth(80);
    number->SetLabelAlign(laLeft);
    EXPECT_EQ(number->Editor()->Left(), 80);
}

TEST_F(LabelControls, CaptionMarksRequiredValuesAndGreysWhenNotEnabled)
{
    auto* marked = Make<TXLabelBtnEdit>(0);
    marked->SetCaption("Name");
    marked->SetEditStates({esVisible, esEnabled, esNotNull});
    auto* plain = Make<TXLabelBtnEdit>(40);
    plain->SetCaption("*Name");
    const TRect caption = marked->CaptionRect();
    EXPECT_EQ(Ink(RenderControl(marked), caption), Ink(RenderControl(plain), caption))
        << "edge case: esNotNull shows \"*\" before the caption";

    marked->SetEditStates({esVisible});
    const QImage grey = RenderControl(marked);
    EXPECT_FALSE(PixelsOf(grey, TColor(0x808080)).empty());
    EXPECT_FALSE(marked->Edit().Enabled()) << "the editor is disabled with esEnabled gone";

    marked->SetEditStates({esVisible, esEnabled, esReadOnly});
    EXPECT_TRUE(marked->Edit().ReadOnly());
    EXPECT_TRUE(marked->Edit().Enabled());
    auto* combo = Make<TXLabelComboBox>(80);
    combo->SetEditStates({esVisible, esEnabled, esReadOnly});
    EXPECT_FALSE(combo->Combo().Enabled()) << "edge case: a read-only combo box composite is disabled";
}

TEST_F(LabelControls, LongCaptionEndsInsideTheLabelWidthAndIsUnderlined)
{
    auto* edit = Make<TXLabelBtnEdit>(0);
    edit->SetCaption("A caption much too long for sixty-five pixels");
    const QImage image = RenderControl(edit);
    const PixelSet ink = Ink(image, Rect(0, 0, 185, edit->Height() - 1));
    ASSERT_FALSE(ink.empty());
    int right = 0;
    for (auto [x, y] : ink)
        right = std::max(right, x);
    EXPECT_LT(right, 65) << "edge case: cut with an ellipsis inside EditLabel.Width";
    const int y = edit->EditorRect().Bottom - 1;
    for (int x : {0, 30, 64})
        EXPECT_EQ(At(image, x, y), FlatFrameColor) << "underline at " << x;
    edit->EditLabel().SetUnderLine(false);
    EXPECT_NE(At(RenderControl(edit), 30, y), FlatFrameColor);
}

TEST_F(LabelControls, ForwardingToTheEditors)
{
    auto* number = Make<TXLabelIntEdit>(0);
    number->SetValue(42);
    EXPECT_EQ(number->Text(), "42");
    EXPECT_EQ(number->Value(), 42);
    int changes = 0;
    number->OnChange() = [&](TObject*) { ++changes; };
    number->SetText("7");
    EXPECT_EQ(changes, 1);
    number->SetEnabled(false);
    EXPECT_FALSE(number->Editor()->Enabled());

    auto* date = Make<TXLabelDateEdit>(40);
    date->SetDate(EncodeDate(2026, 12, 26));
    EXPECT_EQ(date->Text(), "2026-12-26");
    date->SetWithTime(true);
    EXPECT_EQ(date->Text().size(), 16u) << "edge case: the current date and time as YYYY-MM-DD HH:MM";
    EXPECT_EQ(date->Text(), FormatDateTime("yyyy-mm-dd hh:nn", date->Date()));
    date->SetDate(EncodeDate(2026, 12, 26) + EncodeTime(9, 30, 0, 0));
    EXPECT_DOUBLE_EQ(date->Date(), EncodeDate(2026, 12, 26) + EncodeTime(9, 30, 0, 0)) << "Date keeps the time";

    auto* combo = Make<TXLabelComboBox>(80);
    for (const char* s : {"A", "B", "C"})
        combo->Items().Add(s);
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), "B");
    combo->SetText("C");
    EXPECT_EQ(combo->ItemIndex(), 2);
}

TEST_F(LabelControls, ComboBoxButtonAndFrame)
{
    auto* combo = Make<TXComboBox>(0);
    combo->SetBounds(10, 10, 120, 20);
    EXPECT_EQ(combo->Height(), 20);
    EXPECT_EQ(combo->DropDownCount(), 8);
    EXPECT_EQ(combo->ButtonRect(), Rect(120 - ScrollBarSize() - 2, 1, 119, 19));
    const QImage image = RenderControl(combo);
    EXPECT_EQ(At(image, 0, 0), FlatFrameColor);
    EXPECT_EQ(At(image, 119, 19), FlatFrameColor);
    EXPECT_EQ(At(image, combo->ButtonRect().Left, 10), FlatFrameColor) << "the separator line";
    EXPECT_EQ(At(image, combo->ButtonRect().Left + 1, 2), ColorToRGB(clBtnFace));
    const TPoint inButton{combo->ButtonRect().Left + 4 - combo->ClientOffset().X, 8};
    SimulateMousePress(combo, inButton);
    EXPECT_TRUE(combo->ButtonPressed());
    SimulateMouseMove(combo, {5, 8}, true);
    EXPECT_FALSE(combo->ButtonPressed()) << "moving out releases";
}
} // namespace
