#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <unistd.h>

#include "core/utility.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/streams.h"
#include "tests/support/private_network.h"

namespace {

TEST(Utility, SubStr)
{
    struct Case {
        const char* s;
        int index;
        int count;
        const char* expected;
        const char* source;
    };
    const Case cases[] = {
        {"abcdef", -1, 3, "def", "edge case: the last three"},
        {"abcdef", -2, 3, "cde", "edge case: ends one before the last"},
        {"abcdef", 2, 10, "bcdef", "edge case: cut at the end"},
        {"abcdef", -3, 5, "abcde", "edge case: start below 1 taken as 1"},
        {"abcdef", 1, 1, "a", "by hand: first character"},
        {"abcdef", 6, 3, "f", "by hand: last position"},
        {"abcdef", 7, 1, "", "start beyond the end"},
        {"abcdef", 2, -1, "", "negative count"},
        {"abcdef", 2, 0, "", "count 0"},
        {"abcdef", -9, 2, "ab", "far below 1: still Count characters from 1"},
        {"192.168.1.35", 1, 10, "192.168.1.", "address prefix"},
        {"中文abc", 2, 2, "文a", "characters, not bytes"},
        {"中文abc", -1, 4, "文abc", "characters from the end"},
        {"", 1, 3, "", "empty text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.s) + " " + std::to_string(c.index) + "," + std::to_string(c.count) + ": " +
                     c.source);
        EXPECT_EQ(SubStr(c.s, c.index, c.count), c.expected);
    }
    try {
        SubStr("abc", 0, 1);
        ADD_FAILURE() << "index 0 accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Error: SubStr: Index = 0");
    }
}

TEST(Utility, ComputerNameAndAddresses)
{
    char name[256] = {};
    ASSERT_EQ(::gethostname(name, sizeof name - 1), 0);
    EXPECT_EQ(GetComputerNameStr(), name);
    // From the hosts file: no name server is asked.
    EXPECT_EQ(GetIPByName("localhost"), "127.0.0.1");
}

TEST(Utility, UnresolvableNameGivesEmptyText)
{
    // In an empty network namespace no name server can be reached, so the
    // lookup fails without traffic leaving the machine.
    auto code = RunInPrivateNetwork([] {
        if (GetIPByName("no-such-host.invalid") != "")
            return 1;
        if (GetLocalIP() != "")
            return 2; // only a loopback interface here
        return 0;
    });
    if (!code)
        GTEST_SKIP() << PrivateNetworkUnavailableReason();
    EXPECT_EQ(*code, 0) << "1: the name resolved, 2: a local address was found";
}

TEST(Utility, LocalIPComesFromTheInterfacesOrTheProvider)
{
    std::string found = GetLocalIP();
    if (!found.empty()) {
        EXPECT_NE(found.rfind("127.", 0), 0u) << found << ": a loopback address is not the local network's";
        EXPECT_EQ(std::count(found.begin(), found.end(), '.'), 3) << found;
    }
    SetLocalIPProvider([] { return std::string("192.168.1.35"); });
    EXPECT_EQ(GetLocalIP(), "192.168.1.35");
    SetLocalIPProvider(nullptr);
    EXPECT_EQ(GetLocalIP(), found);
}

TEST(Utility, FileVersionText)
{
    struct Case {
        std::string path;
        const char* expected;
        const char* source;
    };
    const std::string dataFile = "/tmp/scalemgr-net-version-" + std::to_string(::getpid());
    WriteFileAtomic(dataFile, "no version here");
    const Case cases[] = {
        {ApplicationExeName(), "9.0.0.12", "the running executable: this release's version"},
        {dataFile, "", "a file without version information"},
        {"/tmp/scalemgr-net-missing-file", "", "a missing file"},
        {"", "", "no file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(GetFileVersionText(c.path), c.expected);
    }
    TVersionInfo info;
    EXPECT_TRUE(info.Found());
    EXPECT_EQ(info.FilePath(), ApplicationExeName());
    info.SetFilePath(dataFile);
    EXPECT_FALSE(info.Found());
    DeleteFile(dataFile);
}

TEST(Utility, RaiseErrorAndDeleteFileEx)
{
    try {
        RaiseError("网络连接失败");
        ADD_FAILURE() << "nothing raised";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "网络连接失败");
    }
    const std::string path = "/tmp/scalemgr-net-delete-" + std::to_string(::getpid());
    WriteFileAtomic(path, "x");
    TFileStream open(path, TFileMode::fmOpenRead); // in use
    DeleteFileEx(path);
    EXPECT_FALSE(FileExists(path));
    EXPECT_NO_THROW(DeleteFileEx(path)) << "a missing file is no error";
}

TEST(Utility, CreateTempNameIsNewEachTime)
{
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) {
        std::string name = CreateTempName();
        ASSERT_EQ(name.size(), 35u) << name;
        EXPECT_EQ(name.substr(0, 3), "TMP");
        for (char ch : name.substr(3))
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(ch)) && !std::islower(static_cast<unsigned char>(ch)))
                << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 200u);
}

} // namespace
