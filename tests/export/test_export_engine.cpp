// The steps every export shares: the checks before anything is written,
// the fields that are exported, file names, the kinds' list, progress, and
// the target file that is replaced only whole, only when agreed, and never
// when it is one of the program's own files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "export/access_export.h"
#include "export/dbf_export.h"
#include "export/excel_export.h"
#include "export/export_provider.h"
#include "export/text_export.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/published.h"
#include "tests/export/export_test_support.h"

namespace {

std::vector<std::string> FilesIn(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.File("")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ErrorOf(TZ7ExportBasic& exporter, TDataSet* ds)
{
    try {
        exporter.ExportDataSet(nullptr, ds);
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}

TEST(ExportEngine, ClosedOrEmptyDataSetsAreRefusedBeforeAFileIsMade)
{
    TempFolder folder;
    TZ7CVSExport exporter(nullptr);
    exporter.SetFileName(folder.File("out.csv"));
    exporter.ExportDataSet(nullptr, nullptr); // no dataset: nothing happens
    TDataSet closed;
    EXPECT_EQ(ErrorOf(exporter, &closed), "数据没有打开.");
    TDataSet empty;
    CreateFields(empty, {ExportFieldDef("A", TFieldType::ftInteger)});
    EXPECT_EQ(ErrorOf(exporter, &empty), "没有任何数据.");
    EXPECT_TRUE(FilesIn(folder).empty());
}

TEST(ExportEngine, OnlyVisibleFieldsOfKeptTypesAreExported)
{
    TempFolder folder;
    TDataSet ds;
    CreateFields(ds, {ExportFieldDef("FLAG", TFieldType::ftBoolean), ExportFieldDef("DATA", TFieldType::ftBlob),
                      ExportFieldDef("MEMO", TFieldType::ftMemo), ExportFieldDef("SMALL", TFieldType::ftByte)});
    ds.Append();
    ds.FieldByName("FLAG").SetAsBoolean(true);
    ds.Post();
    // Nothing left to export: no file at all.
    TZ7TextExport text(nullptr);
    text.SetFileName(folder.File("none.txt"));
    text.ExportDataSet(nullptr, &ds);
    EXPECT_TRUE(FilesIn(folder).empty());

    // A hidden field stays out even when Fields names it; Fields ends up listing every field.
    auto sales = MakeSalesDataSet();
    TStringList only{"NOTE"};
    TZ7CVSExport csv(nullptr);
    csv.SetFields(only);
    csv.SetFileName(folder.File("sales.csv"));
    csv.ExportDataSet(nullptr, sales.get());
    EXPECT_EQ(csv.Fields()->Count(), sales->FieldCount());
    QJsonArray header = ReadBack("csv", folder.File("sales.csv")).array()[0].toArray();
    EXPECT_EQ(header.size(), 8);
    EXPECT_FALSE(header.contains(Str("NOTE")));
    EXPECT_FALSE(header.contains(Str("PAID")));
}

TEST(ExportEngine, CursorAndControlsAreRestoredAfterSuccessAndFailure)
{
    TempFolder folder;
    auto ds = MakeSalesDataSet();
    ds->MoveBy(2);
    const std::string bookmark = ds->GetBookmarkStr();
    TZ7TextExport exporter(nullptr);
    exporter.SetFileName(folder.File("a.txt"));
    exporter.ExportDataSet(nullptr, ds.get());
    EXPECT_EQ(ds->GetBookmarkStr(), bookmark);
    EXPECT_FALSE(ds->ControlsDisabled());

    exporter.OnProgress = [](TZ7ExportBasic&, int) { throw Exception("stop"); };
    exporter.SetFileName(folder.File("b.txt"));
    EXPECT_EQ(ErrorOf(exporter, ds.get()), "stop");
    EXPECT_EQ(ds->GetBookmarkStr(), bookmark);
    EXPECT_FALSE(ds->ControlsDisabled());
}

TEST(ExportEngine, FileNameTemplatesAndDefaultExtensions)
{
    const TDateTime day = EncodeDate(2010, 12, 31) + EncodeTime(17, 5, 9, 0);
    struct Case {
        const char* Name;
        const char* Expanded;
    } cases[] = {
        {"D:\\export\\sales[YYYY-MM-DD].txt", "D:\\export\\sales2010-12-31.txt"},
        {"C:\\My Files\\a,b.txt", "C:\\My Files\\a,b.txt"}, // no template: unchanged, blanks included
        {"a[ ]b.txt", "ab.txt"},                            // a blank template is dropped
        {"/tmp/[yyyymmdd]_[hhnnss].csv", "/tmp/20101231_170509.csv"},
        {"/tmp/a[b.txt", "/tmp/a[b.txt"}, // no closing bracket: plain text
    };
    for (const Case& c : cases)
        EXPECT_EQ(TZ7ExportBasic::ExpandFileName(c.Name, day), c.Expanded) << c.Name;

    struct Ext {
        std::unique_ptr<TZ7FileExportBasic> Exporter;
        const char* Expected;
    } exts[] = {
        {std::make_unique<TZ7TextExport>(nullptr), "/tmp/sales.TXT"},
        {std::make_unique<TZ7CVSExport>(nullptr), "/tmp/sales.CSV"},
        {std::make_unique<TZ7ExcelExport>(nullptr), "/tmp/sales.XLS"},
        {std::make_unique<TZ7DBFExport>(nullptr), "/tmp/sales.DBF"},
    };
    for (auto& e : exts) {
        e.Exporter->SetFileName("/tmp/sales");
        EXPECT_EQ(e.Exporter->TargetFileName(), e.Expected);
        e.Exporter->SetFileName("/tmp/sales.dat");
        EXPECT_EQ(e.Exporter->TargetFileName(), "/tmp/sales.dat");
    }
}

// The window builds its menu from the provider and sets FileName by name.
TEST(ExportEngine, ProviderListsTheKindsInMenuOrder)
{
    const char* names[] = {"TZ7TextExport", "TZ7CVSExport", "TZ7ExcelExport", "TZ7DBFExport", "TZ7AccessExport"};
    const char* captions[] = {"文本格式 ( .TXT )", "文本格式 ( .CSV )", "Excel ( .XLS )", "dBase III ( .DBF )",
                              "SQLite ( .db )"};
    ASSERT_EQ(ExportProvider().Count(), 5);
    for (int i = 0; i < 5; ++i) {
        const TZ7ExportClass& kind = ExportProvider().GetItem(i);
        EXPECT_EQ(kind.Info->Name(), names[i]);
        EXPECT_EQ(kind.GetCaption(), captions[i]);
        std::unique_ptr<TZ7ExportBasic> exporter = kind.Create();
        EXPECT_EQ(exporter->ClassName(), names[i]);
        ASSERT_TRUE(IsPublishedProp(*exporter, "FileName")) << names[i];
        SetStrProp(*exporter, "FileName", "/tmp/x");
        EXPECT_EQ(GetStrProp(*exporter, "FileName"), "/tmp/x");
    }
    EXPECT_EQ(ExportProvider().GetItem(4).GetFileFilter(), "SQLite ( *.db )|*.db");
    EXPECT_EQ(ExportProvider().GetItem(1).GetFileFilter(), "文本格式 ( .CSV )|*.CSV");
    EXPECT_EQ(ExportProvider().GetItem(0).GetDescription(),
              "当导出的目标文件不存在的时候, 系统将自动创建此文件. 此文件格式是以空格作为每个数据字段的分隔符号的.");
    EXPECT_THROW(ExportProvider().GetItem(5), Exception);
}

// Every kind, through the provider as the window uses it.
class EveryKind : public ::testing::TestWithParam<int> {
protected:
    std::unique_ptr<TZ7ExportBasic> Make(const std::string& file)
    {
        std::unique_ptr<TZ7ExportBasic> exporter = ExportProvider().GetItem(GetParam()).Create();
        SetStrProp(*exporter, "FileName", file);
        return exporter;
    }
};

TEST_P(EveryKind, ProgressRisesToOneHundred)
{
    TempFolder folder;
    auto ds = MakeSalesDataSet();
    auto exporter = Make(folder.File("p.out"));
    std::vector<int> seen;
    exporter->OnProgress = [&](TZ7ExportBasic&, int percent) { seen.push_back(percent); };
    exporter->ExportDataSet(nullptr, ds.get());
    EXPECT_EQ(seen, (std::vector<int>{25, 50, 75, 100}));
}

TEST_P(EveryKind, AFailureHalfWayLeavesTheOldTargetAndNoOtherFile)
{
    TempFolder folder;
    const std::string target = folder.File("old.out");
    WriteFileAtomic(target, "old contents");
    auto ds = MakeSalesDataSet();
    auto exporter = Make(target);
    exporter->OnConfirmReplace = [](TZ7ExportBasic&, const std::string&) { return true; };
    exporter->OnProgress = [](TZ7ExportBasic&, int percent) {
        if (percent == 50)
            throw Exception("disk full");
    };
    EXPECT_EQ(ErrorOf(*exporter, ds.get()), "disk full");
    EXPECT_EQ(ReadFileBytes(target), "old contents");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"old.out"});
}

TEST_P(EveryKind, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    TempFolder folder;
    const std::string target = folder.File("old.out");
    WriteFileAtomic(target, "old contents");
    auto ds = MakeSalesDataSet();
    auto exporter = Make(target);
    // Nobody to ask: refused with a message.
    EXPECT_NE(ErrorOf(*exporter, ds.get()).find(target), std::string::npos);
    std::vector<std::string> asked;
    bool agree = false;
    exporter->OnConfirmReplace = [&](TZ7ExportBasic&, const std::string& name) {
        asked.push_back(name);
        return agree;
    };
    exporter->ExportDataSet(nullptr, ds.get());
    EXPECT_EQ(ReadFileBytes(target), "old contents");
    agree = true;
    exporter->ExportDataSet(nullptr, ds.get());
    EXPECT_NE(ReadFileBytes(target), "old contents");
    EXPECT_EQ(asked, (std::vector<std::string>{target, target}));
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"old.out"});
}

TEST_P(EveryKind, TheProgramsOwnFilesAreNeverReplaced)
{
    TempFolder home;
    ::setenv("SCALEMGR_HOME", home.File("").c_str(), 1);
    ForceDirectories(home.File("DB"));
    for (const char* own : {"config.dat", "DB/maindata.mdb", "DB/DBPOS.db"}) {
        WriteFileAtomic(home.File(own), "own");
        auto ds = MakeSalesDataSet();
        auto exporter = Make(home.File(own));
        exporter->OnConfirmReplace = [](TZ7ExportBasic&, const std::string&) { return true; };
        EXPECT_NE(ErrorOf(*exporter, ds.get()), "") << own;
        EXPECT_EQ(ReadFileBytes(home.File(own)), "own") << own;
    }
    ::unsetenv("SCALEMGR_HOME");
}

// The window's own export passes no bookmarks; a caller that does gets the
// marked rows in list order, when OnlyMarked asks for them.
class MarkedCsv : public TZ7CVSExport {
public:
    using TZ7CVSExport::TZ7CVSExport;
    void ExportRows(TDataSet& ds, const TStrings& bookmarks)
    {
        Execute(ds, TExportFieldList{{"PLU", &ds.FieldByName("PLU")}}, &bookmarks);
    }
};

TEST(ExportEngine, BookmarkedRowsInListOrderOnlyWhenMarkedIsSet)
{
    TempFolder folder;
    auto ds = MakeSalesDataSet();
    TStringList bookmarks;
    ds->Last();
    bookmarks.Add(ds->GetBookmarkStr());
    ds->First();
    bookmarks.Add(ds->GetBookmarkStr());
    MarkedCsv exporter(nullptr);
    exporter.SetFileName(folder.File("marked.csv"));
    exporter.SetOnlyMarked(true);
    exporter.ExportRows(*ds, bookmarks);
    EXPECT_EQ(ReadBack("csv", folder.File("marked.csv")).array(),
              (QJsonArray{QJsonArray{Str("PLU")}, QJsonArray{Str("42")}, QJsonArray{Str("1")}}));
    exporter.SetOnlyMarked(false);
    exporter.SetFileName(folder.File("all.csv"));
    exporter.ExportRows(*ds, bookmarks);
    EXPECT_EQ(ReadBack("csv", folder.File("all.csv")).array().size(), 5);
}

TEST(ExportEngine, AFileThatCannotBeMadeRaisesTheFileErrorNamingIt)
{
    TempFolder folder;
    auto ds = MakeSalesDataSet();
    const std::string target = folder.File("missing-folder/out.txt");
    for (int kind = 0; kind < 4; ++kind) { // the file kinds
        std::unique_ptr<TZ7ExportBasic> exporter = ExportProvider().GetItem(kind).Create();
        SetStrProp(*exporter, "FileName", target);
        try {
            exporter->ExportDataSet(nullptr, ds.get());
            ADD_FAILURE() << "no error for kind " << kind;
        } catch (const EFCreateError& e) {
            EXPECT_NE(e.Message().find(target), std::string::npos) << e.Message();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, ::testing::Range(0, 5),
                         [](const auto& info) { return ExportProvider().GetItem(info.param).Info->Name(); });

} // namespace
