// The engine's own texts: the language file "FR.lng" in the program folder
// over the built-in defaults.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <cstdlib>

#include "platform/report/report_strings.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/gbk_codec.h"

namespace {

// The program folder points at a temporary folder for the test's length.
class ProgramFolderScope {
public:
    explicit ProgramFolderScope(const std::string& folder)
    {
        if (const char* old = std::getenv("SCALEMGR_HOME"))
            FOld = old;
        setenv("SCALEMGR_HOME", folder.c_str(), 1);
        frReloadStrings();
    }
    ~ProgramFolderScope()
    {
        if (FOld.empty())
            unsetenv("SCALEMGR_HOME");
        else
            setenv("SCALEMGR_HOME", FOld.c_str(), 1);
        frReloadStrings();
    }

private:
    std::string FOld;
};

} // namespace

TEST(ReportStrings, LanguageFileOverBuiltInTexts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramFolderScope scope(dir.path().toStdString());
    EXPECT_EQ(frLoadStr("SPageOf"), "第 %d 页  共 %d 页") << "no file: the built-in text";

    WriteFileAtomic(dir.filePath("FR.lng").toStdString(),
                    Utf8ToGbk("[Other]\nSYes=Other section\n[Strings]\nSPageOf=Page %d of %d\nsyes=是的\n"));
    frReloadStrings();
    struct Case {
        const char* Key;
        const char* Expected;
        const char* Why;
    };
    const Case cases[] = {
        {"SPageOf", "Page %d of %d", "the file's text"},
        {"SYes", "是的", "GBK read, key case ignored, section Strings only"},
        {"SNo", "No", "a key the file lacks keeps its built-in text"},
        {"SNoSuchKey", "", "a key the engine does not know"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(frLoadStr(c.Key), c.Expected);
    }
}
