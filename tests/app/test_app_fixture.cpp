// The fixture's own parts (kept with the tests: one test folder, one target).
#include "tests/app/app_fixture.h"

#include <QtWidgets/QApplication>

#include <chrono>
#include <cstdlib>

#include "app/program_paths.h"
#include "core/config.h"
#include "core/utility.h"
#include "platform/thread/thread.h"
#include "platform/ui/forms.h"

void AppFixture::SetUp()
{
    ASSERT_TRUE(FHome.isValid());
    setenv("SCALEMGR_HOME", FHome.path().toUtf8().constData(), 1);
    InitPaths();
    EnsureApplication();
    SetLocalIPProvider([] { return std::string("127.0.0.1"); });
    FDataModule = std::make_unique<Tdm_Main>();
    FPrompter = std::make_unique<TScriptedPrompter>();
}

void AppFixture::TearDown()
{
    CloseMainWindow();
    FPrompter.reset();
    FDataModule.reset();
    SetLocalIPProvider({});
    unsetenv("SCALEMGR_HOME");
}

Tfrm_Main& AppFixture::OpenMainWindow()
{
    FWindow = new Tfrm_Main(nullptr);
    FWindow->Show();
    QApplication::processEvents();
    return *FWindow;
}

Tfrm_Main& AppFixture::OpenMainWindowForJobs()
{
    OpenMainWindow();
    Config->SetThreadCount(2);
    Config->SetPluDownErrCount(1);
    Config->SetErrTimeOut(0);
    Config->SetShowLogTime(false);
    return *FWindow;
}

void AppFixture::CloseMainWindow()
{
    delete FWindow;
    FWindow = nullptr;
}

std::string AppFixture::Home() const { return FHome.path().toStdString() + "/"; }

void AppFixture::Sql(const std::string& statement) { FDataModule->adc_Main.Execute(statement); }

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QApplication::processEvents();
        CheckSynchronize(5);
    }
    return true;
}
