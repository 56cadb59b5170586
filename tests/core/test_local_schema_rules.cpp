// The local tables as the dataset layer sees them, the shared connection's
// provider and the detail rule of the dataset class.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_module.h"
#include "core/local_database_template.h"
#include "core/resource_routines.h"
#include "core/xado_dataset.h"
#include "platform/db/db_error.h"
#include "platform/rtl/streams.h"
#include "tests/support/commodity_fixture.h"

namespace {

struct TemplateFile {
    std::filesystem::path Folder = std::filesystem::temp_directory_path() /
                                   ("scalemgr-schema-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::string File = (Folder / "maindata.mdb").string();
    TemplateFile()
    {
        std::filesystem::create_directories(Folder);
        InitLocalDatabaseTemplate();
        TFileStream out(File, TFileMode::fmCreate);
        CopyResourceToStream("maindata", out);
    }
    ~TemplateFile() { std::filesystem::remove_all(Folder); }
};

struct Column {
    const char* Name;
    TFieldType Type;
    int Size; // text columns: the most characters
};

void ExpectColumns(TADOConnection& connection, const std::string& table, const std::vector<Column>& expected)
{
    SCOPED_TRACE(table);
    TADODataSet ds;
    ds.SetConnection(&connection);
    ds.SetCommandText("select * from " + table);
    ds.Open();
    ASSERT_EQ(ds.FieldCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const Column& c = expected[static_cast<std::size_t>(i)];
        const TFieldDef& def = ds.FieldDefs()[i];
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(def.Name, c.Name); // table order
        EXPECT_EQ(def.DataType, c.Type) << FieldTypeName(def.DataType);
        if (c.Size > 0) {
            EXPECT_EQ(def.Size, c.Size);
        }
    }
}

} // namespace

TEST(LocalSchemaRules, ColumnsHaveTheTypesOfTheCommodityScaleAndDepartmentTables)
{
    TemplateFile db;
    TADOConnection connection;
    connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + db.File);
    using T = TFieldType;
    // Column by column from the table descriptions of the local database.
    ExpectColumns(connection, "BAS_PLU_MAIN",
                  {{"DPTID", T::ftSmallint, 0},
                   {"PLU", T::ftInteger, 0},
                   {"PLUNAME", T::ftString, 255},
                   {"SLPRC", T::ftCurrency, 0},
                   {"CSPRC", T::ftCurrency, 0},
                   {"PLUNO", T::ftString, 10},
                   {"F1F2", T::ftString, 2},
                   {"BCD", T::ftString, 20},
                   {"MARK", T::ftByte, 0},
                   {"IS_OPENPRC", T::ftBoolean, 0},
                   {"PACK", T::ftByte, 0},
                   {"ADDR", T::ftByte, 0},
                   {"TRACE", T::ftSmallint, 0},
                   {"BCDFMT", T::ftByte, 0},
                   {"BCDTYP", T::ftByte, 0},
                   {"SDAY", T::ftSmallint, 0},
                   {"STIM", T::ftSmallint, 0},
                   {"VDAY", T::ftSmallint, 0},
                   {"PDAY", T::ftByte, 0},
                   {"PTIM", T::ftSmallint, 0},
                   {"TARE", T::ftInteger, 0},
                   {"INGRE", T::ftString, 255},
                   {"DSC", T::ftString, 255},
                   {"IS_PRINT_SDAT", T::ftBoolean, 0},
                   {"IS_PRINT_STIM", T::ftBoolean, 0},
                   {"IS_PRINT_PDAT", T::ftBoolean, 0},
                   {"IS_PRINT_PTIM", T::ftBoolean, 0},
                   {"IS_PRINT_VDAT", T::ftBoolean, 0},
                   {"IS_PRINT_TRACE", T::ftBoolean, 0},
                   {"LFMT", T::ftByte, 0},
                   {"LFMT2", T::ftByte, 0},
                   {"RVER", T::ftFloat, 0},
                   {"ID", T::ftAutoInc, 0}});
    ExpectColumns(connection, "BAS_PORT_ADDR",
                  {{"PORT", T::ftByte, 0}, {"ADDR", T::ftString, 50}, {"DSC", T::ftString, 50}});
    ExpectColumns(connection, "BAS_DPT_PORT", {{"DPTID", T::ftSmallint, 0}, {"PORT", T::ftByte, 0}});
}

TEST(LocalSchemaRules, KeysAndTheUniqueScaleCodeHold)
{
    TemplateFile db;
    TADOConnection connection;
    connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + db.File);
    connection.Execute("insert into BAS_PLU_MAIN (PLU, DPTID) values (7, 1)");
    // The same scale code twice: the unique index refuses it.
    EXPECT_ANY_THROW(connection.Execute("insert into BAS_PLU_MAIN (PLU, DPTID) values (7, 2)"));
    // The same department twice: only an ordinary index.
    EXPECT_NO_THROW(connection.Execute("insert into BAS_PLU_MAIN (PLU, DPTID) values (8, 1)"));
    connection.Execute("insert into BAS_PORT_ADDR (PORT, ADDR) values (12, '127.0.0.12')");
    EXPECT_ANY_THROW(connection.Execute("insert into BAS_PORT_ADDR (PORT, ADDR) values (12, '127.0.0.13')"));
    connection.Execute("insert into BAS_DPT_PORT (DPTID, PORT) values (1, 12)");
    EXPECT_NO_THROW(connection.Execute("insert into BAS_DPT_PORT (DPTID, PORT) values (2, 12)"));
    EXPECT_ANY_THROW(connection.Execute("insert into BAS_DPT_PORT (DPTID, PORT) values (1, 12)"));

    // Every other column may stay empty; the identity is given by the engine.
    TXADODataSet ds;
    ds.SetConnection(&connection);
    ds.SetCommandText("select * from BAS_PLU_MAIN order by PLU");
    ds.Open();
    ASSERT_EQ(ds.RecordCount(), 2);
    EXPECT_TRUE(ds.FieldByName("PLUNAME").IsNull());
    EXPECT_FALSE(ds.FieldByName("ID").IsNull());
    ds.Append();
    ds.FieldByName("PLU").SetAsInteger(9);
    ds.Post();
    EXPECT_FALSE(ds.FieldByName("ID").IsNull());
    // A byte column takes 0 to 255 (hand range of a byte).
    ds.Edit();
    EXPECT_THROW(ds.FieldByName("MARK").SetAsInteger(256), EDatabaseError);
    ds.FieldByName("MARK").SetAsInteger(255);
    ds.Post();
}

TEST(LocalSchemaRules, SharedConnectionTakesItsProviderWhenTheStringNamesNone)
{
    TemplateFile db;
    Tdm_Main module;
    module.adc_Main.SetConnectionString("Data Source=" + db.File);
    TXADODataSet ds;
    ds.SetConnection(&module.adc_Main);
    ds.SetCommandText("select * from BAS_PORT_ADDR");
    ASSERT_NO_THROW(ds.Open());
    EXPECT_TRUE(ds.IsEmpty());
    ds.Close();
    // The Jet provider opens only a file that exists: it never makes one.
    module.adc_Main.SetConnectionString("Data Source=" + db.File + ".missing");
    EXPECT_ANY_THROW(ds.Open());
    EXPECT_FALSE(std::filesystem::exists(db.File + ".missing"));
    // A string that names its own provider keeps it.
    module.adc_Main.SetConnectionString("Provider=SQLite;Data Source=" + (db.Folder / "other.db").string());
    EXPECT_EQ(module.adc_Main.Engine(), TDbEngine::Sqlite);
    module.adc_Main.Execute("create table X (A INTEGER)");
    EXPECT_TRUE(std::filesystem::exists(db.Folder / "other.db"));
}

TEST(LocalSchemaRules, MasterFieldsAloneMakeADetailThatRefusesAFilterText)
{
    auto ds = MakeCommodityDataSet({CommodityRow(1, 1), CommodityRow(2, 2)});
    ds->SetMasterFields("DPTID"); // no master linked yet
    try {
        ds->SetFilterText("PLU = 1");
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "不能在有“主－从”关系的明细表上执行此操作。");
    }
    EXPECT_EQ(ds->Filter(), "");
    EXPECT_EQ(ds->FilterState(), 0);
    EXPECT_NO_THROW(ds->SetFilterText(""));
    ds->SetMasterFields("");
    EXPECT_NO_THROW(ds->SetFilterText("PLU = 1"));
    EXPECT_EQ(ds->FilterState(), 1);
    EXPECT_EQ(ds->RecordCount(), 1);
}
