// The include-rule check of CI, run on small planted trees: each row puts
// one source into an empty tree and says whether the layer rules allow it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef INCLUDE_CHECK_SCRIPT
#    error "INCLUDE_CHECK_SCRIPT names scripts/check-includes.py"
#endif

namespace {

struct TRun {
    int exitCode = -1;
    std::string output;
};

TRun RunCheck(const std::filesystem::path& root)
{
    TRun run;
    const std::string command = "python3 '" + std::string(INCLUDE_CHECK_SCRIPT) + "' '" + root.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(IncludeRules, PlantedIncludesPassOrFailByTheirFoldersRow)
{
    struct Row {
        const char* file;
        const char* include;
        const char* complaint; // null: allowed
    } rows[] = {
        {"labels/encoder.cpp", "\"labels/label_block.h\"", nullptr},
        {"labels/encoder.cpp", "\"platform/rtl/geometry.h\"", nullptr},
        {"labels/encoder.cpp", "<QString>", nullptr},
        {"labels/encoder.cpp", "<vector>", nullptr},
        {"labels/encoder.cpp", "\"platform/ui/controls.h\"", "labels may not include platform/ui/controls.h"},
        {"labels/encoder.cpp", "<QWidget>", "labels may not use Qt Widgets"},
        {"labels/encoder.cpp", "\"labels/ui/label_format.h\"", "labels may not include labels/ui/label_format.h"},
        {"labels/ui/element.cpp", "\"labels/label_block.h\"", nullptr},
        {"labels/ui/element.cpp", "<QWidget>", nullptr},
        {"platform/report/engine.cpp", "<QPainter>", nullptr},
        {"platform/report/engine.cpp", "<QPrinter>", "platform/report may not use Qt PrintSupport"},
        {"platform/report/engine.cpp", "<QtWidgets/QWidget>", "platform/report may not use Qt Widgets"},
        {"platform/report/engine.cpp", "\"platform/report/ui/report_preview.h\"",
         "platform/report may not include platform/report/ui/report_preview.h"},
        {"platform/report/ui/preview.cpp", "<QPrinter>", nullptr},
        {"platform/report/ui/preview.cpp", "\"platform/report/report_engine.h\"", nullptr},
        {"export/csv.cpp", "<QtWidgets>", "export may not use Qt Widgets"},
        {"core/config.cpp", "\"controls/x_panels.h\"", "core may not include controls/x_panels.h"},
        {"tools/scale-simulator/store.cpp", "\"core/config.h\"", "tools/scale-simulator may not include core/config.h"},
        {"grid/grid.cpp", "\"app/main_window.h\"", "grid may not include app/main_window.h"},
        {"app/main_window.cpp", "\"grid/grid.h\"", nullptr},
        {"controls/calendar.cpp", "\"resources/lunar/years.inc\"", nullptr},
        {"gizmo/thing.cpp", "<vector>", "the folder gizmo has no row"},
        {"core/config.cpp", "\"config.h\"", "\"config.h\" is not written from the tree's root"},
    };
    const auto base = std::filesystem::temp_directory_path() / ("scalemgr-include-rules-" + std::to_string(::getpid()));
    int index = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.file) + " includes " + r.include);
        const auto root = base / std::to_string(index++);
        std::filesystem::create_directories((root / r.file).parent_path());
        std::ofstream(root / r.file) << "#pragma once\n#include " << r.include << "\n";
        const TRun run = RunCheck(root);
        if (r.complaint) {
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_NE(run.output.find(r.complaint), std::string::npos) << run.output;
        } else {
            EXPECT_EQ(run.exitCode, 0) << run.output;
        }
    }
    std::filesystem::remove_all(base);
}

TEST(IncludeRules, TheSourceTreeKeepsThem)
{
    const TRun run = RunCheck(std::filesystem::path(INCLUDE_CHECK_SCRIPT).parent_path().parent_path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

} // namespace
