// Narrowed views: a view that keeps every row holds no row numbers, one that
// keeps some holds numbers into the shared rows. Either way the rows,
// bookmarks, clones, filters, sorting and edits must be what a copy of the
// kept rows would give.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/db/dataset.h"
#include "platform/db/view_index.h"
#include "tests/platform/db_test_support.h"

namespace {

// NAME and QTY: apple 1, pear 2, plum 3, fig 4, kiwi 5, lime 6.
void MakeFruit(TDataSet& ds)
{
    TFieldDefs defs;
    for (auto [name, type] : {std::pair{"NAME", TFieldType::ftString}, std::pair{"QTY", TFieldType::ftInteger}}) {
        TFieldDef d;
        d.Name = name;
        d.DataType = type;
        defs.Add(d);
    }
    ds.CreateDataSet(defs);
    int qty = 1;
    for (const char* name : {"apple", "pear", "plum", "fig", "kiwi", "lime"}) {
        ds.Append();
        ds.FieldByName("NAME").SetAsString(name);
        ds.FieldByName("QTY").SetAsInteger(qty++);
        ds.Post();
    }
}

std::vector<std::string> Names(TDataSet& ds)
{
    std::vector<std::string> out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out.push_back(ds.FieldByName("NAME").AsString());
    return out;
}

std::string BookmarkOf(TDataSet& ds, const std::string& name)
{
    EXPECT_TRUE(ds.Locate("NAME", TFieldValue::Text(name))) << name;
    return ds.GetBookmarkStr();
}

// A clone of source narrowed by filter, as the workers narrow theirs.
void NarrowedClone(TDataSet& source, TDataSet& clone, const std::string& filter, bool readOnly)
{
    clone.OpenSnapshot(source.TakeSnapshot(), readOnly);
    clone.SetFilterText(filter);
    clone.SetFiltered(true);
    clone.NarrowToView();
}

using Names_t = std::vector<std::string>;

} // namespace

TEST(DbNarrowedView, ViewIndexAgreesWithPlainRowNumbersThroughEveryChange)
{
    // Random edits of a view against a plain vector, from the identity on.
    std::mt19937 random(21);
    for (int run = 0; run < 200; ++run) {
        TViewIndex view;
        std::vector<int> plain;
        for (int step = 0; step < 40; ++step) {
            const auto at = [&](std::size_t extra) {
                return static_cast<std::size_t>(random() % (plain.size() + extra));
            };
            switch (random() % 5) {
            case 0:
            case 1: { // mostly the next row, as a refresh adds them
                const int row = random() % 4 == 0 ? static_cast<int>(random() % 50) : static_cast<int>(plain.size());
                view.PushBack(row);
                plain.push_back(row);
                break;
            }
            case 2:
                if (!plain.empty()) {
                    const std::size_t i = at(0);
                    const int row = random() % 2 ? static_cast<int>(i) : -1;
                    view.Set(i, row);
                    plain[i] = row;
                }
                break;
            case 3: {
                const std::size_t i = at(1);
                const int row = random() % 2 ? static_cast<int>(i) : -1;
                view.Insert(i, row);
                plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(i), row);
                break;
            }
            case 4:
                if (!plain.empty()) {
                    const std::size_t i = random() % 2 ? plain.size() - 1 : at(0);
                    view.Erase(i);
                    plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(i));
                }
                break;
            }
            ASSERT_EQ(view.size(), plain.size());
            for (std::size_t i = 0; i < plain.size(); ++i)
                ASSERT_EQ(view[i], plain[i]) << "run " << run << " step " << step << " at " << i;
        }
        view.Clear();
        EXPECT_TRUE(view.empty());
        EXPECT_TRUE(view.Identity());
    }
    // The forms: the first rows in order hold nothing; anything else holds numbers.
    TViewIndex view;
    for (int i = 0; i < 3; ++i)
        view.PushBack(i);
    view.Erase(2);
    view.Set(1, 1);
    EXPECT_TRUE(view.Identity());
    view.PushBack(5); // a row left out before it
    EXPECT_FALSE(view.Identity());
    EXPECT_EQ((std::vector<int>{view[0], view[1], view[2]}), (std::vector<int>{0, 1, 5}));
}

TEST(DbNarrowedView, KeptRowsAreExactlyThoseTheFilterSelects)
{
    struct Case {
        const char* Filter;
        Names_t Kept;
    } cases[] = {
        {"QTY > 0", {"apple", "pear", "plum", "fig", "kiwi", "lime"}}, // every row
        {"QTY <= 2", {"apple", "pear"}},                               // the first rows only
        {"QTY > 4", {"kiwi", "lime"}},                                 // the last rows only
        {"QTY = 2 or QTY = 4 or QTY = 6", {"pear", "fig", "lime"}},
        {"QTY > 99", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Filter);
        TDataSet source;
        MakeFruit(source);
        TDataSet clone;
        NarrowedClone(source, clone, c.Filter, true);
        EXPECT_EQ(Names(clone), c.Kept);
        clone.SetFiltered(false); // nothing beyond the kept rows comes back
        EXPECT_EQ(Names(clone), c.Kept);
        EXPECT_EQ(clone.RecordCount(), static_cast<int>(c.Kept.size()));
        // The file of a narrowed view holds the same rows and keys.
        TempFolder folder;
        const std::string pear = BookmarkOf(source, "pear");
        clone.SaveToFile(folder.File("narrowed"));
        TDataSet loaded;
        loaded.LoadFromFile(folder.File("narrowed"));
        EXPECT_EQ(Names(loaded), c.Kept);
        EXPECT_EQ(loaded.BookmarkValid(pear), clone.BookmarkValid(pear));
        EXPECT_EQ(clone.BookmarkValid(pear), std::find(c.Kept.begin(), c.Kept.end(), "pear") != c.Kept.end());
    }
}

TEST(DbNarrowedView, NarrowingANarrowedViewAndItsClonesKeepsToTheSharedRows)
{
    TDataSet source;
    MakeFruit(source);
    source.SetBookmarkStr(BookmarkOf(source, "plum"));
    source.Delete(); // a hole among the source's rows
    const std::string fig = BookmarkOf(source, "fig");
    const std::string lime = BookmarkOf(source, "lime");

    TDataSet first;
    NarrowedClone(source, first, "QTY > 1", true);
    EXPECT_EQ(Names(first), (Names_t{"pear", "fig", "kiwi", "lime"}));
    // A filter set next narrows the kept rows once more.
    first.SetFiltered(false);
    first.SetFilterText("QTY <> 5");
    first.SetFiltered(true);
    first.NarrowToView();
    first.SetFiltered(false);
    EXPECT_EQ(Names(first), (Names_t{"pear", "fig", "lime"}));

    // A clone of the narrowed view, filtered, sorted and narrowed again.
    TDataSet second;
    second.OpenSnapshot(first.TakeSnapshot(), true);
    second.SetSort("QTY DESC");
    EXPECT_EQ(Names(second), (Names_t{"lime", "fig", "pear"}));
    EXPECT_EQ(second.CompareBookmarks(lime, fig), -1);
    second.SetBookmarkStr(fig);
    EXPECT_EQ(second.FieldByName("QTY").AsInteger(), 4);
    second.SetFilterText("QTY >= 4");
    second.SetFiltered(true);
    second.NarrowToView(); // sorted: kept in sort order
    second.SetFiltered(false);
    second.SetSort("");
    EXPECT_EQ(Names(second), (Names_t{"lime", "fig"}));
    EXPECT_FALSE(second.BookmarkValid(BookmarkOf(source, "pear")));
    second.FilterOnBookmarks({fig});
    EXPECT_EQ(Names(second), (Names_t{"fig"}));

    // The source goes on; none of its changes reach the narrowed views.
    source.SetBookmarkStr(fig);
    source.Edit();
    source.FieldByName("QTY").SetAsInteger(40);
    source.Post();
    source.SetBookmarkStr(lime);
    source.Delete();
    EXPECT_EQ(Names(source), (Names_t{"apple", "pear", "fig", "kiwi"}));
    EXPECT_EQ(Names(first), (Names_t{"pear", "fig", "lime"}));
    first.SetBookmarkStr(fig);
    EXPECT_EQ(first.FieldByName("QTY").AsInteger(), 4);
}

TEST(DbNarrowedView, EditsOfAWritableNarrowedCopyStayInTheCopy)
{
    // Every row kept (the same rows as the source) and some kept: both are
    // copied before the first change, and the source keeps its own.
    for (const char* filter : {"QTY > 0", "QTY >= 3"}) {
        SCOPED_TRACE(filter);
        TDataSet source;
        MakeFruit(source);
        const Names_t all = Names(source);
        TDataSet copy;
        NarrowedClone(source, copy, filter, false);
        copy.SetFiltered(false);
        const std::string kiwi = BookmarkOf(copy, "kiwi");
        copy.Edit();
        copy.FieldByName("NAME").SetAsString("kiwi gold");
        copy.Post();
        copy.SetBookmarkStr(BookmarkOf(copy, "fig"));
        copy.Delete();
        copy.Append();
        copy.FieldByName("NAME").SetAsString("date");
        copy.FieldByName("QTY").SetAsInteger(7);
        copy.Post();
        copy.UpdateBatch();

        Names_t expected = std::string(filter) == "QTY > 0" ? Names_t{"apple", "pear"} : Names_t{};
        for (const char* name : {"plum", "kiwi gold", "lime", "date"})
            expected.push_back(name);
        EXPECT_EQ(Names(copy), expected);
        copy.SetBookmarkStr(kiwi);
        EXPECT_EQ(copy.FieldByName("NAME").AsString(), "kiwi gold");
        EXPECT_EQ(Names(source), all);
        source.SetBookmarkStr(kiwi);
        EXPECT_EQ(source.FieldByName("NAME").AsString(), "kiwi");
    }
}
