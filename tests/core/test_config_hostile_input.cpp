// Settings and files that bad or unusual input reaches: cleared settings
// stay cleared through a save, a damaged "config.dat" stating a huge length
// costs no more memory than its data, a price beyond money is refused.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/config.h"
#include "platform/rtl/extended_float.h"
#include "platform/rtl/property_stream.h"
#include "platform/rtl/zlib_utils.h"
#include "tests/core/config_test_support.h"

namespace {

// Loads file as "config.dat" with only 64 MiB more address space than the
// process has now: 0 when it is refused as damaged.
int LoadWithLittleMemory(const std::string& file)
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (!statm || std::fscanf(statm, "%lu", &pages) != 1)
        return 2;
    std::fclose(statm);
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = pages * static_cast<unsigned long>(sysconf(_SC_PAGESIZE)) + (64ul << 20);
    setrlimit(RLIMIT_AS, &limit);
    TMemoryStream stream(file);
    TQuendraConfig config;
    try {
        config.LoadFromStream(stream, true);
    } catch (const EDecompressionError&) {
        return 0;
    } catch (...) {
        return 1;
    }
    return 3;
}

TEST(ConfigHostileInput, ClearedSettingsStayClearedThroughASave)
{
    struct Case {
        const char* what;
        std::function<void(TQuendraConfig&)> clear;
        std::function<bool(const TQuendraConfig&)> cleared;
    } const cases[] = {
        {"shop name", [](TQuendraConfig& c) { c.ShopNameConfig()->GetItem(0)->Context()->Clear(); },
         [](const TQuendraConfig& c) { return c.ShopNameConfig()->GetItem(0)->Context()->Count() == 0; }},
        {"label text", [](TQuendraConfig& c) { c.TextConfig()->GetItem(2)->Context()->Clear(); },
         [](const TQuendraConfig& c) { return c.TextConfig()->GetItem(2)->Context()->Count() == 0; }},
        {"IngreSplitter", [](TQuendraConfig& c) { c.ImportSetting()->SetIngreSplitter(""); },
         [](const TQuendraConfig& c) { return c.ImportSetting()->IngreSplitter().empty(); }},
        {"DscStart", [](TQuendraConfig& c) { c.ImportSetting()->SetDscStart(""); },
         [](const TQuendraConfig& c) { return c.ImportSetting()->DscStart().empty(); }},
        {"TranDBConStr", [](TQuendraConfig& c) { c.SetTranDBConStr(""); },
         [](const TQuendraConfig& c) { return c.TranDBConStr().empty(); }},
    };
    for (const auto& c : cases) {
        TQuendraConfig fresh;
        ASSERT_FALSE(c.cleared(fresh)) << c.what << " has a value of its own";
        TQuendraConfig edited;
        c.clear(edited);
        TQuendraConfig loaded;
        Reload(loaded, edited);
        EXPECT_TRUE(c.cleared(loaded)) << c.what;
        // Saved again, the same stream: nothing drifts back.
        EXPECT_EQ(StreamOf(loaded), StreamOf(edited)) << c.what;
    }
    // Untouched, an object's stream is as before: the defaults are not
    // written out as cleared.
    TQuendraConfig a, b;
    Reload(b, a);
    EXPECT_EQ(b.ImportSetting()->IngreSplitter(), ";");
    EXPECT_EQ((*b.ShopNameConfig()->GetItem(0)->Context())[0], "ABC");
}

TEST(ConfigHostileInput, AHugeStatedLengthCostsOnlyWhatTheDataHolds)
{
    // 128 KiB of damaged deflate data stating 128 MiB: within what the
    // bytes could inflate to, so only inflating tells it is damaged.
    std::string file(4 + 128 * 1024, '\x55');
    const std::uint32_t stated = 128u << 20;
    for (int i = 0; i < 4; ++i)
        file[static_cast<std::size_t>(i)] = static_cast<char>(stated >> (8 * i));
    file[4] = '\x78';
    file[5] = '\xDA';
    EXPECT_EXIT(std::exit(LoadWithLittleMemory(file)), ::testing::ExitedWithCode(0), "");
}

TEST(ConfigHostileInput, AKeyPriceBeyondMoneyIsAReadError)
{
    TQuendraConfig c;
    TKeyItem* key = c.ScalePresets()->Add()->PresetKeys()->Layer1()->Add();
    key->SetPlu(7);
    key->SetPrice(Currency::FromString("2.5"));
    std::string s = StreamOf(c);
    // The price as the float 1e300 instead of a currency value.
    const std::string price = Path("Price") + std::string("\x10\xA8\x61\x00\x00\x00\x00\x00\x00", 9);
    const std::size_t at = s.find(price);
    ASSERT_NE(at, std::string::npos);
    const TExtendedBytes huge = DoubleToExtended(1e300);
    s.replace(at + price.size() - 9, 9, "\x05" + std::string(huge.begin(), huge.end()));
    TMemoryStream stream(s);
    TQuendraConfig d;
    try {
        d.LoadFromStream(stream, false);
        FAIL() << "loaded";
    } catch (const EReadError& e) {
        EXPECT_NE(e.Message().find("Invalid property value"), std::string::npos) << e.Message();
    }
}

} // namespace
