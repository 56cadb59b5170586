// The grid's data link: its field map, the notices it turns into grid
// operations, and the default columns the grid builds from the fields.
#include <gtest/gtest.h>

#include "platform/db/db_error.h"
#include "tests/grid/grid_test_support.h"

namespace {

std::vector<std::string> ColumnFields(TXDBGrid& grid)
{
    std::vector<std::string> names;
    for (int i = 0; i < grid.Columns().Count(); ++i)
        names.push_back(grid.Columns().Items(i)->FieldName());
    return names;
}

TEST(XGridDataLink, FieldMapGrowsAndAnswersForItsEntries)
{
    GridFixture f;
    f.Link();
    TXGridDataLink& link = f.Grid->DataLink();
    link.ClearMapping();
    link.SetSparseMap(false);
    EXPECT_THROW(link.AddMapping("NOPE"), EDatabaseError) << "a dense map needs every field";
    link.AddMapping("PRICE");
    EXPECT_EQ(link.FieldMapSize(), 8);
    for (int i = 0; i < 8; ++i)
        link.AddMapping("ID");
    EXPECT_EQ(link.FieldCount(), 9);
    EXPECT_EQ(link.FieldMapSize(), 16) << "doubles when full";
    EXPECT_EQ(link.GetMappedField(0), &f.Data->FieldByName("PRICE"));
    EXPECT_EQ(link.GetMappedField(9), nullptr);
    EXPECT_EQ(link.GetMappedField(-1), nullptr);
    EXPECT_TRUE(link.DefaultFields());

    link.ClearMapping();
    link.SetSparseMap(true);
    link.AddMapping("NAME");
    link.AddMapping("NOPE");
    EXPECT_EQ(link.GetMappedField(1), nullptr);
    EXPECT_EQ(link.MappedFieldIndex(1), -1);
    EXPECT_FALSE(link.DefaultFields()) << "a sparse map with a missing field";
}

TEST(XGridDataLink, EditorTextGoesBackOnlyWhenModified)
{
    GridFixture f;
    f.AddColumn("ID");
    f.AddColumn("NAME");
    f.Link();
    TXGridDataLink& link = f.Grid->DataLink();
    f.Grid->SetCol(2); // NAME
    EXPECT_EQ(f.Grid->SelectedField(), &f.Data->FieldByName("NAME"));
    f.Data->Edit();

    link.UpdateRecord(); // not modified: nothing written
    EXPECT_EQ(f.Data->FieldByName("NAME").AsString(), "apple");
    link.Modified();
    link.Reset(); // the editor takes the field's value again, the edit stays
    EXPECT_FALSE(link.IsModified());
    EXPECT_EQ(f.Data->State(), TDataSetState::dsEdit);
    link.Reset(); // unmodified: the dataset cancels
    EXPECT_EQ(f.Data->State(), TDataSetState::dsBrowse);
}

TEST(XGridDataLink, DefaultColumnsFollowTheFields)
{
    GridFixture f;
    f.Link();
    TXDBGrid& g = *f.Grid;
    EXPECT_EQ(ColumnFields(g), (std::vector<std::string>{"ID", "NAME", "FLAG", "CODE", "PRICE", "QTY"}));
    EXPECT_EQ(g.Columns().State(), TDBGridColumnsState::csDefault);
    EXPECT_FALSE(g.Columns().Items(0)->IsStored());
    EXPECT_EQ(g.ColCount(), 7);
    EXPECT_EQ(g.Columns().Items(4)->Alignment(), taRightJustify) << "from the field";

    f.Data->FieldByName("CODE").SetVisible(false);
    EXPECT_EQ(ColumnFields(g), (std::vector<std::string>{"ID", "NAME", "FLAG", "PRICE", "QTY"}));
    f.Data->FieldByName("CODE").SetVisible(true);
    EXPECT_EQ(ColumnFields(g), (std::vector<std::string>{"ID", "NAME", "FLAG", "CODE", "PRICE", "QTY"}));

    f.Source.SetEnabled(false);
    ASSERT_EQ(g.Columns().Count(), 1) << "an inactive link leaves one empty column";
    EXPECT_EQ(g.Columns().Items(0)->Field(), nullptr);
    f.Source.SetEnabled(true);
    EXPECT_EQ(g.Columns().Count(), 6);

    // A stored column among default ones: the default ones go.
    g.Columns().Add()->SetFieldName("PRICE");
    EXPECT_EQ(ColumnFields(g), (std::vector<std::string>{"PRICE"}));
    EXPECT_EQ(g.Columns().State(), TDBGridColumnsState::csCustomized);
    EXPECT_TRUE(g.DataLink().SparseMap());
}

TEST(XGridDataLink, StoredColumnsKeepTheirOrderAndMissingFields)
{
    GridFixture f;
    f.AddColumn("PRICE");
    f.AddColumn("NOPE");
    f.AddColumn("ID");
    f.Link();
    TXDBGrid& g = *f.Grid;
    EXPECT_EQ(ColumnFields(g), (std::vector<std::string>{"PRICE", "NOPE", "ID"}));
    EXPECT_EQ(g.DataLink().FieldCount(), 3);
    EXPECT_EQ(g.DataLink().GetMappedField(2), &f.Data->FieldByName("ID"));
    EXPECT_EQ(g.Columns().Items(1)->Field(), nullptr);
    EXPECT_FALSE(g.DataLink().DefaultFields());
    f.Source.SetEnabled(false);
    EXPECT_EQ(g.Columns().Count(), 3) << "stored columns outlive the link";
}

} // namespace

namespace {

TEST(XGridDataLink, WalkingTheWindowShowsEachRowsBookmark)
{
    GridFixture f;
    f.Link();
    TXGridDataLink& link = f.Grid->DataLink();
    ASSERT_EQ(link.RecordCount(), 3);
    const std::string current = f.Data->GetBookmarkStr();
    std::vector<std::string> shown;
    for (int i = 0; i < link.RecordCount(); ++i) {
        link.SetActiveRecord(i);
        shown.push_back(f.Data->GetBookmarkStr());
    }
    link.SetActiveRecord(0);
    EXPECT_EQ(f.Data->GetBookmarkStr(), current);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[1], shown[0]);
    EXPECT_NE(shown[2], shown[1]);
    f.Data->Last();
    EXPECT_EQ(f.Data->GetBookmarkStr(), shown[2]);
}

} // namespace
