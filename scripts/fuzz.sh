#!/usr/bin/env bash
# fuzz.sh [seconds-per-target] [target...]
# Builds the libFuzzer targets (clang, ASan, UBSan) and runs each one for the
# given time (default 5 s) on a copy of its seeds in fuzz/corpus/<target>.
# Fails on any crash, sanitizer report, timeout or out-of-memory.
#   ./scripts/fuzz.sh               short run of every target (CI)
#   ./scripts/fuzz.sh 300 bmp_read  five minutes of one target
#   ./scripts/fuzz.sh --write-seeds rewrite the seed corpus
set -uo pipefail
. "$(dirname "$0")/lib.sh"
set -e
fs_build fuzz >/dev/null
set +e
dir=$FS_BUILD/fuzz
if [ "${1:-}" = "--write-seeds" ]; then
  while read -r t; do mkdir -p "$FS_ROOT/fuzz/corpus/$t"; done < "$dir/fuzz_targets.txt"
  exec "$dir/bin/fuzz_seed_writer" "$FS_ROOT/fuzz/corpus"
fi
seconds=${1:-5}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && mapfile -t targets < <(grep . "$dir/fuzz_targets.txt")

failed=()
for t in "${targets[@]}"; do
  work=$(mktemp -d)
  mkdir -p "$FS_ROOT/fuzz/corpus/$t"
  echo "== fuzz $t (${seconds}s)"
  if ! (cd "$work" && "$dir/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$work" "$FS_ROOT/fuzz/corpus/$t" >"$work/log" 2>&1); then
    failed+=("$t")
    tail -n 40 "$work/log"
    mkdir -p "$FS_BUILD/fuzz-findings/$t"
    cp "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$FS_BUILD/fuzz-findings/$t/" 2>/dev/null
  else
    grep -E 'stat::number_of_executed_units|stat::new_units_added' "$work/log" | tr '\n' ' '; echo
  fi
  rm -rf "$work"
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (inputs in build/fuzz-findings/)"
  exit 1
fi
echo "fuzzing: no findings"
