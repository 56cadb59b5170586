// The file dialogs: the platform's filter text as Qt reads it, the default
// extension, and a replaced handler answering in place of a window.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"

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

TEST(FileDialogs, TheProgramsDialogShowsTheFilterEntryAskedForAndTellsTheOneChosen)
{
    EnsureApplication();
    QTemporaryDir folder;
    TSaveDialog save;
    save.Filter = "CSV文本文件(*.CSV)|*.CSV|数据文件(*.DAT)|*.DAT|通用数据格式文件(*.DAT)|*.DAT|所有文件(*.*)|*.*";
    save.DefaultExt = "DAT";
    save.FilterIndex = 3;
    QString shown;
    // The dialog is answered as a user would: another type, then a name.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        shown = dialog->selectedNameFilter();
        dialog->selectNameFilter(QString::fromStdString(QtFileFilters(save.Filter)[1]));
        dialog->selectFile(folder.filePath("fetched"));
        static_cast<QDialog*>(dialog)->accept(); // public on QDialog
    });
    answer.start();
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(shown.toStdString(), "通用数据格式文件(*.DAT) (*.DAT)");
    EXPECT_EQ(save.FilterIndex, 2);
    EXPECT_EQ(save.FileName, folder.filePath("fetched.DAT").toStdString());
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
