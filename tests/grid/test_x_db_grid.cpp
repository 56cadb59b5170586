// The data grid object: its defaults, the record-number column, the shared
// text bitmap, the layout brackets, the editing gate, moving columns, the
// multi-level title row and the column interface.
#include <gtest/gtest.h>

#include <QApplication>

#include "grid/x_grid_columns_intf.h"
#include "grid/x_grid_draw.h"
#include "platform/rtl/property_stream.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/image_list.h"
#include "platform/ui/inplace_edit.h"
#include "tests/grid/grid_test_support.h"

namespace {

TEST(XDBGrid, NewGridDefaults)
{
    GridFixture f;
    TXDBGrid& g = *f.Grid;
    EXPECT_EQ(g.Options().Bits(), 3325u);
    EXPECT_EQ(g.OptionsEh().Bits(), 96u);
    EXPECT_EQ(g.AllowedOperations().Bits(), 15u);
    EXPECT_TRUE(g.Flat());
    EXPECT_EQ(g.VTitleMargin(), 10);
    EXPECT_EQ(g.FooterColor(), clWindow);
    EXPECT_TRUE(g.ParentColor());
    EXPECT_TRUE(g.ParentFont());
    EXPECT_FALSE(g.ShowSerialNo());
    EXPECT_EQ(g.FixedColor(), clBtnFace);
    EXPECT_EQ(g.IndicatorOffset(), 1);
    EXPECT_EQ(g.TitleOffset(), 1);
    EXPECT_EQ(g.TitleTree().Text, "Root");
    EXPECT_EQ(g.IndicatorImages().Count(), 7); // with the search arrow
    EXPECT_EQ(g.SortMarkerImages().Count(), 2);
}

TEST(XDBGrid, RecordNumberColumnWidth)
{
    GridFixture f;
    TXDBGrid& g = *f.Grid;
    g.Canvas().Font().Assign(g.Font());
    const int wide = g.Canvas().TextWidth("00000") + 11;
    g.SetShowSerialNo(true);
    EXPECT_EQ(g.ColWidths(0), wide);
    g.SetShowSerialNo(false);
    EXPECT_EQ(g.ColWidths(0), 11);
    g.SetOptions(g.Options() - TDBGridOptions{dgIndicator});
    const int before = g.ColWidths(0);
    g.SetShowSerialNo(true);
    EXPECT_EQ(g.ColWidths(0), before) << "without the indicator no width changes";
    EXPECT_EQ(g.IndicatorOffset(), 0);
}

TEST(XDBGrid, GridsShareOneTextBitmap)
{
    auto host = NewHostPanel(100, 100);
    ASSERT_EQ(GridTextBitmap(), nullptr);
    auto* first = new TXDBGrid(host.get());
    TBitmap* shared = GridTextBitmap();
    ASSERT_NE(shared, nullptr);
    auto* second = new TXDBGrid(host.get());
    EXPECT_EQ(GridTextBitmap(), shared);
    delete first;
    EXPECT_EQ(GridTextBitmap(), shared) << "the second grid still uses it";
    delete second;
    EXPECT_EQ(GridTextBitmap(), nullptr);
}

TEST(XDBGrid, LayoutBracketsAndDeferral)
{
    GridFixture f;
    TXDBGrid& g = *f.Grid;
    g.BeginLayout();
    g.BeginLayout();
    EXPECT_EQ(g.Columns().UpdateCount(), 1) << "nested brackets hold the columns once";
    EXPECT_EQ(g.LayoutLock(), 2);
    EXPECT_FALSE(g.AcquireLayoutLock());
    g.EndLayout();
    EXPECT_EQ(g.Columns().UpdateCount(), 1);
    g.EndLayout();
    EXPECT_EQ(g.Columns().UpdateCount(), 0);
    EXPECT_EQ(g.LayoutLock(), 0);
    EXPECT_EQ(g.UpdateLock(), 0);

    // Blocked by an update bracket, a layout waits for the event loop: once.
    g.BeginUpdate();
    g.LayoutChanged();
    g.DeferLayout();
    EXPECT_TRUE(g.LayoutPending());
    g.EndUpdate();
    f.AddColumn("ID"); // laid out at once now
    QApplication::processEvents();
    EXPECT_FALSE(g.LayoutPending());
    EXPECT_EQ(g.ColCount(), 2);
}

TEST(XDBGrid, EditingGateRefusesCheckBoxColumns)
{
    GridFixture f;
    f.Link();
    f.AddColumn("NAME");
    f.AddColumn("FLAG");
    TXDBGrid& g = *f.Grid;
    g.SetOptions(g.Options() + TDBGridOptions{dgAlwaysShowEditor});
    g.SetCol(1);
    ASSERT_NE(g.InplaceEditor(), nullptr);
    EXPECT_TRUE(g.InplaceEditor()->Visible()) << "a text column edits in place";
    g.SetCol(2);
    EXPECT_FALSE(g.InplaceEditor()->Visible()) << "a check-box column never shows the editor";
    EXPECT_TRUE(g.CanEditColumn(g.Columns().Items(0)));
    g.SetReadOnly(true);
    EXPECT_FALSE(g.CanEditColumn(g.Columns().Items(0)));
}

TEST(XDBGrid, DraggingATitleMovesTheColumn)
{
    GridFixture f;
    for (const char* name : {"ID", "NAME", "PRICE"})
        f.AddColumn(name);
    int from = -1, to = -1;
    f.Grid->OnColumnMoved = [&](TObject*, int a, int b) {
        from = a;
        to = b;
    };
    // ID's title dragged onto PRICE's.
    const TRect a = f.Grid->CellRect(1, 0);
    const TRect b = f.Grid->CellRect(3, 0);
    SendClientMouse(f.Grid, QEvent::MouseButtonPress, (a.Left + a.Right) / 2, 5, Qt::LeftButton);
    SendClientMouse(f.Grid, QEvent::MouseMove, (b.Left + b.Right) / 2, 5, Qt::LeftButton);
    SendClientMouse(f.Grid, QEvent::MouseButtonRelease, (b.Left + b.Right) / 2, 5, Qt::NoButton);
    EXPECT_EQ(from, 0) << "data column numbers";
    EXPECT_EQ(to, 2);
    EXPECT_EQ(f.Grid->Columns().Items(2)->FieldName(), "ID");
    EXPECT_EQ(f.Grid->Columns().Items(0)->FieldName(), "NAME");
}

TEST(XDBGrid, FrozenColumnsAndTheMultiLevelTitleRow)
{
    GridFixture f;
    for (const char* name : {"ID", "NAME", "PRICE", "QTY"})
        f.AddColumn(name);
    TXDBGrid& g = *f.Grid;
    g.SetFrozenCols(1);
    EXPECT_EQ(g.FixedCols(), 2) << "the indicator and one frozen column";
    g.Columns().Items(0)->SetVisible(false);
    EXPECT_EQ(g.FixedCols(), 3) << "a hidden frozen column does not count as frozen";
    g.SetFrozenCols(-1);
    EXPECT_EQ(g.FrozenCols(), 1);

    g.Columns().Items(1)->Title()->SetCaption("Goods|Name");
    g.Columns().Items(2)->Title()->SetCaption("Goods|Price");
    const int plain = g.RowHeights(0);
    g.SetUseMultiTitle(true);
    const int tree = g.TitleTree().Height;
    EXPECT_EQ(g.RowHeights(0), tree - 3);
    EXPECT_GT(g.RowHeights(0), plain);
    g.SetOptionsEh(g.OptionsEh() + TDBGridEhOptions{dghFixed3D});
    EXPECT_EQ(g.RowHeights(0), g.TitleTree().Height - 1);
}

TEST(XGridColumns, InterfaceListsShowsAndReorders)
{
    GridFixture f;
    for (const char* name : {"ID", "NAME", "PRICE"})
        f.AddColumn(name);
    f.Link();
    TXGridColumnsAdapter adapter(*f.Grid);
    IXGridColumns& columns = adapter;
    EXPECT_EQ(columns.GetColumnCount(), 3);
    TStringList names;
    names.Add("kept");
    columns.GetFieldNames(names);
    EXPECT_EQ(names.Items(), (std::vector<std::string>{"kept", "ID", "NAME", "PRICE"}));
    std::string caption;
    columns.GetColumnCaption(1, caption);
    EXPECT_EQ(caption, "NAME");
    EXPECT_EQ(columns.GetDataSource(), &f.Source);

    // Each row: the names in order, the columns afterwards (from ID, NAME, PRICE).
    struct Row {
        std::vector<std::string> order;
        std::vector<std::string> expected;
    } rows[] = {
        {{"PRICE", "ID"}, {"PRICE", "ID", "NAME"}},
        {{"price", "nothing", "id"}, {"PRICE", "NAME", "ID"}},    // case ignored, an unknown name skipped
        {{"ID", "NAME", "PRICE", "ID"}, {"ID", "NAME", "PRICE"}}, // more names than columns
    };
    for (const Row& r : rows) {
        columns.SetColumnOrder(TStringList{"ID", "NAME", "PRICE"});
        TStringList order;
        for (const std::string& n : r.order)
            order.Add(n);
        columns.SetColumnOrder(order);
        TStringList after;
        columns.GetFieldNames(after);
        EXPECT_EQ(after.Items(), r.expected) << r.order.front();
    }

    columns.SetColumnVisible(0, false);
    EXPECT_FALSE(f.Grid->Columns().Items(0)->Visible());
    EXPECT_FALSE(columns.GetColumnVisible(0));
    EXPECT_THROW(columns.GetColumnVisible(3), EListError);
    EXPECT_THROW(columns.SetColumnVisible(-1, true), EListError);
    std::string name;
    EXPECT_THROW(columns.GetColumnFieldName(7, name), EListError);
}

} // namespace

namespace {

std::string GridStream(const TXDBGrid& grid)
{
    TMemoryStream stream;
    TWriter writer(stream);
    writer.WriteRootComponent(grid);
    return stream.Bytes();
}

TEST(XDBGridStream, PropertiesAndCustomizedColumnsRoundTrip)
{
    GridFixture plain;
    const std::string defaults = GridStream(*plain.Grid);
    EXPECT_EQ(defaults.find("Columns"), std::string::npos) << "default columns are not stored";
    EXPECT_EQ(defaults.find("OptionsEh"), std::string::npos) << "default options are not stored";

    GridFixture f;
    f.Grid->SetName("grid_Main");
    f.Grid->SetUseMultiTitle(true);
    f.Grid->SetFrozenCols(1);
    f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgRowSelect});
    f.Grid->SetOptionsEh(f.Grid->OptionsEh() + TDBGridEhOptions{dghMultiSortMarking});
    f.Grid->SumList().Active = true;
    TXColumn* c = f.AddColumn("NAME");
    c->Title()->SetCaption("Goods|Name");
    c->SetWidth(90);
    const std::string bytes = GridStream(*f.Grid);

    GridFixture g;
    TMemoryStream stream;
    stream.WriteBytes(bytes);
    stream.SetPosition(0);
    TReader reader(stream);
    reader.ReadRootComponent(*g.Grid);
    EXPECT_EQ(g.Grid->Name(), "grid_Main");
    EXPECT_TRUE(g.Grid->UseMultiTitle());
    EXPECT_EQ(g.Grid->FrozenCols(), 1);
    EXPECT_EQ(g.Grid->Options(), f.Grid->Options());
    EXPECT_EQ(g.Grid->OptionsEh(), f.Grid->OptionsEh());
    EXPECT_TRUE(g.Grid->SumList().Active);
    ASSERT_EQ(g.Grid->Columns().Count(), 1);
    EXPECT_EQ(g.Grid->Columns().Items(0)->Title()->Caption(), "Goods|Name");
    EXPECT_EQ(g.Grid->Columns().Items(0)->Width(), 90);
    EXPECT_EQ(GridStream(*g.Grid), bytes);
}

} // namespace
