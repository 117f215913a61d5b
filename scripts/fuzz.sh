#!/usr/bin/env bash
# fuzz.sh [seconds-per-target] [target...]
# Builds the libFuzzer targets (clang, ASan, UBSan) and runs each one for the
# given time (default 5 s) on a copy of its seeds in fuzz/corpus/<target>.
# Fails on any crash, sanitizer report, leak, timeout (10 s) or
# out-of-memory. Prints the coverage each target reached, and keeps every
# input the fuzzer wrote out (crash-*, leak-*, timeout-*, oom-*, and the
# slow-unit-* of inputs that took 2 s or more, which do not fail the run) in
# build/fuzz-findings/<target>/.
#   ./scripts/fuzz.sh               short run of every target (CI)
#   ./scripts/fuzz.sh 300 bmp_read  five minutes of one target
#   ./scripts/fuzz.sh --write-seeds rewrite the seed corpus
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "$0")/lib.sh"
set -e
fs_build fuzz >/dev/null
set +e
dir=$FS_BUILD/fuzz
if [ "${1:-}" = "--write-seeds" ]; then
  while read -r t; do mkdir -p "$FS_ROOT/fuzz/corpus/$t"; done <"$dir/fuzz_targets.txt"
  exec "$dir/bin/fuzz_seed_writer" "$FS_ROOT/fuzz/corpus"
fi
seconds=${1:-5}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && mapfile -t targets < <(grep . "$dir/fuzz_targets.txt")

# "cov: 123 ft: 456 corp: 7/89b" of the last status line, and the units run
# and added from the final stats.
coverage() {
  local log=$1 status
  status=$(grep -E ' cov: [0-9]+' "$log" | tail -n 1 | grep -oE '(cov|ft|corp): [^ ]+' | tr '\n' ' ')
  printf '%s%s\n' "${status:-no coverage reported }" \
    "$(grep -E 'stat::(number_of_executed_units|new_units_added)' "$log" |
      sed -E 's/stat::number_of_executed_units: */runs: /; s/stat::new_units_added: */new: /' | tr '\n' ' ')"
}

failed=()
kept=()
for t in "${targets[@]}"; do
  work=$(mktemp -d)
  mkdir -p "$FS_ROOT/fuzz/corpus/$t"
  echo "== fuzz $t (${seconds}s)"
  # New inputs go to $work (the first corpus); the fuzzer writes what it
  # finds into its working folder, $work too.
  (cd "$work" && "$dir/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -report_slow_units=2 \
    -rss_limit_mb=2048 -print_final_stats=1 "$work" "$FS_ROOT/fuzz/corpus/$t" >"$work/log" 2>&1)
  status=$?
  [ $status -ne 0 ] && tail -n 40 "$work/log"
  echo "$t: $(coverage "$work/log")"
  findings=()
  for f in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$work"/slow-unit-*; do
    [ -f "$f" ] && findings+=("$f")
  done
  if [ ${#findings[@]} -ne 0 ]; then
    mkdir -p "$FS_BUILD/fuzz-findings/$t"
    cp "${findings[@]}" "$FS_BUILD/fuzz-findings/$t/"
    echo "$t: kept $(basename -a "${findings[@]}" | tr '\n' ' ')in $FS_BUILD/fuzz-findings/$t/"
    kept+=("$t")
  fi
  [ $status -ne 0 ] && failed+=("$t")
  rm -rf "$work"
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (inputs in $FS_BUILD/fuzz-findings/)"
  exit 1
fi
if [ ${#kept[@]} -ne 0 ]; then
  echo "fuzzing: no failures; slow inputs kept for: ${kept[*]} (in $FS_BUILD/fuzz-findings/)"
else
  echo "fuzzing: no findings"
fi
