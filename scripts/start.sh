#!/usr/bin/env bash
# Installs what is missing, builds, and starts a simulated scale to talk to.
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install-packages
bash scripts/build.sh
build=${BUILD_DIR:-build}
echo "Starting a simulated scale: scale 1 on 127.0.0.1, port 2001 (Ctrl-C stops it)."
exec "$build/tools/scale-simulator/scale-simulator" --scale 1 "$@"
