#!/usr/bin/env bash
# Configures the fuzzing tree (clang, libFuzzer, ASan + UBSan over the whole
# project) in build-fuzz/ (or $FUZZ_BUILD_DIR) and builds every harness.
# Extra arguments go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSCALEMGR_FUZZ=ON -DSCALEMGR_BUILD_BENCH=OFF "$@"
cmake --build "$build" -j "$jobs" --target fuzzers
