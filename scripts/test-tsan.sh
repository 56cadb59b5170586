#!/usr/bin/env bash
# Builds the core and platform tests with ThreadSanitizer and runs the tests
# that exercise threads: the thread layer, the workers, dataset clones taken
# on other threads, concurrent pings, the per-thread protocol state and the
# main window's scale jobs and automatic timers, and the grid's footer thread.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TSAN_BUILD_DIR:-build-tsan}
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DSCALEMGR_TSAN=ON -DSCALEMGR_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs" --target core_tests platform_tests app_tests grid_tests
export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 \
  -R '^(ThreadTest|EventTest|WorkerBaseTest|DetectThreadTest|AutoPluDownloadThreadTest|DbClone|XADODataSet\.Clone|NetIcmp\.FivePings|ScaleProtocol\.LastErrorIsKeptPerThread|PLUDownload|SalesCollection|LanguageSwitchWhileWorkersRun|DbConnection\.CloseLeavesOtherThreads.*|.*Worker.*|ScaleJobsTest.*|AutoDownloadTest.*|XFooterThread.*)'
