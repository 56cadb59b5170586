// The program's dataset class: clones with the same filter, the filter
// state, the base command text, the fetch-complete event and the data module.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "core/data_module.h"
#include "core/xado_dataset.h"
#include "tests/support/commodity_fixture.h"

namespace {

std::vector<std::int64_t> Plus(TDataSet& ds)
{
    std::vector<std::int64_t> out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out.push_back(ds.FieldByName("PLU").AsLargeInt());
    return out;
}

std::unique_ptr<TXADODataSet> Commodities()
{
    // PLU 1..6 in the departments 1, 2, 1, 3, 1, 2.
    std::vector<CommodityRow> rows;
    const int departments[] = {1, 2, 1, 3, 1, 2};
    for (int i = 0; i < 6; ++i) {
        CommodityRow r;
        r.PLU = i + 1;
        r.DPTID = departments[i];
        rows.push_back(r);
    }
    return MakeCommodityDataSet(rows);
}

struct TempDb {
    std::filesystem::path Folder = std::filesystem::temp_directory_path() /
                                   ("scalemgr-xado-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    TempDb() { std::filesystem::create_directories(Folder); }
    ~TempDb() { std::filesystem::remove_all(Folder); }
};

} // namespace

TEST(XADODataSet, CloneCarriesTheFilterOfItsKind)
{
    auto ds = Commodities();
    std::vector<std::string> three = {CommodityBookmark(*ds, 2), CommodityBookmark(*ds, 4), CommodityBookmark(*ds, 5)};
    struct Case {
        const char* Source;
        std::function<void(TXADODataSet&)> Apply;
        std::uint8_t State;
        std::vector<std::int64_t> Rows;
    } cases[] = {
        {"no filter of its own", [](TXADODataSet&) {}, 0, {1, 2, 3, 4, 5, 6}},
        {"filter text", [](TXADODataSet& d) { d.SetFilterText("DPTID = 1"); }, 1, {1, 3, 5}},
        {"three bookmarks give the same three records",
         [&](TXADODataSet& d) { d.FilterOnBookmarks(three); },
         2,
         {2, 4, 5}},
        {"filter text cleared through SetFilterText: unfiltered",
         [](TXADODataSet& d) {
             d.SetFilterText("DPTID = 2");
             d.SetFilterText("");
         },
         1,
         {1, 2, 3, 4, 5, 6}},
        {"ClearFilter after a bookmark filter shows every row",
         [&](TXADODataSet& d) {
             d.FilterOnBookmarks(three);
             d.ClearFilter();
         },
         0,
         {1, 2, 3, 4, 5, 6}},
        {"bookmark list from a string list",
         [&](TXADODataSet& d) {
             TStringList l;
             l.Add(three[0]);
             d.FilterOnBookmarkList(&l);
             d.FilterOnBookmarkList(nullptr); // a missing list does nothing
         },
         2,
         {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Source);
        auto source = Commodities();
        c.Apply(*source);
        EXPECT_EQ(source->FilterState(), c.State);
        std::unique_ptr<TXADODataSet> clone = source->Clone();
        EXPECT_EQ(Plus(*clone), c.Rows);
        EXPECT_EQ(Plus(*source), c.Rows);
        EXPECT_FALSE(clone->CanModify());
    }
}

TEST(XADODataSet, CloneIntoAnotherClassIsRefusedAndLeavesTheTargetAlone)
{
    auto ds = Commodities();
    TADODataSet other;
    TFieldDefs defs;
    defs.Add(TFieldDef{"X", TFieldType::ftInteger});
    other.CreateDataSet(defs);
    try {
        ds->CloneTo(other);
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "数据集类型不相同，不能克隆。");
    }
    EXPECT_TRUE(other.Active());
    EXPECT_EQ(other.FieldCount(), 1);
    TXADODataSet target;
    EXPECT_EQ(ds->CloneTo(target, false), &target);
    EXPECT_TRUE(target.CanModify()); // a writable clone keeps its edits to itself
    target.Edit();
    target.FieldByName("PLU").SetAsInteger(99);
    target.Post();
    EXPECT_EQ(Plus(*ds).front(), 1);
}

TEST(XADODataSet, CloneOnAWorkerThreadWhileTheMainThreadFilters)
{
    auto ds = Commodities();
    ds->SetFilterText("DPTID = 1");
    std::vector<std::int64_t> seen;
    std::thread worker([&] {
        auto clone = ds->Clone();
        seen = Plus(*clone);
    });
    ds->Edit();
    ds->FieldByName("PLUNAME").SetAsString("edited meanwhile");
    ds->Post();
    worker.join();
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 3, 5}));
}

TEST(XADODataSet, NarrowedCloneHoldsExactlyTheRowsOfEachFilterInTurn)
{
    // The PLU workers' filter step: department filter, then change stamp,
    // each narrowing the rows the previous one kept.
    auto source = MakeCommodityDataSet(
        {{11, 1, 50100}, {12, 1, 50124}, {21, 2, 50200}, {31, 3, 50123}, {32, 3, 50500}, {13, 1, 50130}});
    source->SetFilterText("PLU < 30"); // the window's own filter is carried, then replaced
    auto clone = source->Clone();
    EXPECT_EQ(Plus(*clone), (std::vector<std::int64_t>{11, 12, 21, 13}));
    std::string bookmark12 = CommodityBookmark(*source, 12);

    clone->SetFiltered(false);
    clone->SetFilterText("DPTID = 1 or DPTID = 3");
    clone->NarrowToView();
    EXPECT_EQ(Plus(*clone), (std::vector<std::int64_t>{11, 12, 31, 32, 13}));
    clone->SetFiltered(false);
    clone->SetFilterText("RVER > 50123");
    clone->NarrowToView();
    EXPECT_EQ(Plus(*clone), (std::vector<std::int64_t>{12, 32, 13}));
    clone->SetFiltered(false); // nothing beyond the narrowed rows comes back
    EXPECT_EQ(Plus(*clone), (std::vector<std::int64_t>{12, 32, 13}));
    EXPECT_FALSE(clone->CanModify());

    // Bookmarks are the source's; the source's later edits stay out of the copy.
    clone->SetBookmarkStr(bookmark12);
    EXPECT_EQ(clone->FieldByName("PLU").AsInteger(), 12);
    source->ClearFilter();
    source->First();
    source->Edit();
    source->FieldByName("DPTID").SetAsInteger(3);
    source->Post();
    source->Locate("PLU", TFieldValue::Integer(32));
    source->Delete();
    EXPECT_EQ(Plus(*clone), (std::vector<std::int64_t>{12, 32, 13}));
    EXPECT_EQ(Plus(*source), (std::vector<std::int64_t>{11, 12, 21, 31, 13}));
}

TEST(XADODataSet, FilterTextOnADetailDataSetIsRefused)
{
    auto master = Commodities();
    TDataSource source(master.get());
    auto detail = Commodities();
    detail->SetMasterSource(&source);
    detail->SetMasterFields("DPTID");
    EXPECT_EQ(Plus(*detail), (std::vector<std::int64_t>{1, 3, 5})); // master on PLU 1, department 1
    try {
        detail->SetFilterText("PLU = 1");
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "不能在有“主－从”关系的明细表上执行此操作。");
    }
    EXPECT_NO_THROW(detail->SetFilterText(""));
    master->Next(); // department 2: a master change also resets the filter state
    EXPECT_EQ(Plus(*detail), (std::vector<std::int64_t>{2, 6}));
    EXPECT_EQ(detail->FilterState(), 0);
}

TEST(XADODataSet, OpeningStartsFromTheBaseCommandTextKeepingParametersByPosition)
{
    TempDb db;
    TADOConnection connection;
    connection.SetConnectionString("Provider=SQLite;Data Source=" + (db.Folder / "t.db").string());
    connection.Execute("create table T (PLU INTEGER, DPTID SMALLINT)");
    for (int i = 1; i <= 6; ++i)
        connection.Execute("insert into T values (" + std::to_string(i) + ", " + std::to_string(i % 3) + ")");
    TXADODataSet ds;
    ds.SetConnection(&connection);
    ds.SetCommandText("select * from T where DPTID = :D order by PLU");
    ds.Parameters().ParamByName("D").SetAsInteger(1);
    ds.Open();
    EXPECT_EQ(Plus(ds), (std::vector<std::int64_t>{1, 4}));
    ds.Close();
    ds.SetPlatformCommandText("select * from T where PLU > :LOW order by PLU");
    ds.Parameters().ParamByName("LOW").SetAsInteger(2);
    ds.Open(); // back to the base text, with the value 2 by position
    EXPECT_EQ(ds.CommandText(), "select * from T where DPTID = :D order by PLU");
    EXPECT_EQ(Plus(ds), (std::vector<std::int64_t>{2, 5}));

    int own = 0;
    ds.OnFetchComplete = [&](TADODataSet&, const EADOError*, TEventStatus&) { ++own; };
    ds.Requery(); // the fetch ends with the cursor on record 1: the own event stays silent
    EXPECT_EQ(own, 0);
    ds.Last();
    TEventStatus status = TEventStatus::esOK;
    ds.TADODataSet::OnFetchComplete(ds, nullptr, status);
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(ds.ExecuteOptions().Contains(TExecuteOption::eoAsyncFetchNonBlocking));
    ds.DisableAsyncFetch();
    EXPECT_FALSE(ds.ExecuteOptions().Contains(TExecuteOption::eoAsyncFetchNonBlocking));
    ds.WaitForFetch();
}

TEST(XADODataSet, DataModuleHoldsTheSharedConnection)
{
    {
        Tdm_Main module;
        EXPECT_EQ(dm_Main, &module);
        EXPECT_FALSE(dm_Main->adc_Main.LoginPrompt());
        EXPECT_EQ(dm_Main->adc_Main.Mode(), TConnectMode::cmShareDenyNone);
        EXPECT_EQ(dm_Main->adc_Main.Provider(), "Microsoft.Jet.OLEDB.4.0");
    }
    EXPECT_EQ(dm_Main, nullptr);
}
