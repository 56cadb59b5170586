// The typed edits on a shown window: typed keys through the edits' rules,
// Down and Up, TabOnEnter, leaving with wrong text, normalised values,
// read-only values, the button area and Page Down.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

#include "controls/control_gallery.h"
#include "controls/x_button_edits.h"
#include "platform/rtl/exception.h"
#include "platform/ui/beep.h"
#include "platform/ui/forms.h"
#include "tests/support/ui_test_support.h"

namespace {
class Edits : public ::testing::Test {
public:
    void SetUp() override
    {
        EnsureApplication();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 200);
        form->HandleNeeded();
        first = Add<TXEdit>(10);
        oldBeep = SetBeepHandler([this] { ++beeps; });
    }
    void TearDown() override
    {
        SetBeepHandler(oldBeep);
        TXCustomButtonEdit::PopupCalendar = nullptr;
    }
    template <class T>
    T* Add(int top)
    {
        auto* e = new T(form.get());
        e->SetParent(form.get());
        e->SetBounds(10, top, 150, 20);
        return e;
    }
    bool Focus(TWinControl* c) { return ShowAndFocus(*form, c); }
    // Keys as the user types them: '\r' Enter, '\b' backspace, 'v' Down,
    // '^' Up, 'n' Page Down; other characters as themselves.
    void Type(const std::string& keys)
    {
        for (char k : keys) {
            int key = 0;
            QString text;
            switch (k) {
            case '\r':
                key = Qt::Key_Return;
                text = "\r";
                break;
            case '\b':
                key = Qt::Key_Backspace;
                text = "\b";
                break;
            case 'v': key = Qt::Key_Down; break;
            case '^': key = Qt::Key_Up; break;
            case 'n': key = Qt::Key_PageDown; break;
            default:
                key = QChar(k).toUpper().unicode();
                text = QString(QChar(k));
                break;
            }
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
        }
    }
    void Leave(TWinControl* to)
    {
        to->SetFocus();
        QApplication::processEvents();
    }
    std::unique_ptr<TForm> form;
    TXEdit* first = nullptr;
    int beeps = 0;
    std::function<void()> oldBeep;
};

TEST_F(Edits, TypedKeysByType)
{
    struct Case {
        const char* source;
        std::function<TXCustomButtonEdit*(Edits*)> make;
        std::string keys;
        std::string text;
        int beeps;
    } cases[] = {
        {"integer: digits and signs anywhere", [](Edits* t) { return t->Add<TXIntEdit>(40); }, "\b-1+2", "-1+2", 0},
        {"integer: a letter and a point beep", [](Edits* t) { return t->Add<TXIntEdit>(40); }, "\b1a.2", "12", 2},
        {"edge case: Enter in an integer edit beeps, inserts nothing", [](Edits* t) { return t->Add<TXIntEdit>(40); },
         "\b5\r", "5", 1},
        {"decimal: the separator", [](Edits* t) { return t->Add<TXFloatEdit>(40); }, "\b\b\b\b3.75", "3.75", 0},
        {"date: the mask takes digits only, over its literals",
         [](Edits* t) {
             auto* d = t->Add<TXDateEdit>(40);
             d->SetSelStart(0);
             return d;
         },
         "2024x0229", "2024-02-29", 1},
        {"text: every character",
         [](Edits* t) {
             auto* e = t->Add<TXCustomButtonEdit>(40);
             e->SetDataType(etBtnString);
             return e;
         },
         "a.b-c", "a.b-c", 0},
    };
    for (const auto& c : cases) {
        TXCustomButtonEdit* edit = c.make(this);
        if (!Focus(edit))
            GTEST_SKIP() << "this platform gives no window the focus";
        if (edit->DataType() == etInteger || edit->DataType() == etFloat)
            edit->SetSelStart(100);
        beeps = 0;
        Type(c.keys);
        EXPECT_EQ(edit->Text(), c.text) << c.source;
        EXPECT_EQ(beeps, c.beeps) << c.source;
        delete edit;
    }
}

TEST_F(Edits, DownAndUpMoveTheFocusUnlessOnKeyDownTakesTheKey)
{
    auto* second = Add<TXIntEdit>(40);
    auto* third = Add<TXDateEdit>(70);
    if (!Focus(first))
        GTEST_SKIP() << "this platform gives no window the focus";
    Type("v");
    EXPECT_TRUE(second->Focused());
    Type("v");
    EXPECT_TRUE(third->Focused());
    Type("^^");
    EXPECT_TRUE(first->Focused());
    first->OnKeyDown = [](TObject*, unsigned short& key, TShiftState) {
        if (key == VK_DOWN)
            key = 0;
    };
    Type("v");
    EXPECT_TRUE(first->Focused()) << "a handler that clears the key keeps the focus";
    first->SetTabOnEnter(true);
    Type("x\r");
    EXPECT_TRUE(second->Focused()) << "TabOnEnter";
    EXPECT_EQ(first->Text(), "x") << "the Enter is not inserted";
}

TEST_F(Edits, LeavingNormalisesOrRefusesTheText)
{
    auto* number = Add<TXIntEdit>(40);
    auto* price = Add<TXFloatEdit>(70);
    if (!Focus(number))
        GTEST_SKIP() << "this platform gives no window the focus";
    number->SetText("007");
    Leave(first);
    EXPECT_EQ(number->Text(), "7");

    // edge case: "12a" pasted is not taken as 0: leaving beeps and keeps the
    // focus at the first wrong character.
    number->SetFocus();
    number->SetText("12a");
    beeps = 0;
    Leave(first);
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(number->Focused());
    EXPECT_EQ(number->SelStart(), 2);
    EXPECT_EQ(number->Text(), "12a");
    EXPECT_THROW(number->Value(), EConvertError);

    number->SetText("");
    Leave(price);
    EXPECT_EQ(number->Text(), "0") << "blank text is no value";
    price->SetPrecision(3);
    price->SetValue(2.5);
    EXPECT_EQ(price->Text(), "2.500");
    price->SetPrecision(1);
    EXPECT_EQ(price->Text(), "2.5");
    price->SetText("2.25");
    Leave(first);
    EXPECT_EQ(price->Text(), "2.2") << "Precision decimals once left";
}

TEST_F(Edits, AnIncompleteDateKeepsTheFocus)
{
    auto* date = Add<TXDateEdit>(40);
    if (!Focus(date))
        GTEST_SKIP() << "this platform gives no window the focus";
    date->SetText("2026-1");
    EXPECT_EQ(date->EditText(), "2026-1 -  ");
    beeps = 0;
    Leave(first);
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(date->Focused());
    EXPECT_EQ(date->SelStart(), 6);
    EXPECT_THROW(date->Date(), EConvertError) << "never read as today";
    date->SetText("2026-03-01");
    Leave(first);
    EXPECT_TRUE(first->Focused());
    EXPECT_DOUBLE_EQ(date->Date(), EncodeDate(2026, 3, 1));
}

TEST_F(Edits, StartValuesAndReadOnly)
{
    auto* number = Add<TXIntEdit>(40);
    auto* price = Add<TXFloatEdit>(70);
    auto* date = Add<TXDateEdit>(100);
    EXPECT_EQ(number->Text(), "0");
    EXPECT_EQ(price->Text(), "0.00");
    EXPECT_EQ(date->Text(), FormatDateTime("yyyy-mm-dd", Now()));
    EXPECT_FALSE(date->WithTime());
    EXPECT_EQ(first->Text(), "");
    first->SetName("NamedEdit");
    EXPECT_EQ(first->Text(), "") << "a name never becomes the text";
    date->SetWithTime(true);
    EXPECT_EQ(date->DataType(), etDateTime);
    EXPECT_EQ(date->Text().size(), 16u) << "YYYY-MM-DD HH:MM";

    number->SetReadOnly(true);
    number->SetValue(5);
    EXPECT_EQ(number->Text(), "0") << "edge case: Value on a read-only edit is dropped";
    number->SetText("9");
    EXPECT_EQ(number->Text(), "9") << "Text still changes";
    EXPECT_EQ(first->Height(), first->EditHeight());
    first->SetHeight(60);
    EXPECT_EQ(first->Height(), first->EditHeight()) << "a given height does not last";
}

TEST_F(Edits, TheButtonAreaLeavesTheFrameWhole)
{
    // Plain text, lookup and date edits reserve a button area at the client's
    // right edge; the flat frame around it stays as it is everywhere else.
    auto* text = Add<TXCustomButtonEdit>(40);
    auto* lookup = Add<TXCustomButtonEdit>(70);
    lookup->SetDataType(etBtnString);
    auto* date = Add<TXDateEdit>(100);
    for (TXCustomButtonEdit* edit : {text, lookup, static_cast<TXCustomButtonEdit*>(date)}) {
        const QImage image = RenderControl(edit);
        const int w = edit->Width(), h = edit->Height();
        const int overArea = w - 1 - RectWidth(edit->ButtonArea()) / 2, beside = w / 3;
        for (int y : {0, 1, h - 2, h - 1})
            EXPECT_EQ(At(image, overArea, y), At(image, beside, y))
                << "data type " << static_cast<int>(edit->DataType()) << ", row " << y << " of the frame";
    }
}

TEST_F(Edits, ButtonAreaAndPageDown)
{
    auto* text = Add<TXCustomButtonEdit>(40);
    auto* lookup = Add<TXCustomButtonEdit>(70);
    lookup->SetDataType(etBtnString);
    auto* date = Add<TXDateEdit>(100);
    auto* number = Add<TXIntEdit>(130);
    // edge case: a plain text button edit keeps 12 pixels free at its right.
    EXPECT_EQ(RectWidth(text->ButtonArea()), 10);
    EXPECT_EQ(text->ButtonArea().Right, text->ClientWidth() - 1);
    EXPECT_EQ(static_cast<QLineEdit*>(text->Handle())->textMargins().right(), 12);
    EXPECT_TRUE(number->ButtonArea().IsEmpty());
    ASSERT_NE(lookup->Button(), nullptr);
    EXPECT_EQ(lookup->Button()->BtnStyle(), bkLookup);
    EXPECT_EQ(date->Button()->BtnStyle(), bkCalendar);
    EXPECT_EQ(lookup->Button()->Bounds().Height(), 10);

    int lookups = 0, calendars = 0;
    lookup->OnButtonClick = [&](TObject*) { ++lookups; };
    TXCustomButtonEdit::PopupCalendar = [&](TXCustomButtonEdit*, TDateTime& d) {
        ++calendars;
        d = EncodeDate(2027, 1, 2);
        return true;
    };
    if (!Focus(lookup))
        GTEST_SKIP() << "this platform gives no window the focus";
    Type("n");
    EXPECT_EQ(lookups, 1);
    date->SetFocus();
    Type("n");
    EXPECT_EQ(calendars, 1) << "Page Down opens the calendar";
    EXPECT_EQ(date->Text(), "2027-01-02");
    number->SetFocus();
    Type("n");
    EXPECT_EQ(calendars, 1) << "not in an integer edit";

    // A click on the button of a read-only edit beeps.
    lookup->SetReadOnly(true);
    const TRect b = lookup->Button()->Bounds();
    beeps = 0;
    SimulateMousePress(lookup, {b.Left + 3, b.Top + 3});
    SimulateMouseRelease(lookup, {b.Left + 3, b.Top + 3});
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(lookups, 1);
    lookup->SetReadOnly(false);
    SimulateMousePress(lookup, {b.Left + 3, b.Top + 3});
    SimulateMouseRelease(lookup, {b.Left + 3, b.Top + 3});
    EXPECT_EQ(lookups, 2);
}
} // namespace
