#!/usr/bin/env bash
# Builds the harnesses and runs each one briefly on its seed corpus: a smoke
# run that shows every reader still holds up on the known inputs and on a
# few thousand mutations of them. New inputs go to a scratch folder, never
# into the committed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
runs=${FUZZ_RUNS:-20000}
bash scripts/fuzz-build.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for corpus in tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  mkdir -p "$scratch/$name"
  echo "== $name: $runs runs"
  if ! "$build/tests/fuzz/$name" -runs="$runs" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$scratch/$name-" -print_final_stats=1 "$scratch/$name" "$corpus" \
       >"$scratch/$name.log" 2>&1; then
    tail -n 60 "$scratch/$name.log"
    for crash in "$scratch/$name"-*; do
      [ -e "$crash" ] && { echo "input $crash:"; od -A d -t x1 "$crash" | head -n 40; }
    done
    status=1
  fi
  grep -E '^stat::number_of_executed_units' "$scratch/$name.log" || true
done
exit $status
