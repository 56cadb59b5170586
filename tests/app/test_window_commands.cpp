// The window's sending commands over simulated scales 171-176: each one
// reaches every chosen scale with the data of the window's configuration
// (or of the label or file handed over), with its progress item and log
// lines; the preset keys go only to scales that have them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/x_progress_group.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "labels/ui/label_format.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/gbk_codec.h"
#include "tests/app/app_fixture.h"
#include "tests/support/simulated_scale.h"

namespace {
constexpr TColor Green = 0x008000, Red = 0x0000FF;

// A scale record as the scale stores it: key, total length, body.
std::string Record(std::uint32_t key, const std::string& body)
{
    std::string r;
    for (int i = 0; i < 4; ++i)
        r += static_cast<char>((key >> (8 * i)) & 0xFF);
    const std::size_t length = body.size() + 6;
    r += static_cast<char>(length & 0xFF);
    r += static_cast<char>(length >> 8);
    return r + body;
}

class WindowCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        OpenMainWindowForJobs();
    }
    // Chooses the scales given, runs the command and waits for its end.
    void Run(const std::vector<SimulatedScale*>& scales, const std::function<void()>& command)
    {
        FWindow->SetScaleChooser([scales](TStrings& list) {
            for (SimulatedScale* scale : scales)
                list.Add(std::to_string(scale->Port() - 2000) + "=" + scale->Host());
            return true;
        });
        command();
        ASSERT_TRUE(PumpUntil([&] { return FWindow->ThreadListCount() == 0; }));
    }
    TXBarItem* Item(const SimulatedScale& scale)
    {
        TXBarItems& items = FWindow->ProgressGroup()->BarItems();
        for (int i = 0; i < items.Count(); ++i)
            if (items.Items(i)->Title() == std::to_string(scale.Port() - 2000))
                return items.Items(i);
        return nullptr;
    }
    bool Logged(const std::string& line)
    {
        const TStringList log = FWindow->LogLines();
        return log.IndexOf(line) >= 0;
    }
    std::string Execute(const char* action)
    {
        EXPECT_TRUE(FWindow->ActionByName(action)->Execute()) << action;
        return action;
    }
};

TEST_F(WindowCommandsTest, EachCommandSendsItsDataToEveryChosenScale)
{
    SimulatedScale first(171), second(172);
    const std::string font(2500, '\x5A');
    const std::string fontFile = Home() + "font.bin";
    WriteFileAtomic(fontFile, font);
    std::string labelBlock;
    auto records = [](std::uint8_t file) {
        return [file](SimulatedScale& scale) { return scale.Sim().Records(file); };
    };

    struct Row {
        const char* what;
        std::function<void()> prepare; // changes the window's data before the command
        std::function<void()> command;
        std::function<std::vector<std::string>(SimulatedScale&)> received;
        std::function<std::vector<std::string>(SimulatedScale&)> expected;
        std::string caption;
    } rows[] = {
        {"shop names",
         [] {
             for (int i = 0; i < TTextConfigBasic::Count; ++i)
                 Config->ShopNameConfig()->GetItem(i)->Context()->Clear();
             Config->ShopNameConfig()->GetItem(1)->Context()->SetText("沛岳超市");
         },
         [&] { Execute("act_DownloadShopName"); }, records(ScaleFileShopName),
         [](SimulatedScale&) { return std::vector<std::string>{Record(2, "\xFF\x03" + Utf8ToGbk("沛岳超市"))}; },
         LanguageTexts.DownloadShopNameThreadCaption},
        {"texts",
         [] {
             for (int i = 0; i < TTextConfigBasic::Count; ++i)
                 Config->TextConfig()->GetItem(i)->Context()->Clear();
             Config->TextConfig()->GetItem(3)->Context()->SetText("L1;L2");
         },
         [&] { Execute("act_DownloadTextFile"); }, records(ScaleFileText),
         [](SimulatedScale&) { return std::vector<std::string>{Record(4, "\xFF\x03L1\x03L2")}; },
         LanguageTexts.DownloadTextFileThreadCaption},
        {"preset keys",
         [] {
             for (int number : {171, 172}) {
                 TScalePresetItem* preset = Config->ScalePresets()->Add();
                 preset->SetScaleID(number);
                 preset->PresetKeys()->SetKeyCount(56);
                 preset->PresetKeys()->Layer1()->GetItem(0)->SetPlu(number);
             }
         },
         [&] { Execute("act_DownloadKeys"); },
         // The first key of each scale's first page: that scale's own set.
         [](SimulatedScale& scale) {
             std::vector<std::string> keys;
             for (const std::string& page : scale.Sim().Records(ScaleFilePresetKey))
                 keys.push_back(page.substr(10, 4));
             return keys;
         },
         [](SimulatedScale& scale) {
             const std::string none(4, '\0');
             return std::vector<std::string>{std::string({static_cast<char>(scale.Port() - 2000), 0, 0, 0}), none,
                                             none};
         },
         LanguageTexts.DownloadKeysThreadCaption},
        {"a label", [] {},
         [&] {
             auto label = std::make_unique<TQnPrintLabelComponent>();
             label->SetLabelNo(30);
             labelBlock = label->Block().Bytes(false);
             ASSERT_TRUE(FWindow->DownloadLabel(label.get(), false));
             // The designer may free its label at once: the workers hold its block.
         },
         records(ScaleFileLabel), [&](SimulatedScale&) { return std::vector<std::string>{labelBlock}; },
         LanguageTexts.DownloadPrintLabelThreadCaption},
        {"font data", [] {}, [&] { ASSERT_TRUE(FWindow->DownloadFont(fontFile)); }, records(ScaleFileFont),
         [&](SimulatedScale&) {
             return std::vector<std::string>{Record(1, font.substr(0, 1024)), Record(2, font.substr(1024, 1024)),
                                             Record(3, font.substr(2048))};
         },
         LanguageTexts.DownloadFontDataThreadCaption},
    };
    for (Row& row : rows) {
        first.Sim().ClearFiles();
        second.Sim().ClearFiles();
        FWindow->ClearTimer()->OnTimer(nullptr); // the last job's items go at once
        row.prepare();
        Run({&first, &second}, row.command);
        for (SimulatedScale* scale : {&first, &second}) {
            EXPECT_EQ(row.received(*scale), row.expected(*scale)) << row.what << " on " << scale->Host();
            TXBarItem* item = Item(*scale);
            ASSERT_NE(item, nullptr) << row.what;
            EXPECT_EQ(item->CaptionColor(), Green) << row.what;
            EXPECT_EQ(item->Percent(), 100) << row.what;
            const std::string done = scale->Host() + "," + std::to_string(scale->Port()) + ": " + row.caption;
            EXPECT_TRUE(Logged(done + " 执行成功！")) << row.what << "\n" << FWindow->LogLines().Text();
        }
    }
}

TEST_F(WindowCommandsTest, ALabelWithShopTextsSendsTheConfiguredShopNameAndTexts)
{
    SimulatedScale scale(173);
    for (int i = 0; i < TTextConfigBasic::Count; ++i)
        Config->TextConfig()->GetItem(i)->Context()->Clear();
    Config->TextConfig()->GetItem(0)->Context()->SetText("T1");
    Config->ShopNameConfig()->GetItem(0)->Context()->SetText("Shop A");
    Run({&scale}, [&] {
        TQnPrintLabelComponent label;
        ASSERT_TRUE(FWindow->DownloadLabel(&label, true));
    });
    EXPECT_EQ(scale.Sim().Records(ScaleFileLabel).size(), 1u);
    EXPECT_EQ(scale.Sim().Records(ScaleFileShopName), std::vector<std::string>{Record(1, "\xFF\x03Shop A")});
    EXPECT_EQ(scale.Sim().Records(ScaleFileText), std::vector<std::string>{Record(1, "\xFF\x03T1")});
    EXPECT_EQ(Item(scale)->CaptionColor(), Green) << FWindow->LogLines().Text();
}

TEST_F(WindowCommandsTest, PresetKeysGoOnlyToScalesThatHaveThem)
{
    SimulatedScale with(174), without(175);
    TScalePresetItem* preset = Config->ScalePresets()->Add();
    preset->SetScaleID(174);
    preset->PresetKeys()->SetKeyCount(56);
    Run({&with, &without}, [&] { Execute("act_DownloadKeys"); });
    EXPECT_EQ(with.Sim().RecordCount(ScaleFilePresetKey), 3u);
    EXPECT_EQ(without.Sim().RecordCount(ScaleFilePresetKey), 0u);
    EXPECT_EQ(Item(with)->CaptionColor(), Green);
    EXPECT_EQ(Item(without)->CaptionColor(), Red);
    EXPECT_TRUE(Logged("127.0.0.175,2175: " + LanguageTexts.NoDefineScaleCaption)) << FWindow->LogLines().Text();
}
} // namespace
