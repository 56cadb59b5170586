#pragma once
// The main window on an empty program folder of its own: the folder is
// $SCALEMGR_HOME for the test, the local address is 127.0.0.1, dialogs are
// answered by the scripted prompter.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "core/data_module.h"
#include "tests/support/scripted_prompter.h"

class AppFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and shows the main window (offscreen).
    Tfrm_Main& OpenMainWindow();
    // Opens the window set up for scale jobs: two threads, one attempt, no
    // error pause, log lines without time so they compare as they stand.
    Tfrm_Main& OpenMainWindowForJobs();
    void CloseMainWindow();
    std::string Home() const;
    // Runs SQL on the shared connection.
    void Sql(const std::string& statement);

    QTemporaryDir FHome;
    std::unique_ptr<Tdm_Main> FDataModule;
    std::unique_ptr<TScriptedPrompter> FPrompter;
    Tfrm_Main* FWindow = nullptr;
};

// Serves Qt events and worker hand-overs until done() holds; false after
// timeoutMs.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 30000);
