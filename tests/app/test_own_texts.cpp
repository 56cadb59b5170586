// The messages the language files do not carry follow the loaded language
// too: English after English is loaded, Chinese again after Chinese.
#include <functional>
#include <string>
#include <vector>

#include "app/tran_database_setup.h"
#include "core/language.h"
#include "core/plu_record.h"
#include "core/text_records.h"
#include "core/tran_record.h"
#include "export/text_export.h"
#include "labels/label_block.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "tests/app/commodity_window_fixture.h"
#include "tests/support/commodity_fixture.h"
#include "tests/support/scripted_prompter.h"

namespace {

class OwnTextsTest : public CommodityWindowTest {
protected:
    void TearDown() override
    {
        LoadLanguage("Chiness");
        CommodityWindowTest::TearDown();
    }
    // What an action raised or, failing that, the message it showed.
    static std::string Raised(const std::function<void()>& Action)
    {
        try {
            Action();
        } catch (const Exception& e) {
            return e.Message();
        }
        return "(nothing raised)";
    }
    static void ReadTran(const std::string& Bytes)
    {
        TMemoryStream in(Bytes);
        TTranRecord record;
        ReadTranRecord(in, record);
    }
};

TEST_F(OwnTextsTest, OurMessagesSpeakTheLoadedLanguage)
{
    const std::string existing = Home() + "old.csv";
    WriteFileAtomic(existing, "old");
    TZ7CVSExport exporter(nullptr);
    exporter.SetFileName(existing);
    auto rows = MakeCommodityDataSet({{7, 1, 50001, "Scale7", "1.00"}});

    const struct {
        const char* Source;
        std::function<std::string()> Message;
        std::string Chinese;
        std::string English;
    } cases[] = {
        {"preset keys over a page",
         [] { return Raised([] { BuildPresetKeyRecord(2, std::vector<std::uint32_t>(128, 1)); }); },
         "预设键太多：每页最多 127 个，此页有 128 个。",
         "Too many preset keys: at most 127 a page, this page has 128."},
        {"a PLU record cut short",
         [] {
             return Raised([] {
                 auto ds = MakeCommodityDataSet({});
                 TMemoryStream in(std::string("\x03\x00", 2));
                 ParsePLURecords(in, *ds, false);
             });
         },
         "PLU 数据第 1 条记录（位置 0）长度 2 不正确，其后的数据无法读取。",
         "PLU data record 1 (at byte 0) has a wrong length 2; the data after it cannot be read."},
        {"a sales record cut off", [] { return Raised([] { ReadTran(std::string("\x02\x00\x07", 3)); }); },
         "销售记录在数据末尾被截断", "Sales record cut off at the end of the data"},
        {"a sales record shorter than its head",
         [] { return Raised([] { ReadTran(std::string("\x02\x00\x07\x00\x03\x00", 6)); }); },
         "销售记录 458754 (HUID 7, DUID 2) 的长度 3 不正确", "Sales record 458754 (HUID 7, DUID 2) has a bad length 3"},
        {"a damaged label block",
         [] {
             return Raised([] {
                 TLabelBlock block;
                 TMemoryStream in(std::string(3, '\0'));
                 block.LoadFromStream(in, true);
             });
         },
         "标签数据已损坏，无法读取。", "The label data is damaged and cannot be read."},
        {"a sales database name with a blank",
         [] { return Raised([] { CheckNewSalesDatabase("sales db", "/data"); }); },
         "数据库名 \"sales db\" 不允许：只能由字母、数字和下划线组成。",
         "The database name \"sales db\" is not allowed: use only letters, digits and underscores."},
        {"an export over an existing file nobody may replace",
         [&] { return Raised([&] { exporter.ExportDataSet(nullptr, rows.get()); }); },
         Format("目标文件 \"%s\" 已经存在.", exporter.TargetFileName()),
         Format("The target file \"%s\" already exists.", exporter.TargetFileName())},
        {"a PLU data file of no selected commodity",
         [this] {
             TScriptedPrompter prompter;
             prompter.AnswerMessage(mrOk);
             FWindow->ActionByName("act_CreatePLUData")->Execute();
             return prompter.Asked().empty() ? std::string("(nothing shown)") : prompter.Asked().back().Text;
         },
         "没有选中任何商品，未生成文件。", "No commodity is selected; no file was made."},
    };
    for (const char* language : {"English", "Chiness"}) {
        LoadLanguage(language);
        const bool english = std::string(language) == "English";
        for (const auto& c : cases)
            EXPECT_EQ(c.Message(), english ? c.English : c.Chinese) << language << ": " << c.Source;
    }
    EXPECT_EQ(ReadFileBytes(existing), "old");
}

} // namespace
