#include "platform/report/ui/report_modal.h"

#include <QtWidgets/QDialog>
#include <utility>

namespace {

TfrModalRunner& Runner()
{
    static TfrModalRunner runner;
    return runner;
}

} // namespace

int frRunModal(QDialog& Dialog) { return Runner() ? Runner()(Dialog) : Dialog.exec(); }

TfrModalRunner frSetModalRunner(TfrModalRunner Runner_) { return std::exchange(Runner(), std::move(Runner_)); }
