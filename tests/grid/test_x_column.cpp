// Grid columns: defaults that follow the field or the grid, width bounds,
// sort markers, check boxes, value stepping, stored properties, and the
// auto-fit share-out when a column's width changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/x_columns.h"
#include "platform/rtl/property_stream.h"
#include "platform/rtl/streams.h"
#include "tests/grid/grid_test_support.h"

namespace {

TEST(XColumnDefaults, WithoutAGrid)
{
    TXDBGridColumns columns;
    TXColumn* c = columns.Add();
    EXPECT_EQ(c->DropDownRows(), 7);
    EXPECT_EQ(c->NotInKeyListIndex(), -1);
    EXPECT_EQ(c->Increment(), 1.0);
    EXPECT_TRUE(c->Visible());
    EXPECT_TRUE(c->AutoFitColWidth());
    ASSERT_NE(c->PickList(), nullptr);
    EXPECT_EQ(c->PickList()->Count(), 0);
    EXPECT_EQ(c->KeyList(), nullptr);
    EXPECT_EQ(c->Width(), 64);
    EXPECT_EQ(c->Color(), clWindow);
    EXPECT_EQ(c->Title()->Color(), clBtnFace);
    EXPECT_EQ(c->Title()->Alignment(), taCenter);
    EXPECT_EQ(c->Alignment(), taLeftJustify);
    EXPECT_EQ(c->GetColumnType(), ctCommon);
    c->SetFieldName("CODE");
    EXPECT_EQ(c->Title()->Caption(), "CODE") << "no field: the field name";
    EXPECT_EQ(c->GetDisplayName(), "CODE");
}

TEST(XColumnDefaults, FollowTheFieldAndTheGrid)
{
    GridFixture f;
    f.Link();
    f.Data->FieldByName("NAME").SetDisplayLabel("Name");
    TXColumn* name = f.AddColumn("name"); // found without regard to case
    TXColumn* price = f.AddColumn("PRICE");
    TXColumn* flag = f.AddColumn("FLAG");
    TXColumn* none = f.AddColumn("MISSING");
    EXPECT_EQ(name->FieldName(), "NAME") << "the field's own spelling";
    struct Row {
        const char* why;
        bool actual;
        bool expected;
    } rows[] = {
        {"text fields wrap", name->WordWrap(), true},
        {"numbers do not", price->WordWrap(), false},
        {"Boolean fields get check boxes", flag->Checkboxes(), true},
        {"text fields do not", name->Checkboxes(), false},
        {"numbers are right-aligned", price->Alignment() == taRightJustify, true},
        {"the display label is the title", name->Title()->Caption() == "Name", true},
        {"a missing field leaves no field", none->Field() == nullptr, true},
        {"without a field, the grid's default width", none->Width() == f.Grid->DefaultColWidth(), true},
        {"the grid's colour", name->Color() == f.Grid->Color(), true},
        {"the grid's fixed colour for titles", name->Title()->Color() == f.Grid->FixedColor(), true},
        {"check-box column type", flag->GetColumnType() == ctCheckboxes, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.actual, r.expected) << r.why;
    // Width from the field's display width in the column's font.
    TCanvas& canvas = f.Grid->Canvas();
    canvas.Font().Assign(name->Font());
    EXPECT_EQ(name->Width(), canvas.TextWidth("0") * f.Data->FieldByName("NAME").DisplayWidth() + 4);
    EXPECT_FALSE(name->ReadOnly());
    f.Grid->SetReadOnly(true);
    EXPECT_TRUE(name->ReadOnly()) << "a read-only grid makes every unassigned column read-only";
    name->SetReadOnly(false);
    EXPECT_FALSE(name->ReadOnly()) << "an assigned value stands";
}

TEST(XColumnWidth, BoundsAndUnassignedValues)
{
    struct Row {
        const char* why;
        int minWidth, maxWidth, width;
        int expected;
    } rows[] = {
        {"MaxWidth 100 cuts 150", 0, 100, 150, 100},
        {"MinWidth 20 raises 10", 20, 0, 10, 20},
        {"MinWidth above MaxWidth: MinWidth wins", 80, 50, 60, 80},
        {"inside the bounds", 20, 100, 70, 70},
        {"-1 changes nothing (stays at the default)", 0, 0, -1, 64},
    };
    for (const Row& r : rows) {
        TXDBGridColumns columns;
        TXColumn* c = columns.Add();
        c->SetMaxWidth(r.maxWidth);
        c->SetMinWidth(r.minWidth);
        c->SetWidth(r.width);
        EXPECT_EQ(c->Width(), r.expected) << r.why;
    }
    TXDBGridColumns columns;
    TXColumn* c = columns.Add();
    c->SetWidth(64);
    EXPECT_FALSE(c->AssignedValues().Contains(cvWidth)) << "the default itself is not stored";
    c->SetMinWidth(30);
    c->SetMaxWidth(90);
    const int clamp[][2] = {{10, 30}, {50, 50}, {200, 90}};
    for (const auto& k : clamp)
        EXPECT_EQ(c->ClampWidth(k[0]), k[1]) << k[0];
}

TEST(XColumnSortMarkers, SingleAndMultiMarking)
{
    GridFixture f;
    TXColumn* a = f.AddColumn("ID");
    TXColumn* b = f.AddColumn("NAME");
    TXColumn* c = f.AddColumn("PRICE");
    a->Title()->SetSortMarker(smDownEh);
    b->Title()->SetSortMarker(smUpEh);
    EXPECT_EQ(a->Title()->SortMarker(), smNoneEh) << "single marking clears the others";
    EXPECT_EQ(a->Title()->SortIndex(), 0);
    EXPECT_EQ(b->Title()->SortIndex(), 1);
    EXPECT_EQ(f.Grid->SortMarkedColumns().List(), (std::vector<TXColumn*>{b}));

    b->Title()->SetSortMarker(smNoneEh);
    f.Grid->SetOptionsEh(f.Grid->OptionsEh() + TDBGridEhOptions{dghMultiSortMarking});
    for (TXColumn* col : {a, b, c})
        col->Title()->SetSortMarker(smDownEh);
    EXPECT_EQ(c->Title()->SortIndex(), 3);
    a->Title()->SetSortMarker(smNoneEh);
    EXPECT_EQ(b->Title()->SortIndex(), 1);
    EXPECT_EQ(c->Title()->SortIndex(), 2);
    EXPECT_EQ(f.Grid->SortMarkedColumns().List(), (std::vector<TXColumn*>{b, c}));

    // Swapping numbers swaps places in the sort order; a number nobody
    // holds changes nothing.
    b->Title()->SetSortIndex(2);
    EXPECT_EQ(b->Title()->SortIndex(), 2);
    EXPECT_EQ(c->Title()->SortIndex(), 1);
    EXPECT_EQ(f.Grid->SortMarkedColumns().List(), (std::vector<TXColumn*>{c, b}));
    b->Title()->SetSortIndex(7);
    EXPECT_EQ(b->Title()->SortIndex(), 2);

    // With two marked columns the number takes room beside the marker.
    EXPECT_GT(b->Title()->GetSortMarkingWidth(), 16);
    EXPECT_EQ(a->Title()->GetSortMarkingWidth(), 0);
}

TEST(XColumnSortMarkers, TitleClicksCycle)
{
    GridFixture f;
    TXColumn* a = f.AddColumn("ID");
    TXColumn* b = f.AddColumn("NAME");
    f.Grid->SetOptionsEh(f.Grid->OptionsEh() + TDBGridEhOptions{dghMultiSortMarking});
    b->Title()->SetSortMarker(smDownEh);
    struct Step {
        bool keepMulti;
        TSortMarkerEh expected;
    } steps[] = {{false, smDownEh}, {false, smUpEh}, {false, smDownEh}, {true, smUpEh}, {true, smNoneEh}};
    for (const Step& s : steps) {
        a->Title()->SetNextSortMarkerValue(s.keepMulti);
        EXPECT_EQ(a->Title()->SortMarker(), s.expected);
    }
    EXPECT_EQ(b->Title()->SortMarker(), smNoneEh) << "a click without KeepMulti cleared the other column";
}

TEST(XColumnCheckboxes, StatesFromTheKeyList)
{
    GridFixture f(
        {{1, "a", true, "y", "1"}, {2, "b", false, "0", "1"}, {3, "c", false, "X", "1"}, {4, "d", false, "", "1"}});
    f.Link();
    TXColumn* code = f.AddColumn("CODE");
    code->SetCheckboxes(true);
    TStringList keys;
    keys.Add("Y;1");
    keys.Add("N;0");
    code->SetKeyList(&keys);
    const TCheckBoxState expected[] = {cbChecked, cbUnchecked, cbGrayed, cbGrayed};
    for (int i = 0; i < 4; ++i) {
        f.Data->SetRecNo(i + 1);
        EXPECT_EQ(code->GetCheckboxState(), expected[i]) << "record " << i + 1;
    }
    f.Data->SetRecNo(3);
    f.Data->Edit();
    code->SetCheckboxState(cbChecked);
    EXPECT_EQ(f.Data->FieldByName("CODE").AsString(), "Y");
    code->SetCheckboxState(cbUnchecked);
    EXPECT_EQ(f.Data->FieldByName("CODE").AsString(), "N");
    code->SetCheckboxState(cbGrayed);
    EXPECT_TRUE(f.Data->FieldByName("CODE").IsNull());
    f.Data->Cancel();

    TXColumn* flag = f.AddColumn("FLAG");
    f.Data->SetRecNo(1);
    EXPECT_EQ(flag->GetCheckboxState(), cbChecked);
    flag->SetNextFieldValue(1.0); // double-click stepping toggles
    EXPECT_FALSE(f.Data->FieldByName("FLAG").AsBoolean());
}

TEST(XColumnStepping, PickListsAndNumbers)
{
    struct Row {
        const char* from; // "" = null
        double increment;
        const char* expected;
    } rows[] = {
        {"C", 1.0, "A"}, {"A", -1.0, "C"}, {"X", 1.0, "A"}, {"X", -1.0, "C"}, {"A", 1.0, "B"}, {"B", -1.0, "A"},
    };
    for (const Row& r : rows) {
        GridFixture f({{1, r.from, false, "", "1"}});
        f.Link();
        TXColumn* name = f.AddColumn("NAME");
        TStringList pick;
        for (const char* s : {"A", "B", "C"})
            pick.Add(s);
        name->SetPickList(&pick);
        ASSERT_EQ(name->GetColumnType(), ctPickList);
        name->SetNextFieldValue(r.increment);
        EXPECT_EQ(f.Data->FieldByName("NAME").AsString(), r.expected) << r.from << " by " << r.increment;
    }
    GridFixture f;
    f.Link();
    TXColumn* qty = f.AddColumn("QTY");
    ASSERT_TRUE(f.Data->FieldByName("QTY").IsNull());
    qty->SetNextFieldValue(1.0);
    EXPECT_EQ(f.Data->FieldByName("QTY").AsInteger(), 1) << "a null number counts as 0";
    f.Grid->SetReadOnly(true);
    qty->SetNextFieldValue(1.0);
    EXPECT_EQ(f.Data->FieldByName("QTY").AsInteger(), 1) << "a read-only grid steps nothing";
}

TEST(XColumnKeyList, DisplayTextThroughThePickList)
{
    GridFixture f({{1, "a", true, "N", "1"}, {2, "b", true, "Q", "1"}});
    f.Link();
    TXColumn* code = f.AddColumn("CODE");
    TStringList keys, pick;
    keys.Add("Y");
    keys.Add("N");
    pick.Add("Yes");
    pick.Add("No");
    code->SetKeyList(&keys);
    code->SetPickList(&pick);
    EXPECT_EQ(code->GetColumnType(), ctKeyPickList);
    EXPECT_EQ(code->GetDisplayText(), "No");
    f.Data->SetRecNo(2);
    EXPECT_EQ(code->GetDisplayText(), "") << "a key not in the list";
    code->SetNotInKeyListIndex(0);
    EXPECT_EQ(code->GetDisplayText(), "Yes");

    code->RestoreDefaults();
    EXPECT_EQ(code->PickList(), nullptr);
    code->SetPickList(&pick);
    ASSERT_NE(code->PickList(), nullptr);
    EXPECT_EQ(code->PickList()->Count(), 2) << "a pick list again after the defaults";
}

// The stream of a column collection, as the form stream writes it.
std::string StreamOf(const TXDBGridColumns& columns)
{
    TMemoryStream stream;
    TWriter writer(stream);
    writer.WriteCollection(columns);
    return stream.Bytes();
}

TEST(XColumnStream, AssignedValuesRoundTrip)
{
    GridFixture f;
    TXColumn* a = f.AddColumn("NAME");
    a->SetWidth(120);
    a->SetColor(clYellow);
    a->SetAlignment(taRightJustify);
    a->Title()->SetCaption("商品|品名");
    a->SetIncrement(2.5);
    a->SetVisible(false);
    TStringList pick;
    pick.Add("x");
    a->SetPickList(&pick);
    TXColumn* b = f.AddColumn("ID"); // nothing assigned

    const std::string bytes = StreamOf(f.Grid->Columns());
    EXPECT_NE(bytes.find("Width"), std::string::npos);
    EXPECT_EQ(bytes.find("ReadOnly"), std::string::npos) << "unassigned values are not written";

    GridFixture g;
    TMemoryStream stream;
    stream.WriteBytes(bytes);
    stream.SetPosition(0);
    TReader reader(stream);
    ASSERT_EQ(reader.ReadValue(), TValueType::vaCollection);
    reader.ReadCollection(g.Grid->Columns());
    ASSERT_EQ(g.Grid->Columns().Count(), 2);
    TXColumn* a2 = g.Grid->Columns().Items(0);
    EXPECT_EQ(a2->FieldName(), "NAME");
    EXPECT_EQ(a2->Width(), 120);
    EXPECT_EQ(a2->Color(), clYellow);
    EXPECT_EQ(a2->Alignment(), taRightJustify);
    EXPECT_EQ(a2->Title()->Caption(), "商品|品名");
    EXPECT_EQ(a2->Increment(), 2.5);
    EXPECT_FALSE(a2->Visible());
    EXPECT_EQ(a2->PickList()->Strings(0), "x");
    EXPECT_FALSE(g.Grid->Columns().Items(1)->AssignedValues().Contains(cvWidth));
    EXPECT_EQ(b->Width(), g.Grid->Columns().Items(1)->Width());
    EXPECT_EQ(StreamOf(g.Grid->Columns()), bytes) << "written again, the same bytes";
}

TEST(XColumnAutoFit, ScalingNeverDividesByZero)
{
    struct Row {
        int a, b, c, expected;
    } rows[] = {{100, 150, 100, 150}, {7, 1, 2, 4}, {10, 1, 3, 3}, {5, 3, 0, 3}, {-7, 1, 2, -4}};
    for (const Row& r : rows)
        EXPECT_EQ(ScaleWidth(r.a, r.b, r.c), r.expected) << r.a << "*" << r.b << "/" << r.c;
}

TEST(XColumnAutoFit, ResizingShiftsTheShareToTheNextColumn)
{
    // Each row: the widths (also the shares), which column the user drags
    // to what width, the shares afterwards.
    struct Row {
        const char* why;
        bool wholeRightPart;
        int column;
        int newWidth;
        std::vector<int> shares;
    } rows[] = {
        {"the next column gives up what the first gains", false, 0, 150, {150, 50, 100}},
        {"the next column gains what the middle gives up", false, 1, 50, {100, 50, 150}},
        {"the last column has no neighbour", false, 2, 120, {100, 100, 120}},
        {"the whole right part shares the change", true, 0, 160, {160, 70, 70}},
        {"a column of no width takes the new width as its share", false, 3, 40, {100, 100, 100, 40}},
    };
    for (const Row& r : rows) {
        GridFixture f;
        f.Grid->SetAutoFitColWidths(true);
        if (r.wholeRightPart)
            f.Grid->SetOptionsEh(f.Grid->OptionsEh() + TDBGridEhOptions{dghResizeWholeRightPart});
        const int count = r.column == 3 ? 4 : 3;
        // The client is as wide as the columns (with the indicator and the
        // lines), so the layout's share-out keeps their widths.
        f.Grid->SetWidth(300 + 11 + count + 1 + 2);
        for (int i = 0; i < count; ++i) {
            TXColumn* c = f.AddColumn("ID");
            c->SetWidth(i == 3 ? 0 : 100);
            c->SetInitWidth(i == 3 ? 0 : 100);
        }
        f.Grid->LayoutChanged();
        f.Grid->SetColWidths(r.column + f.Grid->IndicatorOffset(), r.newWidth); // as the mouse does
        std::vector<int> shares;
        for (int i = 0; i < count; ++i)
            shares.push_back(f.Grid->Columns().Items(i)->InitWidth());
        EXPECT_EQ(shares, r.shares) << r.why;
    }
}

TEST(XColumnAutoFit, AssignedWidthScalesItsShare)
{
    GridFixture f;
    f.Grid->SetWidth(200 + 11 + 2 + 1 + 2); // the columns fill the client
    f.Grid->SetAutoFitColWidths(true);
    for (int i = 0; i < 2; ++i) {
        TXColumn* c = f.AddColumn("ID");
        c->SetWidth(100);
        c->SetInitWidth(100);
    }
    f.Grid->LayoutChanged();
    // The column's share follows its width against the grid's; the next
    // column's share makes up the difference.
    f.Grid->Columns().Items(0)->SetWidth(150);
    EXPECT_EQ(f.Grid->Columns().Items(0)->InitWidth(), 150);
    EXPECT_EQ(f.Grid->Columns().Items(1)->InitWidth(), 50);
}

} // namespace
