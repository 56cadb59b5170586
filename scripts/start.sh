#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install-packages
bash scripts/build.sh
build=${BUILD_DIR:-build}
exec "$build/app/main/scalemgr" "$@"
