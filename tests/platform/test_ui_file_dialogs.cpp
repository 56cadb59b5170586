// The file dialogs: the platform's filter text as Qt reads it, the default
// extension, and a replaced handler answering in place of a window.
#include <gtest/gtest.h>

#include "platform/ui/file_dialogs.h"

namespace {

TEST(FileDialogs, FiltersAreTurnedIntoQtsForm)
{
    struct Row {
        const char* filter;
        const char* qt;
    } rows[] = {
        {"标签格式源文件(*.DAT)|*.DAT|所有文件(*.*)|*.*", "标签格式源文件(*.DAT) (*.DAT);;所有文件(*.*) (*.*)"},
        {"Texts|*.TXT;*.CSV", "Texts (*.TXT *.CSV)"},
        {"Odd|", "Odd ()"},
        {"", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(QtFileFilter(r.filter), r.qt) << r.filter;
}

TEST(FileDialogs, TheDefaultExtensionGoesOnlyOnANameWithout)
{
    struct Row {
        const char* name;
        const char* ext;
        const char* result;
    } rows[] = {
        {"/tmp/label", "DAT", "/tmp/label.DAT"},
        {"/tmp/label.bin", "DAT", "/tmp/label.bin"},
        {"/tmp/v1.2/label", "DAT", "/tmp/v1.2/label.DAT"},
        {"/tmp/label", "", "/tmp/label"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(WithDefaultExt(r.name, r.ext), r.result) << r.name;
}

TEST(FileDialogs, AHandlerAnswersAndTheSaveDialogAddsTheExtension)
{
    std::vector<TFileDialogRequest> asked;
    std::string answer = "/tmp/new";
    TFileDialogHandler previous = SetFileDialogHandler([&](TFileDialogRequest& r) {
        asked.push_back(r);
        r.FileName = answer;
        return !answer.empty();
    });
    TSaveDialog save;
    save.DefaultExt = "DAT";
    save.Filter = "a|*.DAT";
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/tmp/new.DAT");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].Save);
    EXPECT_EQ(asked[0].Filter, "a|*.DAT");

    TOpenDialog open;
    open.FileName = "kept";
    answer.clear();
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.FileName, "kept") << "a cancelled dialog changes nothing";
    EXPECT_FALSE(asked.back().Save);
    SetFileDialogHandler(std::move(previous));
}

} // namespace
