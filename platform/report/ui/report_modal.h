#pragma once
// The report windows (designer, settings, wizard) run modally through one
// routine, so that a test can drive a window in place of the user and no
// test ever waits on a modal loop.
#include <functional>

class QDialog;

// Runs Dialog modally (exec) and returns its result (QDialog::Accepted or
// Rejected), unless a test put its own runner in place.
int frRunModal(QDialog& Dialog);

using TfrModalRunner = std::function<int(QDialog& Dialog)>;
// Installs a runner (empty: exec again) and returns the one it replaces.
TfrModalRunner frSetModalRunner(TfrModalRunner Runner);
