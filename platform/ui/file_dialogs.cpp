#include "platform/ui/file_dialogs.h"

#include <QtWidgets/QFileDialog>

#include <algorithm>

#include "platform/ui/qt_bridge.h"

namespace {

TFileDialogHandler& Installed()
{
    static TFileDialogHandler handler;
    return handler;
}

bool ProgramDialog(TFileDialogRequest& r)
{
    const std::vector<std::string> entries = QtFileFilters(r.Filter);
    const QString filter = ToQString(QtFileFilter(r.Filter));
    QString selected;
    if (r.FilterIndex >= 1 && r.FilterIndex <= static_cast<int>(entries.size()))
        selected = ToQString(entries[static_cast<std::size_t>(r.FilterIndex - 1)]);
    QFileDialog::Options options;
    const QString name = r.Save ? QFileDialog::getSaveFileName(nullptr, ToQString(r.Title), ToQString(r.FileName),
                                                               filter, &selected, options) :
                                  QFileDialog::getOpenFileName(nullptr, ToQString(r.Title), ToQString(r.FileName),
                                                               filter, &selected, options);
    if (name.isEmpty())
        return false;
    r.FileName = FromQString(name);
    const auto chosen = std::find(entries.begin(), entries.end(), FromQString(selected));
    if (chosen != entries.end())
        r.FilterIndex = static_cast<int>(chosen - entries.begin()) + 1;
    return true;
}

} // namespace

TFileDialogHandler SetFileDialogHandler(TFileDialogHandler Handler)
{
    TFileDialogHandler previous = std::move(Installed());
    Installed() = std::move(Handler);
    return previous;
}

std::vector<std::string> QtFileFilters(const std::string& Filter)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < Filter.size()) {
        const std::size_t bar = Filter.find('|', pos);
        const std::string description = Filter.substr(pos, bar == std::string::npos ? bar : bar - pos);
        std::string pattern;
        pos = bar == std::string::npos ? Filter.size() : bar + 1;
        if (bar != std::string::npos) {
            const std::size_t next = Filter.find('|', pos);
            pattern = Filter.substr(pos, next == std::string::npos ? next : next - pos);
            pos = next == std::string::npos ? Filter.size() : next + 1;
        }
        for (char& c : pattern)
            if (c == ';')
                c = ' ';
        out.push_back(description + " (" + pattern + ")");
    }
    return out;
}

std::string QtFileFilter(const std::string& Filter)
{
    std::string out;
    for (const std::string& entry : QtFileFilters(Filter))
        out += (out.empty() ? "" : ";;") + entry;
    return out;
}

std::string WithDefaultExt(const std::string& Name, const std::string& DefaultExt)
{
    if (DefaultExt.empty() || Name.empty())
        return Name;
    const std::size_t slash = Name.find_last_of('/');
    const std::size_t dot = Name.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        return Name;
    return Name + "." + DefaultExt;
}

bool TOpenDialog::Execute()
{
    TFileDialogRequest r{IsSave(), Title, Filter, DefaultExt, FileName, FileMustExist, FilterIndex};
    const bool chosen = Installed() ? Installed()(r) : ProgramDialog(r);
    if (!chosen || r.FileName.empty())
        return false;
    FilterIndex = r.FilterIndex;
    FileName = IsSave() ? WithDefaultExt(r.FileName, DefaultExt) : r.FileName;
    return true;
}
