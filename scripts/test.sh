#!/usr/bin/env bash
# Builds the tree and runs every test (offscreen, in parallel).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 300
