#include "tests/support/golden_file.h"

#include <cstdlib>

#include "platform/rtl/file_utils.h"
#include "platform/rtl/streams.h"

std::string TestDataPath(std::string_view name)
{
    const char* dir = std::getenv("SCALEMGR_TEST_DATA");
    return IncludeTrailingPathDelimiter(dir ? dir : ".") + std::string(name);
}

::testing::AssertionResult MatchesGolden(std::string_view name, std::string_view bytes)
{
    const std::string path = TestDataPath(name);
    const char* regenerate = std::getenv("SCALEMGR_REGENERATE_GOLDEN");
    if (regenerate && std::string_view(regenerate) == "1") {
        ForceDirectories(ExtractFilePath(path));
        WriteFileAtomic(path, bytes);
        return ::testing::AssertionSuccess() << "regenerated " << path;
    }
    if (!FileExists(path))
        return ::testing::AssertionFailure() << "no golden file " << path << " (run with SCALEMGR_REGENERATE_GOLDEN=1)";
    const std::string stored = ReadFileBytes(path);
    if (stored == bytes)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < stored.size() && at < bytes.size() && stored[at] == bytes[at])
        ++at;
    return ::testing::AssertionFailure() << path << " differs from byte " << at << " (stored " << stored.size()
                                         << " bytes, produced " << bytes.size() << ")";
}
