#include "app/options_file_dialog.h"

#include <QtWidgets/QFileDialog>

#include "platform/ui/qt_bridge.h"

namespace {
// "Caption|pattern|Caption|pattern" as Qt reads it: "Caption (pattern);;...".
QString QtFilter(const std::string& filter)
{
    const QStringList parts = ToQString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return out.join(";;");
}
} // namespace

std::string ChooseFileByDialog(const TFileDialogSpec& Spec)
{
    QFileDialog dialog(nullptr);
    dialog.setAcceptMode(Spec.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(Spec.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QtFilter(Spec.Filter));
    dialog.setDefaultSuffix(ToQString(Spec.DefaultExt));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return "";
    return FromQString(dialog.selectedFiles().front());
}
