// The label designer's elements: a new designer, drops from the button
// list (by the designer's handlers and by a real mouse drag), moving and
// sizing with the mouse inside the label's millimetres, and the cross-hair.
#include "tests/labels/label_designer_fixture.h"

#include "controls/x_button_group.h"
#include "controls/x_label_controls.h"
#include "labels/ui/design_handle.h"
#include "labels/ui/label_gallery.h"
#include "platform/ui/qt_bridge.h"

#include <cstdlib>

namespace {

using LabelDesigner = LabelDesignerFixture;

TEST_F(LabelDesigner, ANewDesignerHasAnEmptyLabelAndEveryDesignableElementAsAButton)
{
    EXPECT_EQ(D().LabelPanel()->Width(), 448) << "56 mm at 8 pixels";
    EXPECT_EQ(D().LabelPanel()->Height(), 416) << "42 mm and the 10 mm margin";
    EXPECT_EQ(D().Caption(), D().Title() + " [ No File Name ]");
    EXPECT_FALSE(D().Modified());
    ASSERT_EQ(D().ElementList()->Items().Count(), 1) << "only the label parameters";
    EXPECT_EQ(D().ElementList()->Items()[0], "标签面板");
    EXPECT_EQ(D().ElementList()->ItemIndex(), 0);

    TXButtonGroup* buttons = D().ElementButtons();
    // 49 elements less the parameters and the twelve placeholders.
    ASSERT_EQ(buttons->Items().Count(), 36);
    EXPECT_EQ(D().ButtonElement(0), L().ShopName()) << "the shop name's button comes first";
    for (int i = 0; i < buttons->Items().Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(buttons->Items().Items(i)->Enabled());
        EXPECT_EQ(buttons->Items().Items(i)->Caption(), D().ButtonElement(i)->DisplayName());
        EXPECT_EQ(D().ButtonElement(i)->Parent(), nullptr) << "nothing is on the label";
    }
    EXPECT_EQ(D().ButtonIndexOf(L().LabelParam()), -1);
    EXPECT_EQ(D().ButtonIndexOf(L().GetElement(48)), -1) << "placeholders have no button";
}

TEST_F(LabelDesigner, ADropIsTakenOnlyWhereTheElementsLowerEdgeStaysOnTheLabel)
{
    struct Row {
        int height; // mm of the dragged element
        int x, y;   // mm of the pointer (the element's upper-left corner)
        bool accepted;
        const char* source;
    } rows[] = {
        {0, 10, 20, true, "a fresh element of 0 x 0 anywhere on the label"},
        {0, 10, -1, false, "the pointer in the margin below the label"},
        {10, 10, 12, true, "lower edge at 2 mm"},
        {10, 10, 10, true, "lower edge on the label's bottom edge"},
        {10, 10, 9, false, "lower edge 1 mm below the label"},
        {50, 0, 42, false, "higher than the label: the cut moves its lower edge"},
        {5, 54, 20, true, "sticking out on the right is clamped later, not refused"},
    };
    TQnLabelElement* e = E(PluNoIndex);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        e->SetYHeight(static_cast<std::uint8_t>(r.height));
        EXPECT_EQ(D().CanDropElement(ButtonOf(PluNoIndex), PixelOf(r.x, r.y)), r.accepted);
    }
    EXPECT_FALSE(D().CanDropElement(-1, PixelOf(10, 20))) << "no button dragged";
}

TEST_F(LabelDesigner, ADroppedElementIsPrintedSelectedAndItsButtonDisabled)
{
    TQnLabelElement* e = Place(PluNoIndex, 10, 30, 23, 5);
    EXPECT_EQ(e->Parent(), D().LabelPanel());
    EXPECT_EQ(e->PrintStatus(), 7);
    EXPECT_EQ(MMRect(*e), Rect(10, 25, 33, 30)) << "its upper edge at the pointer";
    EXPECT_EQ(e->BoundsRect(), L().MMToPixel(MMRect(*e)));
    EXPECT_FALSE(D().ElementButtons()->Items().Items(ButtonOf(PluNoIndex))->Enabled());
    EXPECT_TRUE(D().Modified());
    EXPECT_EQ(D().Caption(), D().Title() + " [ No File Name ]*");
    ASSERT_EQ(D().ElementList()->Items().Count(), 2);
    EXPECT_EQ(D().ListElement(D().ElementList()->ItemIndex()), e) << "the drop selects it";
    EXPECT_EQ(D().DesignHandle()->Control(), e);
    EXPECT_FALSE(D().CanDropElement(ButtonOf(PluNoIndex), PixelOf(20, 30))) << "it is on the label already";
}

TEST_F(LabelDesigner, DraggingAButtonWithTheMouseDropsItsElementOnTheLabel)
{
    TXButtonGroup* buttons = D().ElementButtons();
    const int index = ButtonOf(PluNoIndex);
    const TRect r = buttons->ButtonRect(index);
    const TPoint from{r.Left + 5, r.Top + 5};
    // The target in the button group's own coordinates.
    const TPoint target = PixelOf(20, 30);
    const TPoint screen = D().LabelPanel()->ClientToScreen(target);
    const TPoint over = buttons->ScreenToClient(screen);
    SimulateMousePress(buttons, from);
    SimulateMouseMove(buttons, {from.X + 10, from.Y + 10}, true);
    ASSERT_EQ(buttons->DragIndex(), index) << "the drag began";
    SimulateMouseMove(buttons, over, true);
    SimulateMouseRelease(buttons, over);
    TQnLabelElement* e = E(PluNoIndex);
    EXPECT_EQ(e->Parent(), D().LabelPanel());
    EXPECT_EQ(e->PrintStatus(), 7);
    EXPECT_EQ(e->XCoord(), 20);
    EXPECT_EQ(e->YCoord(), 30) << "a fresh element is 0 x 0: its lower edge is its upper one";
    EXPECT_EQ(buttons->Items().Count(), 36) << "a drop on the label reorders nothing";
}

TEST_F(LabelDesigner, TheMouseMovesAndSizesOnWholeMillimetresInsideTheLabel)
{
    struct Row {
        TRect mm;    // the element before, in mm
        TPoint grab; // in its client pixels
        TPoint by;   // pixels dragged
        TRect after; // in mm
        const char* source;
    } rows[] = {
        {Rect(10, 20, 30, 25), {80, 20}, {17, 9}, Rect(12, 19, 32, 24), "a move of 17 x 9 pixels rounds to 2 x -1 mm"},
        {Rect(10, 20, 30, 25), {80, 20}, {300, 0}, Rect(36, 20, 56, 25), "pushed far right: stops at the label's edge"},
        {Rect(10, 20, 30, 25),
         {80, 20},
         {0, 400},
         Rect(10, 0, 30, 5),
         "dragged below the label: sits on its bottom edge"},
        {Rect(10, 20, 30, 25), {158, 20}, {30, 0}, Rect(10, 20, 34, 25), "the right edge, 30 pixels: about 4 mm wider"},
        {Rect(10, 20, 30, 25),
         {80, 1},
         {0, -400},
         Rect(10, 0, 30, 42),
         "the top edge far up: cut to the label's height"},
    };
    TQnLabelElement* e = Place(PluNoIndex, 10, 25, 20, 5);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        e->SetXCoord(static_cast<std::uint8_t>(r.mm.Left));
        e->SetYCoord(static_cast<std::uint8_t>(r.mm.Top));
        e->SetXWidth(static_cast<std::uint8_t>(r.mm.Width()));
        e->SetYHeight(static_cast<std::uint8_t>(r.mm.Height()));
        e->SetBoundsRect(L().MMToPixel(r.mm));
        SimulateMousePress(e, r.grab);
        SimulateMouseMove(e, {r.grab.X + r.by.X, r.grab.Y + r.by.Y}, true);
        SimulateMouseRelease(e, {r.grab.X + r.by.X, r.grab.Y + r.by.Y});
        EXPECT_EQ(MMRect(*e), r.after);
        EXPECT_EQ(e->BoundsRect(), L().MMToPixel(r.after)) << "the screen shows what the fields hold";
        EXPECT_EQ(D().XCoordEdit()->Value(), r.after.Left) << "the editors follow";
        EXPECT_EQ(D().YHeightEdit()->Value(), r.after.Height());
    }
}

TEST_F(LabelDesigner, AnElementWiderThanTheLabelIsCutToItsWidth)
{
    // On a 40 mm label an element of 50 mm would have to start at -10 mm,
    // which its fields cannot hold.
    L().LabelParam()->SetXWidth(40);
    L().LabelParam()->DoPropChanged("XWidth");
    TQnLabelElement* e = Place(PluNoIndex, 0, 30, 50, 5);
    EXPECT_EQ(MMRect(*e), Rect(0, 25, 40, 30));
    EXPECT_EQ(e->BoundsRect(), L().MMToPixel(MMRect(*e)));
}

TEST_F(LabelDesigner, APressWithAModifierSelectsWithoutMoving)
{
    TQnLabelElement* other = Place(PluNameIndex, 30, 10, 10, 5);
    TQnLabelElement* e = Place(PluNoIndex, 10, 30, 20, 5);
    ASSERT_EQ(D().DesignHandle()->Control(), e);
    const TRect before = e->BoundsRect();
    SendMouse(other, QEvent::MouseButtonPress, {40, 20}, Qt::LeftButton, Qt::AltModifier);
    SendMouse(other, QEvent::MouseMove, {60, 30}, Qt::LeftButton, Qt::AltModifier);
    SendMouse(other, QEvent::MouseButtonRelease, {60, 30}, Qt::NoButton, Qt::AltModifier);
    EXPECT_EQ(D().DesignHandle()->Control(), other) << "Alt held: selected";
    EXPECT_EQ(MMRect(*other), Rect(30, 5, 40, 10)) << "and not moved";
    EXPECT_EQ(e->BoundsRect(), before);
}

TEST_F(LabelDesigner, ThePanelOrTheListSelectsAndTheHandleSitsOnTheCorners)
{
    TQnLabelElement* e = Place(PluNoIndex, 10, 30, 20, 5);
    TDesignHandle* handle = D().DesignHandle();
    // Inside the element's frame: its client area.
    const int right = e->ClientWidth() - TDesignHandleDot::Size;
    const int bottom = e->ClientHeight() - TDesignHandleDot::Size;
    const struct {
        int position;
        TPoint at;
    } corners[] = {{0, {0, 0}}, {1, {0, bottom}}, {2, {right, 0}}, {3, {right, bottom}}};
    for (const auto& c : corners) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(handle->Dot(c.position)->Parent(), e);
        EXPECT_EQ(handle->Dot(c.position)->BoundsRect().TopLeft(), c.at);
        EXPECT_EQ(handle->Dot(c.position)->Width(), 6);
        EXPECT_TRUE(handle->Dot(c.position)->Visible());
    }
    SimulateMousePress(D().LabelPanel(), PixelOf(50, 5));
    SimulateMouseRelease(D().LabelPanel(), PixelOf(50, 5));
    EXPECT_EQ(handle->Control(), nullptr) << "a press on the free panel selects the parameters";
    EXPECT_EQ(D().ElementList()->ItemIndex(), 0);
    EXPECT_FALSE(D().XCoordEdit()->Visible());
    D().SelectElement(e);
    EXPECT_EQ(handle->Control(), e);
    EXPECT_TRUE(D().XCoordEdit()->Visible());
}

TEST_F(LabelDesigner, TheCrossHairFollowsTheMouseOnWholeMillimetres)
{
    TLabelDrawPanel* panel = D().LabelPanel();
    SimulateMouseMove(panel, {83, 203}, false);
    EXPECT_EQ(D().CrossHair(), (TPoint{80, 200})) << "the nearest millimetre point";
    SimulateMouseMove(panel, {85, 205}, false);
    EXPECT_EQ(D().CrossHair(), (TPoint{88, 208}));
    SimulateMouseLeave(panel);
    EXPECT_EQ(D().CrossHair(), (TPoint{0, 0}));
}

} // namespace

namespace {

// The label panel's own picture: the bands, the millimetre dots, the
// cross-hair, and the elements with the selection's corner dots.
TEST_F(LabelDesigner, ThePanelShowsTheBandsTheGridAndTheCrossHair)
{
    Place(PluNoIndex, 2, 40, 20, 5);
    Place(BarCodeIndex, 2, 28, 40, 14);
    Place(Text1Index, 30, 20, 24, 6)->SetText("Fresh");
    SimulateMouseMove(D().LabelPanel(), PixelOf(45, 12), false);
    const QImage window = RenderControl(&D());
    if (const char* dir = std::getenv("SCALEMGR_DESIGNER_PNG"))
        window.save(QString::fromStdString(std::string(dir) + "/label_designer.png"));
    const QImage panel = RenderControl(D().LabelPanel());
    // At 55 mm, right of every element.
    const TPoint topBand = PixelOf(55, 41);
    const TPoint body = PixelOf(55, 15);
    const TPoint strip = PixelOf(55, 31);
    const TPoint margin = PixelOf(55, -5);
    EXPECT_EQ(FromQRgb(panel.pixel(topBand.X + 3, topBand.Y + 3)), 0xFF0000) << "blue top band";
    EXPECT_EQ(FromQRgb(panel.pixel(body.X + 3, body.Y + 3)), 32768) << "green body";
    EXPECT_EQ(FromQRgb(panel.pixel(strip.X + 3, strip.Y - 3)), clWhite) << "white strip 30 to 32 mm";
    EXPECT_EQ(FromQRgb(panel.pixel(margin.X + 3, margin.Y + 3)), ColorToRGB(clGrayText)) << "grey margin";
    const TPoint dot = PixelOf(1, 1);
    EXPECT_EQ(FromQRgb(panel.pixel(dot.X, dot.Y)), clWhite) << "a dot at every whole millimetre";
    EXPECT_EQ(FromQRgb(panel.pixel(dot.X + 1, dot.Y)), 32768) << "and only there";
    // Drawn in XOR: the lines show in another colour than the band.
    const TPoint hair = PixelOf(45, 12);
    EXPECT_NE(FromQRgb(panel.pixel(hair.X, hair.Y + 3)), 32768) << "the cross-hair's vertical line";
    EXPECT_NE(FromQRgb(panel.pixel(hair.X + 3, hair.Y)), 32768) << "and its horizontal one";
}

} // namespace

namespace {

TEST(LabelDesignerGallery, TheGalleryShowsTheWholeWindowWithALabelOnIt)
{
    EnsureApplication();
    RegisterLabelGallerySamples();
    const QImage image = RenderGallerySample("LabelDesigner");
    ASSERT_EQ(image.width(), 860);
    ASSERT_EQ(image.height(), 690);
    int green = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            green += FromQRgb(image.pixel(x, y)) == 32768;
    EXPECT_GT(green, 1000) << "the label's body band";
}

} // namespace
