#include "app/program.h"

#include <QtWidgets/QApplication>

#include "app/main_window.h"
#include "app/program_paths.h"
#include "core/data_module.h"
#include "platform/report/ui/report_window_viewer.h"
#include "platform/ui/forms.h"
#include "reports/ui/report_wizard_run.h"

int ProgramMain(int argc, char** argv)
{
    InitPaths();
    QApplication qt(argc, argv);
    TApplication application(nullptr);
    application.Initialize();
    application.SetTitle(ProductTitle);
    InstallFontAliases();
    frInstallWindowViewer();
    frInstallReportWizard();
    Tdm_Main dataModule;
    auto* mainForm = new Tfrm_Main(&application);
    application.SetMainForm(mainForm);
    mainForm->Show();
    application.Run();
    delete mainForm;
    return 0;
}
