// The embedded empty local database: written out as the start-up does, it
// opens through the Jet provider string, holds the three tables empty, and
// agrees with the schema text it was made from.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/local_database_template.h"
#include "core/resource_routines.h"
#include "platform/db/ado_dataset.h"
#include "platform/rtl/streams.h"

namespace {

struct Folder {
    std::filesystem::path Path = std::filesystem::temp_directory_path() /
                                 ("scalemgr-localdb-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    Folder() { std::filesystem::create_directories(Path); }
    ~Folder() { std::filesystem::remove_all(Path); }
};

std::vector<std::string> Rows(TADOConnection& c, const std::string& sql)
{
    TADODataSet q;
    q.SetConnection(&c);
    q.SetCommandText(sql);
    q.Open();
    std::vector<std::string> out;
    for (; !q.Eof(); q.Next()) {
        std::string line;
        for (int i = 0; i < q.FieldCount(); ++i)
            line += (i ? "|" : "") + q.Fields()[i].AsString();
        out.push_back(line);
    }
    return out;
}

} // namespace

TEST(LocalDatabaseTemplate, WrittenFromTheResourceItOpensEmptyWithTheSchema)
{
    InitLocalDatabaseTemplate();
    Folder folder;
    std::string file = (folder.Path / "maindata.mdb").string();
    {
        TFileStream out(file, TFileMode::fmCreate);
        CopyResourceToStream("maindata", out);
    }
    TADOConnection fromTemplate;
    fromTemplate.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file +
                                     ";Persist Security Info=False");

    // The same schema made afresh from its text.
    TADOConnection fresh;
    fresh.SetConnectionString("Provider=SQLite;Data Source=" + (folder.Path / "fresh.db").string());
    std::string script = ResourceBytes("maindata.sql");
    ASSERT_FALSE(script.empty());
    std::size_t from = 0;
    for (std::size_t semi; (semi = script.find(";\n", from)) != std::string::npos; from = semi + 2)
        fresh.Execute(script.substr(from, semi - from));

    const char* tables[] = {"BAS_PLU_MAIN", "BAS_PORT_ADDR", "BAS_DPT_PORT"};
    for (const char* t : tables) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Rows(fromTemplate, std::string("select count(*) from ") + t), std::vector<std::string>{"0"});
        std::vector<std::string> columns = Rows(fromTemplate, std::string("PRAGMA table_info(") + t + ")");
        EXPECT_FALSE(columns.empty());
        EXPECT_EQ(columns, Rows(fresh, std::string("PRAGMA table_info(") + t + ")"))
            << "resources/db/maindata.mdb is stale: run resources/db/regenerate_template.py";
    }
    EXPECT_EQ(
        Rows(fromTemplate, "select name from sqlite_master where type = 'index' and sql is not null order by name"),
        (std::vector<std::string>{"IDX_BAS_PLU_MAIN_DPTID", "IDX_BAS_PLU_MAIN_PLU"}));
    EXPECT_EQ(Rows(fromTemplate, "PRAGMA table_info(BAS_PLU_MAIN)").size(), 33u);

    TADODataSet plu;
    plu.SetConnection(&fromTemplate);
    plu.SetCommandText("select * from BAS_PLU_MAIN order by PLU");
    plu.Open();
    EXPECT_TRUE(plu.IsEmpty());
    EXPECT_TRUE(plu.CanModify());
}
