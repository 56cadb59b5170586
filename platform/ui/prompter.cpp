#include "platform/ui/prompter.h"

#include <QtWidgets/QFileDialog>

#include <cstdio>

#include "platform/rtl/exception.h"

namespace {
TPrompter* gPrompter = nullptr;
TPrompter* gProgramPrompter = nullptr;

// Stands in when no dialog windows are linked into the program (the
// command-line tools): errors go to the standard error, and a question
// that nothing can ask fails loudly.
class TNoWindowPrompter : public TPrompter {
public:
    int AskMessage(const TMessageRequest& Request) override
    {
        throw Exception("No dialog window can ask: " + Request.Msg);
    }
    void ShowError(const std::string& Msg) override { std::fprintf(stderr, "%s\n", Msg.c_str()); }
    bool AskInput(const TInputRequest& Request, TInputValue&) override
    {
        throw Exception("No dialog window can ask: " + Request.Prompt);
    }
    bool AskFileName(const TFileRequest& Request, std::string&) override
    {
        throw Exception("No dialog window can ask for a file: " + Request.Title);
    }
};

// "a|*.A|b|*.B" as Qt's filter list "a (*.A)", "b (*.B)".
QStringList QtFilters(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return out;
}
} // namespace

bool TPrompter::AskFileName(const TFileRequest& Request, std::string& FileName)
{
    QFileDialog dialog(nullptr, QString::fromStdString(Request.Title), {}, {});
    dialog.setAcceptMode(Request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(Request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = QtFilters(Request.Filter);
    dialog.setNameFilters(filters);
    if (Request.FilterIndex >= 1 && Request.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[Request.FilterIndex - 1]);
    if (!Request.DefaultExt.empty())
        dialog.setDefaultSuffix(QString::fromStdString(Request.DefaultExt).remove(0, Request.DefaultExt[0] == '.'));
    if (!Request.FileName.empty())
        dialog.selectFile(QString::fromStdString(Request.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().front().toStdString();
    return true;
}

TPrompter& Prompter()
{
    static TNoWindowPrompter none;
    if (gPrompter)
        return *gPrompter;
    return gProgramPrompter ? *gProgramPrompter : none;
}

TPrompter* SetPrompter(TPrompter* prompter)
{
    TPrompter* old = gPrompter;
    gPrompter = prompter;
    return old;
}

void SetProgramPrompter(TPrompter* prompter) { gProgramPrompter = prompter; }
