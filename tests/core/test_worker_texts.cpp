// Text, shop-name and preset-key records, their readers, and the workers
// that send them. Scales 127.0.0.50-52, 56.
#include <gtest/gtest.h>

#include "core/config_presets.h"
#include "core/config_texts.h"
#include "core/keys_thread.h"
#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "core/text_records.h"
#include "core/text_threads.h"
#include "tests/core/worker_test_support.h"
#include "tests/support/simulated_scale.h"
#include "tests/support/test_bytes.h"

namespace {

using Entries = std::vector<std::string>;
TEST(TextRecordTest, BuiltByteForByte)
{
    // Each row: the slot, its font and lines, and the record by hand: u32
    // number (index + 1), u16 total length, 0xFF, then font byte + GBK bytes
    // per line.
    struct Row {
        const char* why;
        int index;
        std::uint8_t font;
        std::vector<std::string> lines;
        std::string expected;
    } rows[] = {
        {"shop name 0 default: ABC, font 3", 0, 3, {"ABC"}, Bytes({1, 0, 0, 0, 11, 0, 0xFF, 3, 'A', 'B', 'C'})},
        {"two lines, font 3", 5, 3, {"AB", "C"}, Bytes({6, 0, 0, 0, 12, 0, 0xFF, 3, 'A', 'B', 3, 'C'})},
        {"包装日期 in GBK B0FC D7B0 C8D5 C6DA, font 4",
         31,
         4,
         {"包装日期"},
         Bytes({32, 0, 0, 0, 16, 0, 0xFF, 4, 0xB0, 0xFC, 0xD7, 0xB0, 0xC8, 0xD5, 0xC6, 0xDA})},
        {"a semicolon breaks the line", 1, 2, {"X;Y"}, Bytes({2, 0, 0, 0, 11, 0, 0xFF, 2, 'X', 2, 'Y'})},
        {"an empty line between two stays", 2, 3, {"A", "", "B"}, Bytes({3, 0, 0, 0, 12, 0, 0xFF, 3, 'A', 3, 3, 'B'})},
    };
    for (const Row& row : rows) {
        TTextRecordItem item{row.index, row.font, row.lines};
        TMemoryStream stream;
        stream.WriteBytes("old content longer than any record of this table");
        ASSERT_TRUE(BuildTextRecord(item, stream)) << row.why;
        EXPECT_EQ(Hex(stream.Bytes()), Hex(row.expected)) << row.why;
    }
}

TEST(TextRecordTest, BlankTextGivesNoRecord)
{
    // Lines that are empty once blanks and line breaks are trimmed.
    const std::vector<std::vector<std::string>> blanks = {{}, {""}, {"  ", ""}, {"\t"}};
    for (const auto& lines : blanks) {
        TTextRecordItem item{0, 3, lines};
        TMemoryStream stream;
        stream.WriteBytes("keep");
        EXPECT_FALSE(BuildTextRecord(item, stream));
        EXPECT_EQ(stream.Bytes(), "keep");
    }
}

TEST(TextRecordTest, ReadBackIntoTheConfiguration)
{
    TTextConfig config;
    config.GetItem(2)->SetCharSize(TFontSize::fsG05);
    TMemoryStream stream;
    // Record 1: two lines, font 3 (the two-line example).
    stream.WriteBytes(Bytes({1, 0, 0, 0, 12, 0, 0xFF, 3, 'A', 'B', 3, 'C'}));
    // Record 3: a text area of one byte: no font byte, CharSize stays.
    stream.WriteBytes(Bytes({3, 0, 0, 0, 7, 0, 'Z'}));
    // Record 33 and record 0 lie outside the 32 slots: skipped.
    stream.WriteBytes(Bytes({33, 0, 0, 0, 9, 0, 0xFF, 1, 'Q'}));
    stream.WriteBytes(Bytes({0, 0, 0, 0, 9, 0, 0xFF, 1, 'Q'}));
    // Record 32: GBK text, font 6.
    stream.WriteBytes(Bytes({32, 0, 0, 0, 12, 0, 0xFF, 6, 0xB0, 0xFC, 0xD7, 0xB0}));
    stream.SetPosition(0);
    ReadTextRecords(config, stream);

    EXPECT_EQ(config.GetItem(0)->Context()->Items(), (std::vector<std::string>{"AB", "C"}));
    EXPECT_EQ(config.GetItem(0)->CharSize(), TFontSize::fsG03);
    EXPECT_EQ(config.GetItem(2)->Context()->Items(), (std::vector<std::string>{"Z"}));
    EXPECT_EQ(config.GetItem(2)->CharSize(), TFontSize::fsG05);
    EXPECT_EQ(config.GetItem(31)->Context()->Items(), (std::vector<std::string>{"包装"}));
    EXPECT_EQ(config.GetItem(31)->CharSize(), TFontSize::fsG06);
    EXPECT_EQ(config.GetItem(1)->Context()->Items(), (std::vector<std::string>{"保质日期"})); // untouched default
}

TEST(TextRecordTest, RoundTripThroughBuilder)
{
    TShopNameConfig source;
    source.GetItem(7)->Context()->SetText("超市\r\n第二行");
    source.GetItem(7)->SetCharSize(TFontSize::fsG02);
    TMemoryStream record;
    ASSERT_TRUE(BuildTextRecord(*source.GetItem(7), record));
    TShopNameConfig target;
    record.SetPosition(0);
    ReadTextRecords(target, record);
    EXPECT_EQ(target.GetItem(7)->Context()->Items(), (std::vector<std::string>{"超市", "第二行"}));
    EXPECT_EQ(target.GetItem(7)->CharSize(), TFontSize::fsG02);
}

TEST(TextRecordTest, BrokenRecordLengthRaisesInsteadOfLooping)
{
    TTextConfig texts;
    TMemoryStream textStream(Bytes({1, 0, 0, 0, 3, 0, 0xFF}));
    EXPECT_THROW(ReadTextRecords(texts, textStream), EReadError);
    TScalePresetItems presets;
    TScalePresetItem* preset = presets.Add();
    preset->PresetKeys()->SetKeyCount(2);
    TMemoryStream keyStream(Bytes({2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_THROW(ReadPresetKeyRecords(keyStream, *preset), EReadError);
}

TEST(PresetKeyRecordTest, PageOf56KeysByteForByte)
{
    std::vector<std::uint32_t> keys;
    for (std::uint32_t k = 1; k <= 56; ++k)
        keys.push_back(k * 1000 + k);
    const std::string record = BuildPresetKeyRecord(3, keys);
    ASSERT_EQ(record.size(), 518u);
    // u32 page 3, u16 518 (0x0206), u32 0, 56 × u32, then 284 bytes 0xFF.
    std::string expected = Bytes({3, 0, 0, 0, 0x06, 0x02, 0, 0, 0, 0});
    for (std::uint32_t k : keys)
        expected += Bytes({static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k >> 8),
                           static_cast<std::uint8_t>(k >> 16), static_cast<std::uint8_t>(k >> 24)});
    expected += std::string(284, '\xFF');
    EXPECT_EQ(Hex(record), Hex(expected));
}

TEST(PresetKeyRecordTest, KeyValuesAndLimits)
{
    TKeyItems page;
    page.SetCount(3);
    page.GetItem(0)->SetPlu(1234567); // sent as 234567
    page.GetItem(1)->SetPlu(999999);
    page.GetItem(2)->SetPlu(1000000); // sent as 0
    EXPECT_EQ(PresetKeyValues(page), (std::vector<std::uint32_t>{234567, 999999, 0}));
    EXPECT_EQ(BuildPresetKeyRecord(2, std::vector<std::uint32_t>(127, 1)).size(), 518u); // 10 + 4 × 127 = 518
    EXPECT_THROW(BuildPresetKeyRecord(2, std::vector<std::uint32_t>(128, 1)), Exception);
}

TEST(PresetKeyRecordTest, ReadBackKeepsKeyCount)
{
    TScalePresetItems presets;
    TScalePresetItem* preset = presets.Add();
    preset->PresetKeys()->SetKeyCount(3);
    TMemoryStream stream;
    stream.WriteBytes(BuildPresetKeyRecord(2, {11, 12, 13}));
    stream.WriteBytes(BuildPresetKeyRecord(5, {99, 99, 99})); // not a page: skipped
    stream.WriteBytes(BuildPresetKeyRecord(4, {31, 32, 33, 34}));
    // A short page record: only the keys inside it are read.
    stream.WriteBytes(Bytes({3, 0, 0, 0, 14, 0, 0, 0, 0, 0, 21, 0, 0, 0}));
    stream.SetPosition(0);
    ReadPresetKeyRecords(stream, *preset);
    auto plus = [](const TKeyItems* keys) {
        std::vector<int> values;
        for (int i = 0; i < keys->Count(); ++i)
            values.push_back(keys->GetItem(i)->Plu());
        return values;
    };
    EXPECT_EQ(plus(preset->PresetKeys()->Layer1()), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(plus(preset->PresetKeys()->Layer2()), (std::vector<int>{21, 0, 0}));
    EXPECT_EQ(plus(preset->PresetKeys()->Layer3()), (std::vector<int>{31, 32, 33}));
}

TEST(TextWorkerTest, ClearsThenSendsNonBlankSlotsWithProgressIn32Steps)
{
    ConfigScope config;
    SimulatedScale scale(50);
    scale.Sim().PutRecord(ScaleFileShopName, MakeRecord(9, "old"));
    TShopNameConfig* shops = config->ShopNameConfig();
    shops->GetItem(5)->Context()->SetText("X;Y");
    shops->GetItem(6)->Context()->SetText("   "); // blank: not sent
    WorkerLog log;
    TDownloadThread* worker = CreateDownloadThread<TDownloadShopNameThread>(scale.Host(), scale.Port(), nullptr, shops);
    EXPECT_EQ(worker->GetCaption(), LanguageTexts.DownloadShopNameThreadCaption);
    // A change after creation does not reach this worker.
    shops->GetItem(9)->Context()->SetText("late");
    log.Wire(worker);
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());

    Entries expected{"start", "connected"};
    for (int i = 0; i < 32; ++i)
        expected.push_back(Format("progress %d", (i + 1) * 100 / 32)); // 3, 6, 9, ... 100
    expected.insert(expected.end(), {"finished", "terminate"});
    EXPECT_EQ(log.Entries(), expected) << JoinEntries(log.Entries());

    const auto requests = scale.Sim().RequestLog();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].command, ScaleCmdClearFile);
    EXPECT_EQ(requests[0].file, ScaleFileShopName);
    EXPECT_EQ(Hex(requests[1].record), Hex(Bytes({1, 0, 0, 0, 11, 0, 0xFF, 3, 'A', 'B', 'C'})));
    EXPECT_EQ(Hex(requests[2].record), Hex(Bytes({6, 0, 0, 0, 11, 0, 0xFF, 3, 'X', 3, 'Y'})));
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFileShopName), 2u); // the old record 9 is gone
}

TEST(TextWorkerTest, LabelTextsGoToFile38AndRetryStartsOver)
{
    ConfigScope config;
    config->SetPluDownErrCount(2);
    SimulatedScale scale(51);
    ScaleFaults faults;
    faults.refuseWriteNumber = 3; // the third record of the first attempt
    scale.Sim().SetFaults(faults);
    WorkerLog log;
    TDownloadThread* worker =
        CreateDownloadThread<TDownloadTextFileThread>(scale.Host(), scale.Port(), nullptr, config->TextConfig());
    EXPECT_EQ(worker->GetCaption(), LanguageTexts.DownloadTextFileThreadCaption);
    log.Wire(worker);
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    EXPECT_EQ(log.Count("start"), 2);
    EXPECT_EQ(log.Count("finished"), 1);
    // Attempt 1: clear, 2 records, refused third; attempt 2: clear, the six defaults.
    const auto requests = scale.Sim().RequestLog();
    ASSERT_EQ(requests.size(), 11u);
    EXPECT_EQ(requests[0].command, ScaleCmdClearFile);
    EXPECT_EQ(requests[4].command, ScaleCmdClearFile);
    EXPECT_EQ(requests[4].file, ScaleFileText);
    // The first default: "包装日期", font 3.
    EXPECT_EQ(Hex(requests[5].record),
              Hex(Bytes({1, 0, 0, 0, 16, 0, 0xFF, 3, 0xB0, 0xFC, 0xD7, 0xB0, 0xC8, 0xD5, 0xC6, 0xDA})));
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFileText), 6u);
}

TEST(KeysWorkerTest, ThreePagesWithProgress33_66_100)
{
    ConfigScope config;
    SimulatedScale scale(52);
    TScalePresetItems* presets = config->ScalePresets();
    TScalePresetItem* other = presets->Add();
    other->SetScaleID(7);
    other->PresetKeys()->SetKeyCount(56);
    TScalePresetItem* mine = presets->Add();
    mine->SetScaleID(52);
    mine->PresetKeys()->SetKeyCount(56);
    mine->PresetKeys()->Layer1()->GetItem(0)->SetPlu(1234567);
    mine->PresetKeys()->Layer2()->GetItem(55)->SetPlu(42);
    mine->PresetKeys()->Layer3()->GetItem(1)->SetPlu(7);
    TScalePresetItem* duplicate = presets->Add(); // a later item of the same scale is not used
    duplicate->SetScaleID(52);
    duplicate->PresetKeys()->SetKeyCount(1);
    WorkerLog log;
    TDownloadThread* worker = CreateDownloadThread<TDownloadKeysThread>(scale.Host(), scale.Port(), nullptr, presets);
    EXPECT_EQ(worker->GetCaption(), LanguageTexts.DownloadKeysThreadCaption);
    log.Wire(worker);
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    EXPECT_EQ(log.Entries(),
              (Entries{"start", "connected", "progress 33", "progress 66", "progress 100", "finished", "terminate"}));
    const auto requests = scale.Sim().RequestLog();
    ASSERT_EQ(requests.size(), 3u); // no clear first
    const std::string head2 = Bytes({2, 0, 0, 0, 0x06, 0x02, 0, 0, 0, 0});
    const std::string head3 = Bytes({3, 0, 0, 0, 0x06, 0x02, 0, 0, 0, 0});
    const std::string head4 = Bytes({4, 0, 0, 0, 0x06, 0x02, 0, 0, 0, 0});
    const std::string zero(4, '\0');
    auto page = [&](const std::string& head, std::size_t at, const std::string& key) {
        std::string keys;
        for (std::size_t i = 0; i < 56; ++i)
            keys += i == at ? key : zero;
        return head + keys + std::string(284, '\xFF');
    };
    EXPECT_EQ(Hex(requests[0].record), Hex(page(head2, 0, Bytes({0x47, 0x94, 0x03, 0x00})))); // 234567
    EXPECT_EQ(Hex(requests[1].record), Hex(page(head3, 55, Bytes({42, 0, 0, 0}))));
    EXPECT_EQ(Hex(requests[2].record), Hex(page(head4, 1, Bytes({7, 0, 0, 0}))));
    for (const auto& r : requests)
        EXPECT_EQ(r.file, ScaleFilePresetKey);
}

TEST(KeysWorkerTest, ScaleWithoutPresetsEndsWithMessageNotSuccess)
{
    ConfigScope config;
    config->SetPluDownErrCount(0); // would retry without limit if it were an attempt
    SimulatedScale scale(56);
    config->ScalePresets()->Add()->SetScaleID(55);
    WorkerLog log;
    TDownloadThread* worker =
        CreateDownloadThread<TDownloadKeysThread>(scale.Host(), scale.Port(), nullptr, config->ScalePresets());
    log.Wire(worker);
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    EXPECT_EQ(log.Entries(), (Entries{"error " + LanguageTexts.NoDefineScaleCaption, "terminate"}));
    EXPECT_EQ(scale.Sim().ConnectionCount(), 0);
}

} // namespace
