// The commodity text import over a real commodity table: delimited and
// fixed-width lines, every column kind, prices in hundredths, ingredients
// and special texts, bad lines, the nature and the defaults, and Chinese
// text whose trail bytes look like separators or markers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/commodity_import.h"
#include "core/config.h"
#include "core/import_line_cutter.h"
#include "core/local_database_template.h"
#include "core/resource_routines.h"
#include "core/xado_dataset.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/streams.h"

namespace {

// A fresh commodity table from the program's template, opened in the dataset.
struct CommodityTable {
    std::filesystem::path Folder = std::filesystem::temp_directory_path() /
                                   ("scalemgr-import-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    TADOConnection Connection;
    TXADODataSet Data;

    CommodityTable()
    {
        std::filesystem::create_directories(Folder);
        InitLocalDatabaseTemplate();
        std::string file = (Folder / "maindata.mdb").string();
        {
            TFileStream out(file, TFileMode::fmCreate);
            CopyResourceToStream("maindata", out);
        }
        Connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file);
        Data.SetConnection(&Connection);
        Data.SetCommandText("select * from BAS_PLU_MAIN");
        Data.Open();
    }
    ~CommodityTable()
    {
        Data.Close();
        Connection.Close();
        std::filesystem::remove_all(Folder);
    }

    // The row of plu as the database holds it now (the dataset re-read).
    TField& Stored(std::int64_t plu, const char* column)
    {
        Data.Requery();
        EXPECT_TRUE(Data.Locate("PLU", TFieldValue::Integer(plu))) << plu;
        return Data.FieldByName(column);
    }
};

struct Import {
    TQuendraConfig Config;
    TImportResult Result;
    std::vector<int> FailedLines;
    std::vector<int> Progress;

    Import()
    {
        TImportSetting& s = *Config.ImportSetting();
        s.PLU()->SetSequence(0);
        s.PLUNAME()->SetSequence(1);
        s.PRICE()->SetSequence(2);
    }
    TImportSetting& Setting() { return *Config.ImportSetting(); }
    void Run(TDataSet& data, const std::string& utf8Text)
    {
        TCommodityImport import(Config);
        import.OnLineError = [this](int line, const std::string&) { FailedLines.push_back(line);
    };
    import.OnProgress = [this](int percent) { Progress.push_back(percent);
};
Result = import.ImportText(data, Utf8ToGbk(utf8Text));
} // namespace
}
;

void Item(TImportItem* item, int sequence, int start = 0, int width = 0)
{
    item->SetEnabled(true);
    item->SetSequence(sequence);
    item->SetStart(start);
    item->SetWidth(width);
}

} // namespace

TEST(CommodityImport, DelimitedLinesGiveNamePriceAndTexts)
{
    struct Case {
        const char* Why;
        std::function<void(TImportSetting&)> Setup;
        const char* Line;
        const char* Name;
        const char* Price;
    } cases[] = {
        {"comma separated", [](TImportSetting&) {}, "1001,苹果,5.50", "苹果", "5.5"},
        {"price in hundredths", [](TImportSetting& s) { s.SetPriceM100(true); }, "1001,苹果,550", "苹果", "5.5"},
        {"hundredths round ties to even (down)", [](TImportSetting& s) { s.SetPriceM100(true); }, "1001,a,0.005", "a",
         "0"},
        {"hundredths round ties to even (up)", [](TImportSetting& s) { s.SetPriceM100(true); }, "1001,a,0.015", "a",
         "0.0002"},
        {"full-width comma with another separator", [](TImportSetting& s) { s.SetSplitterIndex(9); }, "1001，苹果|5.50",
         "苹果", "5.5"},
        {"trail byte 0x7C of 東 is no '|'", [](TImportSetting& s) { s.SetSplitterIndex(9); }, "1001|東東|3", "東東",
         "3"},
        {"trail byte 0x40 of 園 is no '@'", [](TImportSetting& s) { s.SetSplitterIndex(1); }, "1001@園@3", "園", "3"},
        {"trail byte 0x5C of 淺 is no '\\'", [](TImportSetting& s) { s.SetSplitterIndex(11); }, "1001\\淺\\3", "淺",
         "3"},
        {"tab", [](TImportSetting& s) { s.SetSplitterIndex(13); }, "1001\t苹果\t5.50\t", "苹果", "5.5"},
        {"blanks around fields", [](TImportSetting&) {}, " 1001 , 苹果 ,5.50\r", "苹果", "5.5"},
    };
    for (const Case& c : cases) {
        CommodityTable table;
        Import import;
        c.Setup(import.Setting());
        import.Run(table.Data, c.Line);
        EXPECT_EQ(import.Result.Imported, 1) << c.Why << ": " << import.Result.ErrorText;
        EXPECT_EQ(table.Stored(1001, "PLUNAME").AsString(), c.Name) << c.Why;
        EXPECT_EQ(table.Stored(1001, "SLPRC").AsCurrency().ToString(), c.Price) << c.Why;
    }
}

TEST(CommodityImport, EveryColumnKindTakesItsField)
{
    CommodityTable table;
    Import import;
    TImportSetting& s = import.Setting();
    for (int i = 0; i < s.Count(); ++i)
        Item(s.GetItem(i), i);
    s.SetPriceM100(true);
    s.SetIngreSplitter("/");
    // Fields in item order: BM PLU PLUNAME PRICE CSPRC OpenPrice ItemNo BCDFlag WGHFlag LFmt BCD BCDFormat
    // BCDKind SDay STIM VldDay PackDay PackTim PWGH PLTable Spec QTY TraceCode and six switches.
    import.Run(table.Data, "7,1001,苹果,550,2.5,1,A1,21,1,5,123,3,2,10,20,30,4,50,15,糖/水,冷藏;勿压,6,9,"
                           "1,0,1,x,1,1");
    ASSERT_EQ(import.Result.Failed, 0) << import.Result.ErrorText;
    struct Expect {
        const char* Column;
        const char* Text;
    } expected[] = {
        {"DPTID", "7"},
        {"PLUNAME", "苹果"},
        {"SLPRC", "5.5"},
        {"CSPRC", "2.5"},
        {"IS_OPENPRC", "True"},
        {"PLUNO", "A1"},
        {"F1F2", "21"},
        {"MARK", "1"},
        {"LFMT", "5"},
        {"BCD", "123"},
        {"BCDFMT", "3"},
        {"BCDTYP", "2"},
        {"SDAY", "10"},
        {"STIM", "20"},
        {"VDAY", "30"},
        {"PDAY", "4"},
        {"PTIM", "50"},
        {"TARE", "15"},
        {"INGRE", "糖\r\n水"},
        {"DSC", "冷藏\r\n勿压"},
        {"PACK", "6"},
        {"TRACE", "9"},
        {"IS_PRINT_SDAT", "True"},
        {"IS_PRINT_STIM", "False"},
        {"IS_PRINT_PDAT", "True"},
        {"IS_PRINT_PTIM", "False"},
        {"IS_PRINT_VDAT", "True"},
        {"IS_PRINT_TRACE", "True"},
    };
    for (const Expect& e : expected)
        EXPECT_EQ(table.Stored(1001, e.Column).AsString(), e.Text) << e.Column;
}

TEST(CommodityImport, FixedWidthFieldsKeepTheirPlaces)
{
    struct Case {
        const char* Why;
        const char* Line;
        const char* Department;
        const char* Price;
        const char* Name;
        const char* Ingredients;
        const char* Special;
    } cases[] = {
        {"all fields", "071001  5.50    苹果@糖;水@冷藏", "7", "5.5", "苹果", "糖\r\n水", "冷藏"},
        {"empty leading field", "  1001  5.50    苹果@糖@冷藏", "", "5.5", "苹果", "糖", "冷藏"},
        {"empty price before the name", "071001          苹果@糖@冷藏", "7", "", "苹果", "糖", "冷藏"},
        {"園's trail byte is no marker", "071001  5.50    園園@糖@冷藏", "7", "5.5", "園園", "糖", "冷藏"},
        {"name only", "071001  5.50    苹果", "7", "5.5", "苹果", "", ""},
    };
    for (const Case& c : cases) {
        CommodityTable table;
        Import import;
        TImportSetting& s = import.Setting();
        s.SetSourceIsWidthed(true);
        Item(s.BM(), 0, 0, 2);
        Item(s.PLU(), 1, 2, 4);
        Item(s.PRICE(), 2, 6, 8);
        Item(s.PLUNAME(), 3, 16);
        Item(s.PLTable(), 4);
        Item(s.Spec(), 5);
        import.Run(table.Data, c.Line);
        ASSERT_EQ(import.Result.Imported, 1) << c.Why << ": " << import.Result.ErrorText;
        EXPECT_EQ(table.Stored(1001, "DPTID").AsString(), c.Department) << c.Why;
        EXPECT_EQ(table.Stored(1001, "SLPRC").AsString(), c.Price) << c.Why;
        EXPECT_EQ(table.Stored(1001, "PLUNAME").AsString(), c.Name) << c.Why;
        EXPECT_EQ(table.Stored(1001, "INGRE").AsString(), c.Ingredients) << c.Why;
        EXPECT_EQ(table.Stored(1001, "DSC").AsString(), c.Special) << c.Why;
    }
}

TEST(CommodityImport, FixedWidthCutsNeverSplitACharacter)
{
    TImportSetting s(nullptr);
    s.SetSourceIsWidthed(true);
    s.PLUNAME()->SetStart(-1);
    Item(s.ItemNo(), 0, 0, 3); // 3 bytes reach into the second character
    Item(s.BCD(), 1, 3, 4);    // starts on a trail byte
    Item(s.LFmt(), 2, 8, 4);   // beyond the line
    std::vector<std::string> fields = CutFixedWidthLine(Utf8ToGbk("中文字"), s);
    ASSERT_EQ(fields.size(), 101u);
    EXPECT_EQ(GbkToUtf8(fields[0]), "中");
    EXPECT_EQ(GbkToUtf8(fields[1]), "字");
    EXPECT_EQ(fields[2], "");
}

TEST(CommodityImport, BadLinesAreLoggedCountedAndSkipped)
{
    CommodityTable table;
    Import import;
    Item(import.Setting().ItemNo(), 3); // PLUNO holds 10 characters
    import.Run(table.Data, "abc,坏,1\n\n1002,梨,notaprice\r\n   \n1003,桃,2\n1004,梨,1,ABCDEFGHIJKLMN\n1005");
    EXPECT_EQ(import.Result.Imported, 2);
    EXPECT_EQ(import.Result.Failed, 3);
    EXPECT_EQ(import.FailedLines, (std::vector<int>{1, 3, 6}));
    EXPECT_FALSE(import.Result.ErrorText.empty());
    EXPECT_EQ(import.Progress.back(), 100);
    EXPECT_EQ(table.Stored(1003, "PLUNAME").AsString(), "桃");
    table.Data.Requery();
    EXPECT_EQ(table.Data.RecordCount(), 2); // 1003 and 1005 (a line without name or price)
    EXPECT_FALSE(table.Data.Locate("PLU", TFieldValue::Integer(1002)));
    EXPECT_FALSE(table.Data.Locate("PLU", TFieldValue::Integer(1004)));
}

TEST(CommodityImport, SequenceOutsideTheFieldsFailsTheLine)
{
    CommodityTable table;
    Import import;
    import.Setting().SetSourceIsWidthed(true);
    Item(import.Setting().PLU(), 101, 0, 4);
    import.Run(table.Data, "1001");
    EXPECT_EQ(import.Result.Failed, 1);
    EXPECT_EQ(import.Result.Imported, 0);
}

TEST(CommodityImport, OverwritesByPluAndKeepsWhatTheLineDoesNotGive)
{
    CommodityTable table;
    Import first;
    Item(first.Setting().WGHFlag(), 3);
    Item(first.Setting().LFmt(), 4);
    first.Run(table.Data, "1001,苹果,5.50,1,9\n1002,梨,3,0,9");
    ASSERT_EQ(first.Result.Failed, 0) << first.Result.ErrorText;
    EXPECT_EQ(table.Stored(1001, "MARK").AsInteger(), 1);

    table.Data.Requery();
    Import second; // no nature, no label format, price in hundredths
    second.Setting().SetPriceM100(true);
    second.Run(table.Data, "1001,红苹果,600\n1002,梨\n1003,桃,100,1\n1002,坏梨,bad");
    ASSERT_EQ(second.Result.Failed, 1);
    EXPECT_EQ(table.Stored(1001, "PLUNAME").AsString(), "红苹果");
    EXPECT_EQ(table.Stored(1001, "SLPRC").AsString(), "6");
    EXPECT_EQ(table.Stored(1001, "MARK").AsInteger(), 1) << "nature not in the line";
    EXPECT_EQ(table.Stored(1001, "LFMT").AsInteger(), 9);
    EXPECT_EQ(table.Stored(1002, "SLPRC").AsString(), "3") << "price not in the line";
    EXPECT_EQ(table.Stored(1002, "PLUNAME").AsString(), "梨") << "a failed line keeps the stored row";
    table.Data.Requery();
    EXPECT_EQ(table.Data.RecordCount(), 3);
}

TEST(CommodityImport, NewRowsTakeTheConfiguredDefaults)
{
    struct Case {
        int WeightFlag;
        int BarcodeType;
        int BarcodeType2;
        const char* Line;
        int Mark;
        int Bcdtyp;
    } cases[] = {
        {0, 0, 0, "1001,a,1", 0, 0},   {0, 3, 0, "1001,a,1", 0, 1},   {0, 0, 5, "1001,a,1,0", 0, 0},
        {0, 0, 5, "1001,a,1,1", 1, 2}, {0, 0, 0, "1001,a,1,2", 1, 0}, {1, 3, 0, "1001,a,1,1", 0, 1},
        {1, 0, 0, "1001,a,1", 1, 0},
    };
    for (const Case& c : cases) {
        CommodityTable table;
        Import import;
        Item(import.Setting().WGHFlag(), 3);
        import.Config.SetWeightFlag(static_cast<std::uint8_t>(c.WeightFlag));
        import.Config.SetBCDTYP(static_cast<std::uint8_t>(c.BarcodeType));
        import.Config.SetBCDTYP2(static_cast<std::uint8_t>(c.BarcodeType2));
        import.Config.SetQty(4);
        import.Run(table.Data, c.Line);
        ASSERT_EQ(import.Result.Failed, 0) << import.Result.ErrorText;
        EXPECT_EQ(table.Stored(1001, "MARK").AsInteger(), c.Mark) << c.Line << " flag " << c.WeightFlag;
        EXPECT_EQ(table.Stored(1001, "BCDTYP").AsInteger(), c.Bcdtyp) << c.Line << " flag " << c.WeightFlag;
        EXPECT_EQ(table.Stored(1001, "F1F2").AsString(), "24");
        EXPECT_EQ(table.Stored(1001, "PACK").AsInteger(), 4);
        EXPECT_EQ(table.Stored(1001, "LFMT").AsInteger(), 17);
        EXPECT_TRUE(table.Stored(1001, "IS_PRINT_PDAT").AsBoolean());
        EXPECT_EQ(table.Stored(1001, "BCDFMT").AsInteger(), static_cast<int>(import.Config.BCDFormat()));
    }
}
