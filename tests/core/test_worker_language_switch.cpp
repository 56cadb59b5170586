// Workers keep the texts of the language that was loaded when they were
// made, while the main thread loads other languages under them (run under
// ThreadSanitizer by scripts/test-tsan.sh). Scales 127.0.0.241-245.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "core/delete_file_thread.h"
#include "core/download_plu_merge_thread.h"
#include "core/font_data_thread.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "core/network_test_thread.h"
#include "core/plu_record.h"
#include "core/scale_protocol.h"
#include "platform/rtl/ini_file.h"
#include "tests/core/worker_test_support.h"
#include "tests/support/commodity_fixture.h"
#include "tests/support/simulated_scale.h"

namespace {

class LanguageSwitchWhileWorkersRun : public ::testing::Test {
protected:
    void TearDown() override
    {
        LanguageTexts = TLanguageTexts{};
        LanguageIni().Clear();
    }
};

TEST_F(LanguageSwitchWhileWorkersRun, WorkersKeepTheirTexts)
{
    TestConfig config(2, 0);
    LoadLanguage("Chiness");
    const TLanguageTexts chinese = LanguageTexts;
    LoadLanguage("English");
    const TLanguageTexts english = LanguageTexts;
    ASSERT_NE(chinese.SocketConnectErrorCaption, english.SocketConnectErrorCaption);
    LoadLanguage("Chiness");

    SimulatedScale tested(241), cleared(242), fonts(244), merged(245);
    // 243 has no listener: its worker fails with the connect text.
    const std::string fontPath =
        (std::filesystem::temp_directory_path() / ("language_switch_" + std::to_string(::getpid()) + ".bin")).string();
    std::ofstream(fontPath, std::ios::binary) << std::string(5000, 'f');
    {
        TMemoryStream plu;
        auto rows = MakeCommodityDataSet({{7, 1, 50001, "Scale7", "1.00"}});
        BuildPLURecord(*rows, plu, 4, 3, 3);
        merged.Sim().PutRecord(ScaleFilePLU, plu.Bytes());
    }
    ScaleFaults slow;
    slow.replyDelayMs = 50; // keeps every worker busy across many switches
    for (SimulatedScale* s : {&tested, &cleared, &fonts, &merged})
        s->Sim().SetFaults(slow);

    auto local = MakeCommodityDataSet({{1, 1, 50001, "Local1", "1.00"}, {2, 1, 50001, "Local2", "2.00"}});
    TPLUDownloadParam param{local.get(), 0, nullptr};
    const TStringList depts{"1"};

    struct Run {
        TDownloadThread* Worker;
        std::string Caption; // in Chinese, the language it was made under
        std::unique_ptr<WorkerLog> Log = std::make_unique<WorkerLog>();
    };
    std::vector<Run> runs;
    runs.push_back({CreateDownloadThread<TNetworkTestThread>(tested.Host(), tested.Port(), nullptr, 0),
                    chinese.NetworkTestThreadCaption});
    runs.push_back({CreateDownloadThread<TDeleteFileThread>(cleared.Host(), cleared.Port(), nullptr, 37),
                    chinese.DeleteFileThreadCaption});
    runs.push_back(
        {CreateDownloadThread<TNetworkTestThread>("127.0.0.243", 2243, nullptr, 0), chinese.NetworkTestThreadCaption});
    runs.push_back({CreateDownloadThread<TDownloadFontDataThread>(fonts.Host(), fonts.Port(), nullptr, fontPath),
                    chinese.DownloadFontDataThreadCaption});
    runs.push_back({new TDownloadPLUMergeThread(merged.Host(), merged.Port(), &depts, TThreadParam(&param)),
                    chinese.DownloadPLUMergeThreadCaption});
    LoadLanguage("English");
    for (Run& r : runs) {
        EXPECT_EQ(r.Worker->GetCaption(), r.Caption);
        r.Log->Wire(r.Worker);
        r.Worker->Resume();
    }

    const auto allEnded = [&runs] {
        for (const Run& r : runs)
            if (!r.Log->Ended())
                return false;
        return true;
    };
    int switches = 0;
    while (!allEnded() && switches < 20000) {
        LoadLanguage(switches++ % 2 == 0 ? "English" : "Chiness");
        WaitUntil(allEnded, 2);
    }
    ASSERT_TRUE(allEnded());
    EXPECT_GT(switches, 10);
    std::remove(fontPath.c_str());

    std::set<std::string> englishOnly;
    for (const TLanguageTextKey& key : LanguageTextKeys)
        if (english.*key.Member != chinese.*key.Member)
            englishOnly.insert(english.*key.Member);
    for (const Run& r : runs) {
        for (const std::string& e : r.Log->Entries()) {
            if (e.rfind("status ", 0) == 0) {
                EXPECT_EQ(englishOnly.count(e.substr(7)), 0u) << e;
            }
            if (e.rfind("error ", 0) == 0) {
                EXPECT_EQ(e, "error " + chinese.SocketConnectErrorCaption) << r.Caption;
            }
        }
        EXPECT_TRUE(r.Log->AllOnMainThreadFromWorker()) << r.Caption;
    }
    // The unreachable scale: one error per attempt (the network test always
    // makes three), each in Chinese.
    EXPECT_EQ(runs[2].Log->Count("error " + chinese.SocketConnectErrorCaption), 3)
        << JoinEntries(runs[2].Log->Entries());
    // The merge worker's steps are reported in the language it was made under.
    EXPECT_GE(runs[4].Log->Count("status " + chinese.DownloadPLUMergeThreadGetDataCaption), 1)
        << JoinEntries(runs[4].Log->Entries());
    for (std::size_t i : {0u, 1u, 3u, 4u})
        EXPECT_GE(runs[i].Log->Count("finished"), 1) << runs[i].Caption << ": " << JoinEntries(runs[i].Log->Entries());
}

} // namespace
