// The label designer's property column: which editors each kind of element
// shows, the limits the editors keep, and what a changed property does.
#include "tests/labels/label_designer_fixture.h"

#include "controls/x_button_group.h"
#include "controls/x_check_groups.h"
#include "controls/x_label_controls.h"
#include "controls/x_panels.h"
#include "core/language.h"
#include "platform/ui/qt_bridge.h"

#include "platform/ui/actions.h"
#include <QKeyEvent>

#include <cstdlib>

namespace {

using LabelDesignerProperties = LabelDesignerFixture;

// Types a value into an editor and leaves it.
void Enter(TXLabelIntEdit* edit, int value)
{
    edit->SetValue(value);
    edit->OnExit()(edit);
}

TEST_F(LabelDesignerProperties, EachTargetShowsTheEditorsOfWhatItPublishes)
{
    Place(PluNoIndex, 0, 20, 10, 5);
    Place(BarCodeIndex, 0, 30, 30, 8);
    Place(Text1Index, 20, 20, 10, 5);
    struct Row {
        TQnLabelElement* target; // null: the parameters
        bool labelFmt, coords, font, text, barCode, status;
        const char* source;
    } rows[] = {
        {nullptr, true, false, false, false, false, false, "parameters: format, width and height"},
        {E(PluNoIndex), false, true, true, false, false, true, "a number with its font"},
        {E(BarCodeIndex), false, true, false, false, true, true, "the barcode: a sample value, no font"},
        {E(Text1Index), false, true, true, true, false, true, "a free text"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        D().SelectElement(r.target);
        EXPECT_EQ(D().LabelFormatEdit()->Visible(), r.labelFmt);
        EXPECT_EQ(D().XCoordEdit()->Visible(), r.coords);
        EXPECT_EQ(D().YCoordEdit()->Visible(), r.coords);
        EXPECT_TRUE(D().XWidthEdit()->Visible());
        EXPECT_TRUE(D().YHeightEdit()->Visible());
        EXPECT_FALSE(D().AngleEdit()->Visible()) << "nothing publishes an angle";
        EXPECT_EQ(D().FontDataEdit()->Visible(), r.font);
        EXPECT_EQ(D().TextPanel()->Visible(), r.text);
        EXPECT_EQ(D().BarCodeEdit()->Visible(), r.barCode);
        EXPECT_EQ(D().PrintStatusGroup()->Visible(), r.status);
    }
    D().SelectElement(E(BarCodeIndex));
    EXPECT_EQ(D().BarCodeEdit()->Text(), "9787302059882");
    EXPECT_EQ(D().PrintStatusGroup()->ItemIndex(), 3) << "status 7";
}

TEST_F(LabelDesignerProperties, TheEditorsKeepTheirLimits)
{
    TQnLabelElement* e = Place(PluNoIndex, 10, 20, 10, 5);
    struct Row {
        TXLabelIntEdit* (Tfrm_LabelDesigner::*edit)() const;
        int typed;
        int shown;  // the editor afterwards
        int stored; // the field afterwards
        std::uint8_t (TQnLabelElement::*field)() const;
        const char* source;
    } rows[] = {
        {&Tfrm_LabelDesigner::XCoordEdit, 70, 46, 46, &TQnLabelElement::XCoord,
         "70 becomes 56, then the 10 mm element is kept inside: 46"},
        {&Tfrm_LabelDesigner::XCoordEdit, 40, 40, 40, &TQnLabelElement::XCoord, "40 as typed"},
        {&Tfrm_LabelDesigner::YCoordEdit, -3, 0, 0, &TQnLabelElement::YCoord, "negative becomes 0"},
        {&Tfrm_LabelDesigner::YCoordEdit, 50, 37, 37, &TQnLabelElement::YCoord, "above the label: moved down"},
        {&Tfrm_LabelDesigner::XWidthEdit, 60, 10, 10, &TQnLabelElement::XWidth, "the width setter refuses 60"},
        {&Tfrm_LabelDesigner::YHeightEdit, 300, 5, 5, &TQnLabelElement::YHeight,
         "300 is no byte: kept, not stored as 44"},
        {&Tfrm_LabelDesigner::YHeightEdit, 8, 8, 8, &TQnLabelElement::YHeight, "8 as typed"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        D().SelectElement(e);
        Enter((D().*r.edit)(), r.typed);
        EXPECT_EQ(static_cast<int>((e->*r.field)()), r.stored);
        EXPECT_EQ((D().*r.edit)()->Value(), r.shown);
        EXPECT_EQ(e->BoundsRect(), L().MMToPixel(MMRect(*e)));
    }
}

TEST_F(LabelDesignerProperties, TheFormatNumberIsClampedAndTheLabelNumberFollows)
{
    D().SelectElement(nullptr);
    Enter(D().LabelFormatEdit(), 5);
    EXPECT_EQ(D().LabelFormatEdit()->Value(), 17);
    EXPECT_EQ(L().LabelParam()->LabelFmt(), 17);
    Enter(D().LabelFormatEdit(), 30);
    EXPECT_EQ(L().LabelParam()->LabelFmt(), 30);
    EXPECT_EQ(L().LabelNo(), 30);
    Enter(D().LabelFormatEdit(), 200);
    EXPECT_EQ(D().LabelFormatEdit()->Value(), 115);
    EXPECT_EQ(L().LabelNo(), 115);
    EXPECT_TRUE(D().Modified());
}

TEST_F(LabelDesignerProperties, TheLabelSizeResizesThePanelAndTheElementsKeepTheirMillimetres)
{
    TQnLabelElement* e = Place(PluNoIndex, 10, 20, 10, 5);
    D().SelectElement(nullptr);
    Enter(D().YHeightEdit(), 60);
    Enter(D().XWidthEdit(), 50);
    EXPECT_EQ(D().LabelPanel()->Height(), 560);
    EXPECT_EQ(D().LabelPanel()->Width(), 400);
    EXPECT_EQ(D().LabelPanel()->Top() + D().LabelPanel()->Height(), D().LabelPanel()->Parent()->ClientHeight())
        << "the panel grows upwards from the ruler";
    EXPECT_EQ(MMRect(*e), Rect(10, 15, 20, 20));
    EXPECT_EQ(e->BoundsRect(), L().MMToPixel(MMRect(*e))) << "still 15 mm above the bottom edge";
}

TEST_F(LabelDesignerProperties, FontTextAndBarcodeAreWrittenToTheSelectedElement)
{
    TQnLabelElement* text = Place(Text1Index, 10, 20, 20, 5);
    D().SetModified(false);
    D().TextMemo()->SetText("Fresh milk");
    EXPECT_EQ(text->Caption(), "Fresh milk");
    EXPECT_TRUE(D().Modified());
    D().FontDataEdit()->SetItemIndex(5);
    D().FontDataEdit()->OnChange()(D().FontDataEdit());
    EXPECT_EQ(text->FontData(), 5);
    EXPECT_EQ(text->Font().Height(), -48) << "G05(48*48)";

    auto* bars = static_cast<TQnLabelElement3*>(Place(BarCodeIndex, 0, 40, 30, 8));
    D().BarCodeEdit()->SetText("12345678");
    D().BarCodeEdit()->OnExit()(D().BarCodeEdit());
    EXPECT_EQ(bars->BarCode(), "12345678");
}

TEST_F(LabelDesignerProperties, SelectingAnElementLoadsTheEditorsWithoutMarkingTheLabelChanged)
{
    Place(Text1Index, 10, 20, 20, 5)->SetText("Some text");
    TQnLabelElement* number = Place(PluNoIndex, 0, 40, 10, 5);
    D().SetModified(false);
    D().SelectElement(E(Text1Index));
    D().SelectElement(number);
    D().SelectElement(nullptr);
    EXPECT_FALSE(D().Modified());
    EXPECT_EQ(D().Caption(), D().Title() + " [ No File Name ]");
}

TEST_F(LabelDesignerProperties, NotPrintedTakesTheElementOffTheLabel)
{
    auto ClickStatus = [this](int item) {
        TXRadioButtonGroup* group = D().PrintStatusGroup();
        const TRect r = group->GetItemRect(item);
        const TPoint at{r.Left + 8, (r.Top + r.Bottom) / 2};
        SimulateMousePress(group, at);
        SimulateMouseRelease(group, at);
    };
    TQnLabelElement* e = Place(PluNoIndex, 10, 20, 10, 5);
    ASSERT_EQ(D().ElementList()->Items().Count(), 2);
    ASSERT_EQ(D().PrintStatusGroup()->Items()[0], "&0.不打印");
    ClickStatus(0);
    EXPECT_EQ(e->PrintStatus(), 0);
    EXPECT_EQ(e->Parent(), nullptr);
    EXPECT_EQ(D().ElementList()->Items().Count(), 1);
    EXPECT_EQ(D().ElementList()->ItemIndex(), -1);
    EXPECT_TRUE(D().ElementButtons()->Items().Items(ButtonOf(PluNoIndex))->Enabled());

    TQnLabelElement* other = Place(PluNameIndex, 10, 30, 10, 5);
    D().ActionByName("act_Delete")->Execute();
    EXPECT_EQ(other->Parent(), nullptr) << "Delete does the same to the selected element";
    ClickStatus(3);
    EXPECT_EQ(L().LabelParam()->PrintStatus(), 0) << "with nothing selected the parameters have no status";
}

// After Delete the editors show what they now write to, the label's own
// size, so leaving one cannot give the label the removed element's values.
TEST_F(LabelDesignerProperties, AfterDeleteTheEditorsShowTheLabelNotTheRemovedElement)
{
    TQnLabelElement* text = Place(Text1Index, 10, 20, 30, 8);
    text->SetText("gone");
    D().SelectElement(text);
    const int labelWidth = L().LabelParam()->XWidth();
    const int labelHeight = L().LabelParam()->YHeight();
    ASSERT_NE(labelWidth, 30);
    D().ActionByName("act_Delete")->Execute();
    ASSERT_EQ(text->Parent(), nullptr);
    EXPECT_EQ(D().XWidthEdit()->Value(), labelWidth);
    EXPECT_EQ(D().YHeightEdit()->Value(), labelHeight);
    EXPECT_FALSE(D().TextPanel()->Visible()) << "the label has no text of its own";
    EXPECT_FALSE(D().PrintStatusGroup()->Visible());
    EXPECT_FALSE(D().XCoordEdit()->Visible());
    D().XWidthEdit()->OnExit()(D().XWidthEdit());
    D().YHeightEdit()->OnExit()(D().YHeightEdit());
    EXPECT_EQ(L().LabelParam()->XWidth(), labelWidth) << "leaving the editor keeps the label's width";
    EXPECT_EQ(L().LabelParam()->YHeight(), labelHeight);
}

TEST_F(LabelDesignerProperties, TheWindowTranslatesItselfIncludingTheEditorsCaptions)
{
    LoadLanguage("English");
    FDesigner.reset();
    FDesigner = std::make_unique<Tfrm_LabelDesigner>(nullptr, FRequests);
    EXPECT_EQ(D().Caption(), "Label designer [ No File Name ]");
    EXPECT_EQ(D().ActionByName("act_Recv")->Caption(), "Fetch");
    EXPECT_EQ(D().ToolBar()->Items().Items(8)->Caption(), "Fetch") << "the tool bar follows its actions";
    EXPECT_EQ(D().XCoordEdit()->Caption(), "X (mm)");
    EXPECT_EQ(D().PrintStatusGroup()->Items()[3], "&7.Print");
    EXPECT_EQ(D().ShortCutOf("act_Recv"), "Ctrl+R");
    if (const char* dir = std::getenv("SCALEMGR_DESIGNER_PNG")) {
        D().Show();
        Place(ShopNameIndex, 2, 41, 52, 6);
        RenderControl(&D()).save(QString::fromStdString(std::string(dir) + "/label_designer_english.png"));
    }
    LoadLanguage("Chiness");
}

TEST_F(LabelDesignerProperties, ShortcutsRunTheirActions)
{
    auto press = [this](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent e(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(D().Handle(), &e);
    };
    Place(PluNoIndex, 10, 20, 10, 5);
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(E(PluNoIndex)->Parent(), nullptr) << "Ctrl+Del deletes";
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(FRequests.Sent.size(), 1u) << "Ctrl+D sends";
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(FRequests.Sent.size(), 1u) << "Ctrl+Shift+D is no shortcut";
    struct Row {
        const char* action;
        const char* shortCut;
    } rows[] = {{"act_New", "Ctrl+N"},      {"act_Open", "Ctrl+O"},          {"act_Save", "Ctrl+S"},
                {"act_SaveAs", ""},         {"act_Delete", "Ctrl+Del"},      {"act_Quit", "Alt+X"},
                {"act_Download", "Ctrl+D"}, {"act_DownloadAndShopText", ""}, {"act_Recv", "Ctrl+R"},
                {"act_RecvAndShopText", ""}};
    for (const auto& r : rows)
        EXPECT_EQ(D().ShortCutOf(r.action), r.shortCut) << r.action;
}

} // namespace
