#include "platform/ui/file_dialogs.h"

namespace {
bool HasExtension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.find_last_of("/\\");
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}
} // namespace

bool TFileDialogBase::Execute()
{
    std::string chosen;
    if (!Prompter().AskFileName(FRequest, chosen))
        return false;
    if (FRequest.Save && !FRequest.DefaultExt.empty() && !HasExtension(chosen))
        chosen += FRequest.DefaultExt[0] == '.' ? FRequest.DefaultExt : "." + FRequest.DefaultExt;
    FRequest.FileName = chosen;
    return true;
}
