#pragma once
// The main of a benchmark that paints or opens windows: Qt's offscreen
// platform unless one is set, since painting needs a platform, never a display.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

inline int RunOffscreenBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
