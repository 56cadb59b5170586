#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/config.h"
#include "platform/rtl/currency.h"
#include "platform/rtl/streams.h"
#include "tests/core/config_test_support.h"
#include "tests/support/test_bytes.h"

namespace {

// The bytes that follow a property path (length byte + name) in the stream,
// or nothing when the stream does not name it.
std::string ValueAfter(const std::string& stream, std::string_view path, std::size_t count)
{
    const std::string entry = Path(path);
    const std::size_t at = stream.find(entry);
    if (at == std::string::npos)
        return {};
    return stream.substr(at + entry.size(), count);
}

} // namespace

TEST(ConfigStreamRules, SettingsAwayFromTheirDefaultsTakeTheirTags)
{
    // Expected bytes worked out by hand from the value tags: 2/3/4 the
    // smallest signed integer that holds the value, 5 an 80-bit extended,
    // 6 a short string, 7 an identifier, 8/9 false/true, 12 a long string,
    // 1 a list, 16 a currency times 10000.
    struct Case {
        const char* path;
        std::function<void(TQuendraConfig&)> set;
        std::string expected;
    } const cases[] = {
        {"WeightFlag", [](TQuendraConfig& c) { c.SetWeightFlag(200); }, Bytes({3, 0xC8, 0x00})}, // a byte above 127
        {"Qty", [](TQuendraConfig& c) { c.SetQty(127); }, Bytes({2, 0x7F})},
        {"LabelFmt", [](TQuendraConfig& c) { c.SetLabelFmt(0); }, Bytes({2, 0x00})},
        {"F1", [](TQuendraConfig& c) { c.SetF1('9'); }, Bytes({6, 1, '9'})},
        {"BCDFormat", [](TQuendraConfig& c) { c.SetBCDFormat(TBCDFormat::bfNone); },
         Bytes({7, 6, 'b', 'f', 'N', 'o', 'n', 'e'})},
        {"PluNameFont", [](TQuendraConfig& c) { c.SetPluNameFont(TFontSize::fsG03); },
         Bytes({7, 5, 'f', 's', 'G', '0', '3'})},
        {"IsPrintPDate", [](TQuendraConfig& c) { c.SetIsPrintPDate(false); }, Bytes({8})},
        {"AutoPluDown", [](TQuendraConfig& c) { c.SetAutoPluDown(true); }, Bytes({9})},
        {"ImportFileAge", [](TQuendraConfig& c) { c.SetImportFileAge(0x5A3B1C2D); },
         Bytes({4, 0x2D, 0x1C, 0x3B, 0x5A})},
        {"TLDPluDownInterval", [](TQuendraConfig& c) { c.SetTLDPluDownInterval(300); }, Bytes({3, 0x2C, 0x01})},
        {"ErrTimeOut", [](TQuendraConfig& c) { c.SetErrTimeOut(-1); }, Bytes({2, 0xFF})},
        {"PluDownErrCount", [](TQuendraConfig& c) { c.SetPluDownErrCount(-129); }, Bytes({3, 0x7F, 0xFF})},
        {"CurRVer", [](TQuendraConfig& c) { c.SetCurRVer(60000); }, Bytes({4, 0x60, 0xEA, 0x00, 0x00})},
        // 1.5: exponent 0x3FFF, mantissa 0xC000000000000000.
        {"MinRVer", [](TQuendraConfig& c) { c.SetMinRVer(1.5); }, Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})},
        // -2: sign and exponent 0xC000, mantissa 0x8000000000000000.
        {"MaxRVer", [](TQuendraConfig& c) { c.SetMaxRVer(-2); }, Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
        {"LocalIPBase", [](TQuendraConfig& c) { c.SetLocalIPBase("127.0.0."); },
         Bytes({6, 8, '1', '2', '7', '.', '0', '.', '0', '.'})},
        {"TLDFileName", [](TQuendraConfig& c) { c.SetTLDFileName(std::string(256, 'a')); },
         Bytes({12, 0x00, 0x01, 0x00, 0x00, 'a', 'a'})},
        {"ShopNameConfig.ShopName01.CharSize",
         [](TQuendraConfig& c) { c.ShopNameConfig()->GetItem(1)->SetCharSize(TFontSize::fsG07); },
         Bytes({7, 5, 'f', 's', 'G', '0', '7'})},
        // "单价" in GBK is B5 A5 BC DB.
        {"InVisibleColumns.Strings", [](TQuendraConfig& c) { c.InVisibleColumns()->Add("单价"); },
         Bytes({1, 6, 4, 0xB5, 0xA5, 0xBC, 0xDB, 0})},
        {"ImportSetting.BM.Sequence", [](TQuendraConfig& c) { c.ImportSetting()->BM()->SetSequence(0); },
         Bytes({2, 0})},
        {"ImportSetting.BM.Enabled", [](TQuendraConfig& c) { c.ImportSetting()->BM()->SetEnabled(true); }, Bytes({9})},
        {"ImportSetting.EnableTraceCode.Width",
         [](TQuendraConfig& c) { c.ImportSetting()->EnableTraceCode()->SetWidth(1000); }, Bytes({3, 0xE8, 0x03})},
        {"ImportSetting.PriceM100", [](TQuendraConfig& c) { c.ImportSetting()->SetPriceM100(true); }, Bytes({9})},
        // A key's price 4.35 is 43500 = 0xA9EC ten-thousandths.
        {"Price",
         [](TQuendraConfig& c) {
             TScalePresetItem* scale = c.ScalePresets()->Add();
             scale->SetScaleID(3);
             scale->PresetKeys()->Layer2()->Add()->SetPrice(Currency::FromString("4.35"));
         },
         Bytes({16, 0xEC, 0xA9, 0, 0, 0, 0, 0, 0})},
        {"ScaleID", [](TQuendraConfig& c) { c.ScalePresets()->Add()->SetScaleID(254); }, Bytes({3, 0xFE, 0x00})},
    };
    for (const Case& row : cases) {
        TQuendraConfig fresh;
        EXPECT_EQ(ValueAfter(StreamOf(fresh), row.path, 1), "") << row.path << " is at its default in a new object";
        TQuendraConfig c;
        row.set(c);
        EXPECT_EQ(ValueAfter(StreamOf(c), row.path, row.expected.size()), row.expected) << row.path;
    }
}

TEST(ConfigStreamRules, AKeyWritesItsNumberAlwaysAndItsNameAndPriceWhenSet)
{
    // An empty key: Plu 0 is written (no declared default), Name and Price are not.
    TQuendraConfig c;
    TScalePresetItem* scale = c.ScalePresets()->Add();
    scale->SetScaleID(1);
    scale->PresetKeys()->SetKeyCount(1);
    const std::string s = StreamOf(c);
    // ScalePresets: collection, one item: ScaleID 1, PresetKeys.Layer1 with one key (Plu 0), then
    // the two other pages with one key each.
    const std::string item = Bytes({14, 1, 7}) + "ScaleID" + Bytes({2, 1, 17}) + "PresetKeys.Layer1" +
                             Bytes({14, 1, 3}) + "Plu" + Bytes({2, 0, 0, 0, 17}) + "PresetKeys.Layer2" +
                             Bytes({14, 1, 3}) + "Plu" + Bytes({2, 0, 0, 0, 17}) + "PresetKeys.Layer3" +
                             Bytes({14, 1, 3}) + "Plu" + Bytes({2, 0, 0, 0, 0, 0});
    EXPECT_EQ(ValueAfter(s, "ScalePresets", item.size()), item);
}

TEST(ConfigStreamRules, LoadingFromAStreamReadsOnlyWhatStandsFromItsPosition)
{
    TQuendraConfig source;
    source.SetCurRVer(61000);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("config_stream_rules_" + std::to_string(getpid()) + ".dat");
    source.SaveToFile(path.string(), true);

    {
        // A file stream already at its end holds nothing more to read: the
        // load fails and takes nothing from the bytes before the position.
        TFileStream file(path.string(), TFileMode::fmOpenRead);
        file.Seek(0, TSeekOrigin::soEnd);
        TQuendraConfig target;
        EXPECT_THROW(target.LoadFromStream(file, true), Exception);
        EXPECT_EQ(target.CurRVer(), 50000);
    }
    {
        TFileStream file(path.string(), TFileMode::fmOpenRead);
        TQuendraConfig target;
        target.LoadFromStream(file, true);
        EXPECT_EQ(target.CurRVer(), 61000);
    }
    std::filesystem::remove(path);
}
