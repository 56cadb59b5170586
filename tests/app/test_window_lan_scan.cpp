// The LAN scan through the window over 127.0.0.1-254 with scales at .171,
// .172 and .173. The scan probes every address of its prefix, so it runs in
// a network namespace of its own: this test starts the test program again
// there, for the scan's test alone, so that no other test's scale is found
// and no other test's scale sees a probe.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "controls/x_progress_group.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "platform/rtl/format.h"
#include "tests/app/app_fixture.h"
#include "tests/support/private_network.h"
#include "tests/support/simulated_scale.h"

namespace {
constexpr const char* InOwnNetwork = "SCALEMGR_TEST_IN_OWN_NETWORK";

TEST(MainWindowLanScan, RunsInANetworkOfItsOwn)
{
    setenv(InOwnNetwork, "1", 1);
    ExpectChecksPassInPrivateNetwork(
        [] {
            if (!SetLoopbackUp(true))
                return 2;
            execl("/proc/self/exe", "app_tests", "--gtest_filter=LanScanInItsOwnNetwork.*", nullptr);
            return 3;
        },
        {"all passed", "the scan's test failed (its output is above)", "the loopback interface stayed down",
         "the test program could not be started again"});
    unsetenv(InOwnNetwork);
}

class LanScanInItsOwnNetwork : public AppFixture {
protected:
    void SetUp() override
    {
        if (!std::getenv(InOwnNetwork))
            GTEST_SKIP() << "runs only inside the network of its own that MainWindowLanScan makes";
        AppFixture::SetUp();
        OpenMainWindow();
        Config->SetThreadCount(2);
        Config->SetShowLogTime(false);
    }
    std::vector<std::string> Log() const
    {
        const TStringList lines = FWindow->LogLines();
        std::vector<std::string> out;
        for (int i = 0; i < lines.Count(); ++i)
            out.push_back(lines[i]);
        return out;
    }
};

TEST_F(LanScanInItsOwnNetwork, LogsEachScaleFoundAndTheTotal)
{
    ASSERT_EQ(Config->LocalIPBase(), "127.0.0.");
    std::vector<std::unique_ptr<SimulatedScale>> scales;
    for (int n : {171, 172, 173})
        scales.push_back(std::make_unique<SimulatedScale>(n));

    TAction* detect = FWindow->ActionByName("act_Detect");
    ASSERT_TRUE(detect->Execute());
    EXPECT_FALSE(detect->Enabled()) << "one scan at a time";
    TXBarItems& items = FWindow->ProgressGroup()->BarItems();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Items(0)->Caption(), LanguageTexts.AutoDetectScaleCaption);
    EXPECT_EQ(FWindow->RunningCount(), 1) << "the scan starts at once and counts as running";
    ASSERT_TRUE(PumpUntil([&] { return FWindow->ThreadListCount() == 0; }, 120000));
    EXPECT_TRUE(detect->Enabled());
    EXPECT_EQ(items.Items(0)->Percent(), 100);

    std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 4u) << FWindow->LogLines().Text();
    std::sort(log.begin(), log.begin() + 3); // found in the order the probes end
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(log[static_cast<std::size_t>(i)],
                  LanguageTexts.DetectOneScaleCaption + Format("%d=127.0.0.%d", 171 + i, 171 + i));
    EXPECT_EQ(log[3], Format(LanguageTexts.AutoDetectScaleFoundCaption, 3));

    // The scan's place is given back: a later job still runs two at a time.
    FWindow->SetScaleChooser([](TStrings& list) {
        for (int n : {171, 172, 173})
            list.Add(Format("%d=127.0.0.%d", n, n));
        return true;
    });
    ASSERT_TRUE(FWindow->ActionByName("act_Test")->Execute());
    EXPECT_EQ(FWindow->RunningCount(), 2);
    ASSERT_TRUE(PumpUntil([&] { return FWindow->ThreadListCount() == 0; }));

    // With no scale listening the scan says it found none.
    scales.clear();
    FWindow->ActionByName("act_ClearLog")->Execute();
    ASSERT_TRUE(detect->Execute());
    ASSERT_TRUE(PumpUntil([&] { return FWindow->ThreadListCount() == 0; }, 120000));
    EXPECT_EQ(Log(), std::vector<std::string>{LanguageTexts.AutoDetectScaleNotFoundCaption});
}
} // namespace
