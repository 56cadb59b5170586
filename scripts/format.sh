#!/usr/bin/env bash
# Formats our C++ sources in the house style (.clang-format at the root):
#   scripts/format.sh               every tracked .h/.cpp of the tree
#   scripts/format.sh core grid     only those folders
#   scripts/format.sh --check core  lists the files that would change, changes nothing
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${CLANG_FORMAT:-clang-format}
command -v "$tool" >/dev/null || { echo "format.sh: $tool not found (apt-get install clang-format)" >&2; exit 1; }
check=0
if [[ ${1:-} == --check ]]; then
  check=1
  shift
fi
mapfile -t files < <(git ls-files -- "${@:-.}" | grep -E '\.(h|cpp)$' || true)
[[ ${#files[@]} -gt 0 ]] || exit 0
if [[ $check == 1 ]]; then
  status=0
  for f in "${files[@]}"; do
    if ! "$tool" --style=file "$f" | cmp -s - "$f"; then
      echo "$f"
      status=1
    fi
  done
  exit $status
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "${JOBS:-4}" "$tool" -i --style=file
