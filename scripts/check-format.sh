#!/usr/bin/env bash
# Lists the C and C++ files that differ from the tree's .clang-format and
# fails if there are any; `--fix` formats them in place instead.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
cd "$FS_ROOT"
mapfile -t files < <(find . -path ./build -prune -o -path ./dist -prune -o -path './.*' -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print | sort)
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -ne 0 ]; then
  printf 'not in the tree format (scripts/check-format.sh --fix): %s\n' "${bad[@]}"
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format says"
