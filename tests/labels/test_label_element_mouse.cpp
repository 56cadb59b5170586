// Label elements under the mouse, with Qt mouse events through the control
// layer: which presses select only, how a plain drag moves or sizes an
// element and places it on release, and presses on a barcode element's bars.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "labels/ui/label_format.h"
#include "platform/ui/forms.h"
#include "platform/ui/std_controls.h"

namespace {

constexpr int PluNoIndex = 1;
constexpr int BarCodeIndex = 11;

class LabelElementMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        FHost = std::make_unique<TPanel>(nullptr);
        FHost->SetBevelOuter(bvNone);
        FHost->SetBounds(0, 0, 448, 416); // a 56 x 42 mm label with its margin
        FLabel = std::make_unique<TQnPrintLabelComponent>();
    }
    void TearDown() override
    {
        // A failed drag must not leave the capture on a freed element.
        if (TControl* capture = GetCaptureControl())
            capture->SetMouseCapture(false);
    }

    // Puts the element on the host at these bounds and logs its hooks.
    TQnLabelElement* Place(int index, const TRect& bounds)
    {
        TQnLabelElement* e = FLabel->GetElement(index);
        e->SetParent(FHost.get());
        e->SetBoundsRect(bounds);
        e->OnSelect = [this](TQnLabelElement*) { ++FSelects; };
        e->OnPropChanged = [this](TQnLabelElement*, const std::string& name) { FReports.push_back(name); };
        e->OnAlignRect = [this](TQnLabelElement*, const TRect& in, TRect& out) {
            FAligned.push_back(in);
            if (FAnswer)
                out = *FAnswer;
        };
        FHost->HandleNeeded();
        return e;
    }

    // A mouse event for target's widget at a point of the host's client area.
    void Mouse(TWinControl* target, QEvent::Type type, TPoint atHost, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint inHost(atHost.X, atHost.Y);
        const QPoint local = target->Handle()->mapFrom(FHost->Handle(), inHost);
        QMouseEvent e(type, QPointF(local), QPointF(FHost->Handle()->mapToGlobal(inHost)), button, buttons, modifiers);
        QCoreApplication::sendEvent(target->Handle(), &e);
    }
    // Press, move and release of the left button without modifiers.
    void Drag(TWinControl* target, TPoint from, TPoint to)
    {
        Mouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(target, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    std::unique_ptr<TPanel> FHost;
    std::unique_ptr<TQnPrintLabelComponent> FLabel;
    int FSelects = 0;
    std::vector<std::string> FReports;
    std::vector<TRect> FAligned;
    std::unique_ptr<TRect> FAnswer;
};

TEST_F(LabelElementMouse, PressesOtherThanAPlainLeftOneSelectOnly)
{
    const TRect start = Rect(40, 80, 140, 120);
    struct Row {
        QEvent::Type press;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        const char* source;
    } rows[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::ControlModifier, "Ctrl held: selects, no move"},
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::ShiftModifier, "Shift held"},
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::AltModifier, "Alt held: the event's own Alt counts"},
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, "Ctrl and Alt held"},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::NoModifier, "another button"},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::NoModifier, "a double click"},
    };
    TQnLabelElement* e = Place(PluNoIndex, start);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        FSelects = 0;
        FReports.clear();
        Mouse(e, r.press, {90, 100}, r.button, r.button, r.modifiers);
        EXPECT_EQ(FSelects, 1);
        Mouse(e, QEvent::MouseMove, {120, 130}, Qt::NoButton, r.button, r.modifiers);
        EXPECT_EQ(e->BoundsRect(), start);
        Mouse(e, QEvent::MouseButtonRelease, {120, 130}, r.button, Qt::NoButton, r.modifiers);
        EXPECT_EQ(e->BoundsRect(), start);
        EXPECT_EQ(FSelects, 1) << "no second select without a drag";
        EXPECT_TRUE(FReports.empty());
    }
    EXPECT_TRUE(FAligned.empty()) << "nothing was placed";
}

TEST_F(LabelElementMouse, PlainDragMovesOrSizesByTheGrabbedZone)
{
    // An element of 100 x 40 pixels at (40, 80); edge zones are 5 pixels.
    const TRect start = Rect(40, 80, 140, 120);
    struct Row {
        TPoint from; // in the host's client area
        TPoint by;
        TRect dragged;
        const char* source;
    } rows[] = {
        {{90, 100}, {16, 8}, Rect(56, 88, 156, 128), "middle (50, 20): the whole element moves"},
        {{138, 100}, {16, 8}, Rect(40, 80, 156, 120), "x 98 >= 100 - 5: the right edge only"},
        {{90, 82}, {16, -8}, Rect(40, 72, 140, 120), "y 2 <= 5: the top edge only"},
        {{42, 82}, {8, 8}, Rect(48, 88, 140, 120), "(2, 2): the top-left corner"},
        {{138, 118}, {-60, -30}, Rect(40, 80, 80, 90), "(98, 38): the bottom-right corner"},
    };
    TQnLabelElement* e = Place(PluNoIndex, start);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        e->SetBoundsRect(start);
        FSelects = 0;
        FReports.clear();
        FAligned.clear();
        const TPoint to{r.from.X + r.by.X, r.from.Y + r.by.Y};
        Mouse(e, QEvent::MouseButtonPress, r.from, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(FSelects, 1) << "a press selects";
        EXPECT_TRUE(e->MouseCapture());
        Mouse(e, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(e->BoundsRect(), r.dragged) << "the element follows the mouse";
        EXPECT_TRUE(FAligned.empty()) << "placed only on release";
        Mouse(e, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(e->MouseCapture());
        ASSERT_EQ(FAligned.size(), 1u);
        EXPECT_EQ(FAligned[0], r.dragged) << "the designer is asked with the dragged bounds";
        EXPECT_EQ(e->BoundsRect(), r.dragged) << "the designer's answer, unchanged here";
        EXPECT_EQ(FSelects, 2) << "selected again after the drag";
        EXPECT_EQ(FReports, std::vector<std::string>{""});
    }
}

TEST_F(LabelElementMouse, ReleaseTakesTheDesignersBounds)
{
    TQnLabelElement* e = Place(PluNoIndex, Rect(40, 80, 140, 120));
    FAnswer = std::make_unique<TRect>(Rect(56, 88, 160, 128)); // whole millimetres of 8 pixels
    Drag(e, {90, 100}, {107, 109});
    ASSERT_EQ(FAligned.size(), 1u);
    EXPECT_EQ(FAligned[0], Rect(57, 89, 157, 129));
    EXPECT_EQ(e->BoundsRect(), *FAnswer);
}

TEST_F(LabelElementMouse, HoverShowsTheZonesCursor)
{
    TQnLabelElement* e = Place(PluNoIndex, Rect(40, 80, 140, 120));
    struct Row {
        TPoint at;
        TCursor cursor;
        const char* source;
    } rows[] = {
        {{138, 100}, crSizeWE, "right edge (98, 20)"},
        {{90, 82}, crSizeNS, "top edge (50, 2)"},
        {{42, 118}, crSizeNESW, "bottom-left corner (2, 38)"},
        {{90, 100}, crSizeAll, "middle (50, 20)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        Mouse(e, QEvent::MouseMove, r.at, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(e->Cursor(), r.cursor);
    }
    EXPECT_EQ(FSelects, 0) << "moving selects nothing";
}

TEST_F(LabelElementMouse, PressesOnTheBarsReachTheBarcodeElement)
{
    auto* e = static_cast<TQnLabelElement3*>(Place(BarCodeIndex, Rect(40, 80, 224, 144)));
    TQnLabelBarCode* bars = e->BarCodeControl();
    ASSERT_EQ(bars->Parent(), e);
    EXPECT_EQ(bars->Align(), alClient);
    ASSERT_TRUE(PtInRect(bars->BoundsRect(), {92, 32})) << "the presses below fall on the bars";
    std::vector<TPoint> barPresses;
    bars->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { barPresses.push_back({x, y}); };

    // Every event goes to the barcode's own widget, as the mouse sees it.
    Mouse(bars, QEvent::MouseButtonPress, {132, 112}, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    Mouse(bars, QEvent::MouseButtonRelease, {132, 112}, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(FSelects, 1) << "a Ctrl press on the bars selects the element";
    EXPECT_EQ(e->BoundsRect(), Rect(40, 80, 224, 144));

    FSelects = 0;
    Drag(bars, {132, 112}, {148, 104});
    EXPECT_EQ(e->BoundsRect(), Rect(56, 72, 240, 136)) << "a drag on the bars moves the element";
    ASSERT_EQ(FAligned.size(), 1u);
    EXPECT_EQ(FSelects, 2);
    EXPECT_EQ(FReports, std::vector<std::string>{""});
    EXPECT_TRUE(barPresses.empty()) << "the barcode itself sees no press";
}

} // namespace
