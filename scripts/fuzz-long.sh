#!/usr/bin/env bash
# Long fuzzing campaigns, at low priority: scripts/fuzz-long.sh [SECONDS
# [HARNESS...]] runs each named harness (all by default) for SECONDS (3600
# by default; with $FUZZ_RUNS set, each also stops after that many runs), at
# most $FUZZ_PARALLEL (4) at once. Each harness keeps its
# grown corpus in $FUZZ_WORK/<harness>/ (default /tmp/scalemgr-fuzz) so that a
# later run goes on from there; crashes are written beside it as
# <harness>-crash-* and the log as <harness>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
work=${FUZZ_WORK:-/tmp/scalemgr-fuzz}
parallel=${FUZZ_PARALLEL:-4}
seconds=${1:-3600}
limit=()
[ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
shift || true
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for corpus in tests/fuzz/corpus/*/; do names+=("$(basename "$corpus")"); done
fi
bash scripts/fuzz-build.sh
mkdir -p "$work"
run_one() {
  local name=$1
  mkdir -p "$work/$name"
  nice -n 15 "$build/tests/fuzz/$name" -max_total_time="$seconds" "${limit[@]}" -max_len=8192 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$name-" \
    "$work/$name" "tests/fuzz/corpus/$name" >"$work/$name.log" 2>&1 &&
    echo "$name: clean, $(grep -E '^stat::number_of_executed_units' "$work/$name.log")" ||
    echo "$name: FAILED, see $work/$name.log"
}
for name in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
  run_one "$name" &
done
wait
