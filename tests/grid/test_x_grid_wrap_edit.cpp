// The cell editor on several lines: when it wraps, what changing over keeps,
// where Up and Down go, and what typing leaves in the field.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <vector>

#include "controls/control_gallery.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/qt_bridge.h"
#include "platform/ui/up_down.h"
#include "tests/grid/editor_test_support.h"

namespace {

// Rows of three text lines; the name column narrow enough to wrap a short
// phrase and wrapping unless a case says otherwise.
struct WrapFixture : EditorFixture {
    WrapFixture()
    {
        Grid->SetRowLines(3);
        Name()->SetWidth(44);
        Name()->SetWordWrap(true);
    }
    TXColumn* Name() const { return Grid->Columns().Items(colName); }
    void SetName(const char* Text)
    {
        Grid->SetEditorMode(false);
        Data.First();
        Data.Edit();
        Data.FieldByName("NAME").SetAsString(Text);
        Data.Post();
    }
};

TEST(XGridWrapEdit, WrappedColumnOnTallRowsEditsOnSeveralLines)
{
    struct Case {
        const char* Source;
        int Col;
        bool Wrap;
        int RowLines;
        int RowHeight;
        bool MultiLine;
    } cases[] = {
        {"wrapped column, rows of three lines", colName, true, 3, 0, true},
        {"the pick-list column wraps as a text column", colSize, true, 3, 0, true},
        {"a plain column", colName, false, 3, 0, false},
        {"rows of one line", colName, true, 0, 14, false},
        // The default font has no internal leading; its default rows
        // still hold one line.
        {"default rows", colName, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        WrapFixture f;
        f.Grid->Columns().Items(c.Col)->SetWordWrap(c.Wrap);
        f.Grid->SetRowLines(c.RowLines);
        f.Grid->SetRowHeight(c.RowHeight);
        TXDBGridInplaceEdit* e = f.EditorAt(c.Col);
        EXPECT_EQ(f.Grid->TwoLineRows(), c.RowLines > 1) << c.Source;
        EXPECT_EQ(e->WordWrap(), c.MultiLine) << c.Source;
        EXPECT_EQ(e->MultiLine(), c.MultiLine) << c.Source;
        EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(e->Handle()) != nullptr, c.MultiLine) << c.Source;
    }
}

TEST(XGridWrapEdit, ChangingBetweenOneLineAndSeveralKeepsTheEditor)
{
    WrapFixture f;
    f.Name()->SetColor(clInfoBk);
    f.Name()->SetAlignment(taRightJustify);
    f.Grid->Columns().Items(colSize)->SetWordWrap(false);
    TXDBGridInplaceEdit* e = f.EditorAt(colName);
    if (!f.Focus())
        GTEST_SKIP() << "no focus on this platform";
    int moves = 0;
    e->OnEnter = [&](TObject*) { ++moves; };
    e->OnExit = [&](TObject*) { ++moves; };
    e->SelectAll();
    f.Type("fig tree");
    e->SetSelStart(1);
    e->SetSelLength(2);
    const TRect bounds = e->BoundsRect();
    for (bool wrap : {false, true}) {
        e->SetWordWrap(wrap);
        EXPECT_EQ(e->MultiLine(), wrap);
        EXPECT_EQ(e->Text(), "fig tree");
        EXPECT_EQ(e->SelStart(), 1);
        EXPECT_EQ(e->SelLength(), 2);
        EXPECT_EQ(e->BoundsRect(), bounds) << "over the cell";
        QWidget* w = e->Handle();
        const TPoint o = f.Grid->ClientOffset();
        EXPECT_EQ(w->geometry(), ToQRect(bounds).translated(o.X, o.Y));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w);
        EXPECT_EQ(w->palette().color(QPalette::Base), ToQColor(clInfoBk));
        EXPECT_EQ(w->font().pixelSize(), ToQFont(e->Font()).pixelSize());
        EXPECT_EQ(e->Alignment(), taRightJustify);
    }
    EXPECT_EQ(moves, 0) << "the focus never left the editor";
    EXPECT_EQ(f.Data.State(), TDataSetState::dsEdit);

    // Into a column on one line and back: the text typed in the wrapped
    // cell is still there, on several lines again.
    f.Press(Qt::Key_Tab, Qt::NoModifier, "\t");
    ASSERT_EQ(f.Grid->SelectedIndex(), colSize);
    EXPECT_FALSE(e->MultiLine());
    EXPECT_EQ(e->Text(), "small");
    f.Press(Qt::Key_Backtab, Qt::ShiftModifier, "\t");
    ASSERT_EQ(f.Grid->SelectedIndex(), colName);
    EXPECT_TRUE(e->MultiLine());
    EXPECT_EQ(e->Text(), "fig tree");
    EXPECT_EQ(QApplication::focusWidget(), e->Handle());

    // A read-only column stays read-only on several lines.
    f.Name()->SetReadOnly(true);
    f.EditorAt(colSize);
    f.EditorAt(colName);
    ASSERT_TRUE(e->MultiLine());
    EXPECT_TRUE(e->ReadOnly());
    f.Type("x");
    EXPECT_EQ(e->Text(), "fig tree");
}

TEST(XGridWrapEdit, UpAndDownLeaveOnlyAnAlwaysShownEditorAtItsEnds)
{
    // Three paragraphs "a", "b", "c": positions 0, 2 and 4. "aaaa bbbb" wraps
    // to two lines in the column's width: 0 is on the first, 9 on the last.
    constexpr int All = -1;
    struct Case {
        bool Always;
        const char* Text;
        int Caret; // or All: the whole text selected
        int Key;
        bool ToGrid;
        int CaretAfter; // when it stays
    } cases[] = {
        {false, "a\r\nb\r\nc", 0, Qt::Key_Up, false, 0},  {false, "a\r\nb\r\nc", 4, Qt::Key_Down, false, 4},
        {false, "a\r\nb\r\nc", 2, Qt::Key_Up, false, 0},  {false, "a\r\nb\r\nc", All, Qt::Key_Down, false, -1},
        {true, "a\r\nb\r\nc", 0, Qt::Key_Up, true, 0},    {true, "a\r\nb\r\nc", 0, Qt::Key_Down, false, 2},
        {true, "a\r\nb\r\nc", 2, Qt::Key_Up, false, 0},   {true, "a\r\nb\r\nc", 2, Qt::Key_Down, false, 4},
        {true, "a\r\nb\r\nc", 4, Qt::Key_Up, false, 2},   {true, "a\r\nb\r\nc", 4, Qt::Key_Down, true, 0},
        {true, "a\r\nb\r\nc", All, Qt::Key_Up, true, 0},  {true, "a\r\nb\r\nc", All, Qt::Key_Down, true, 0},
        {true, "苹果\r\n梨", All, Qt::Key_Down, true, 0}, {true, "aaaa bbbb", 0, Qt::Key_Down, false, 5},
        {true, "aaaa bbbb", 9, Qt::Key_Up, false, 4},     {true, "aaaa bbbb", 9, Qt::Key_Down, true, 0},
    };
    for (const Case& c : cases) {
        WrapFixture f;
        const TDBGridOptions options = f.Grid->Options();
        f.Grid->SetOptions(c.Always ? options : options - TDBGridOptions{dgAlwaysShowEditor});
        f.SetName(c.Text);
        // The grid has the focus and hands it to the editor it shows.
        if (!ShowAndFocus(*f.Form, f.Grid))
            GTEST_SKIP() << "no focus on this platform";
        TXDBGridInplaceEdit* e = f.EditorAt(colName);
        ASSERT_TRUE(e->Focused());
        ASSERT_TRUE(e->MultiLine());
        std::vector<unsigned short> seen;
        f.Grid->OnKeyDown = [&](TObject*, unsigned short& Key, TShiftState) { seen.push_back(Key); };
        if (c.Caret == All)
            e->SelectAll();
        else
            e->SetSelStart(c.Caret);
        f.Press(c.Key);
        const std::string source = std::string(c.Always ? "always shown, " : "") + c.Text + " at " +
                                   std::to_string(c.Caret) + (c.Key == Qt::Key_Up ? " up" : " down");
        EXPECT_EQ(!seen.empty(), c.ToGrid) << source;
        if (!c.ToGrid && c.CaretAfter >= 0)
            EXPECT_EQ(e->SelStart(), c.CaretAfter) << source;
    }
}

TEST(XGridWrapEdit, WhatIsTypedOnSeveralLinesGoesIntoTheField)
{
    WrapFixture f;
    TXDBGridInplaceEdit* e = f.EditorAt(colName);
    if (!f.Focus())
        GTEST_SKIP() << "no focus on this platform";
    e->SelectAll();
    f.Type("fig");
    EXPECT_EQ(e->Text(), "fig");
    EXPECT_TRUE(f.Grid->DataLink().IsModified());
    // Enter, also with Ctrl, is the grid's: no key types a line break.
    f.Press(Qt::Key_Return, Qt::ControlModifier);
    f.Press(Qt::Key_Return);
    EXPECT_EQ(e->Text(), "fig");
    // A pasted text keeps its line breaks.
    SetClipboardText("a\nb");
    e->SelectAll();
    f.Press(Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    EXPECT_EQ(e->Text(), "a\r\nb");
    EXPECT_EQ(e->SelStart(), 3) << "a line break is one character";
    f.Type("cd");
    EXPECT_EQ(e->Text(), "a\r\nbcd");
    f.Press(Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_EQ(f.Data.FieldByName("NAME").AsString(), "a\r\nbcd");
    f.Data.Post();
    EXPECT_EQ(f.Data.FieldByName("NAME").AsString(), "a\r\nbcd");
}

TEST(XGridWrapEdit, ButtonsAndListsWorkOnSeveralLines)
{
    WrapFixture f;
    int clicks = 0;
    f.Grid->OnEditButtonClick = [&](TObject*) { ++clicks; };
    f.Name()->SetButtonStyle(cbsEllipsis);
    TXDBGridInplaceEdit* e = f.EditorAt(colName);
    ASSERT_TRUE(e->MultiLine());
    // The ellipsis is drawn and clicked at the right end; the text keeps off it.
    const TRect button = e->ButtonRect();
    const QImage image = RenderControl(e);
    int dark = 0;
    for (int y = button.Top; y < button.Bottom; ++y)
        for (int x = button.Left; x < button.Right; ++x)
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 0) << "the ellipsis";
    const QRect text = qobject_cast<QAbstractScrollArea*>(e->Handle())->viewport()->geometry();
    EXPECT_EQ(text.left(), 2);
    EXPECT_EQ(text.right() + 1, button.Left - 2);
    const TPoint p = f.ButtonPoint();
    f.ClickEditor(p.X, p.Y);
    EXPECT_EQ(clicks, 1);

    // A wrapped pick list: Alt+Down opens it, Down moves in it with the
    // text following, Enter takes the entry.
    TXColumn* size = f.Grid->Columns().Items(colSize);
    f.EditorAt(colSize);
    ASSERT_TRUE(e->MultiLine());
    ASSERT_EQ(e->EditStyle(), esPickList);
    e->Perform(KeyMessage(WM_KEYDOWN, VK_DOWN, {ssAlt}));
    ASSERT_TRUE(e->ListVisible());
    e->Perform(KeyMessage(WM_KEYDOWN, VK_DOWN, {}));
    EXPECT_EQ(e->Text(), "medium");
    e->Perform(KeyMessage(WM_KEYDOWN, VK_RETURN, {}));
    EXPECT_FALSE(e->ListVisible());
    EXPECT_EQ(e->Text(), "medium");
    // Escape, the grid's, gives the cell's text back.
    e->Perform(KeyMessage(WM_KEYDOWN, VK_ESCAPE, {}));
    EXPECT_EQ(e->Text(), "small");

    // An up-down button made again with the editor, from a one-line
    // column to a wrapped one, still steps.
    size->SetButtonStyle(cbsUpDown);
    f.EditorAt(colQty);
    ASSERT_FALSE(e->MultiLine());
    f.EditorAt(colSize);
    ASSERT_TRUE(e->MultiLine());
    ASSERT_NE(e->UpDown(), nullptr);
    EXPECT_TRUE(e->UpDown()->Visible());
    EXPECT_EQ(e->UpDown()->BoundsRect(), Rect(e->Width() - e->ButtonWidth(), 0, e->Width(), e->Height()));
    SendClientMouse(e->UpDown(), QEvent::MouseButtonPress, 4, 2, Qt::LeftButton);
    SendClientMouse(e->UpDown(), QEvent::MouseButtonRelease, 4, 2, Qt::NoButton);
    EXPECT_EQ(f.Data.FieldByName("SIZE").AsString(), "large") << "before the first: round to the last";
}

TEST(XGridWrapEdit, TheMouseOverTheTextReachesTheEditor)
{
    WrapFixture f;
    TXColumn* size = f.Grid->Columns().Items(colSize);
    size->SetDblClickNextVal(true);
    TXDBGridInplaceEdit* e = f.EditorAt(colSize);
    ASSERT_TRUE(e->MultiLine());
    QWidget* text = qobject_cast<QAbstractScrollArea*>(e->Handle())->viewport();
    auto send = [&](QEvent::Type type, QPointF p, Qt::MouseButtons held) {
        QMouseEvent m(type, p, text->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(text, &m);
    };
    // Dragging over the text still selects it (a press on the selected
    // text would start dragging it away).
    e->SetSelStart(5);
    send(QEvent::MouseButtonPress, {1, 4}, Qt::LeftButton);
    send(QEvent::MouseMove, {20, 4}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {20, 4}, Qt::NoButton);
    EXPECT_EQ(e->SelStart(), 0);
    EXPECT_GT(e->SelLength(), 1);
    // A double click in the text of a wrapped pick-list cell steps its value.
    send(QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {4, 4}, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, {4, 4}, Qt::LeftButton);
    EXPECT_EQ(f.Data.FieldByName("SIZE").AsString(), "medium");
}

TEST(XGridWrapEdit, TheEditorWrapsItsTextWhereTheCellDrewIt)
{
    // Both the grid's flat cells and its raised ones: the dark pixels of
    // the text inside the editor's text rectangle are the same with the
    // editor open as with the cell drawn.
    for (bool flat : {true, false}) {
        WrapFixture f;
        f.Grid->SetFlat(flat);
        f.Grid->SetOptions(f.Grid->Options() - TDBGridOptions{dgAlwaysShowEditor});
        f.SetName("红富士 pear 果");
        f.Grid->SetSelectedIndex(colName);
        const TRect cell = f.Grid->CellRect(f.Grid->Col(), f.Grid->Row());
        auto ink = [&] {
            const QImage image = RenderControl(f.Grid);
            const TPoint o = f.Grid->ClientOffset();
            // The editor's text rectangle, 2 pixels in at the sides, without
            // the bottom row (a raised cell's frame, a flat editor's margin).
            std::vector<std::pair<int, int>> dark;
            for (int y = cell.Top + (flat ? 1 : 2); y < cell.Bottom - 1; ++y)
                for (int x = cell.Left + 2; x < cell.Right - 2; ++x)
                    if (qGray(image.pixel(x + o.X, y + o.Y)) < 100)
                        dark.emplace_back(x, y);
            return dark;
        };
        const auto drawn = ink();
        f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgAlwaysShowEditor});
        TXDBGridInplaceEdit* e = f.EditorAt(colName);
        ASSERT_TRUE(e->Visible() && e->MultiLine());
        ASSERT_EQ(e->BoundsRect(), cell);
        e->SetSelStart(0); // selected text shows in other colours
        const auto edited = ink();
        EXPECT_GT(drawn.size(), 40U) << "three lines of text";
        EXPECT_EQ(edited, drawn) << (flat ? "flat" : "raised");
    }
}

TEST(XGridWrapEdit, CursorKeysPastNonAsciiTextEnds)
{
    // The ends of the text are found in characters, not bytes: with the
    // editor always shown Right at the end and Left at the start leave it.
    EditorFixture f;
    f.Grid->Columns().Items(colName)->SetWordWrap(false);
    f.Data.Edit();
    f.Data.FieldByName("NAME").SetAsString("苹果");
    f.Data.Post();
    TXDBGridInplaceEdit* e = f.EditorAt(colName);
    ASSERT_FALSE(e->MultiLine());
    std::vector<unsigned short> seen;
    f.Grid->OnKeyDown = [&](TObject*, unsigned short& Key, TShiftState) { seen.push_back(Key); };
    e->SetSelStart(2);
    e->Perform(KeyMessage(WM_KEYDOWN, VK_RIGHT, {}));
    EXPECT_EQ(seen, std::vector<unsigned short>{VK_RIGHT});
    EXPECT_EQ(f.Grid->SelectedIndex(), colSize);
}

} // namespace
