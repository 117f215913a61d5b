#!/usr/bin/env bash
# filter.dll's benchmark in one run: every operation's core beside OpenCV
# doing the same work (native build), with the full time of its export as a
# host calls it (64-bit Windows build under wine) in the summary's last
# column: the bitmap conversions, the allocation of the per-call work block
# and the first touch of its pages, and the core. Under the table, those
# parts apart from the core, timed on the photo in the same rounds. Both
# run pinned to one core.
#
#   scripts/bench-filter.sh [bench_filter options...]
#
# FS_BENCH_CORE picks the core (default: the last one); FS_BENCH_NO_WINE=1
# leaves the exports out. Other engineers' work shares the machine: the
# summary gives medians of interleaved repetitions, and a noisy run is best
# run again (e.g. with --benchmark_repetitions=9).
set -euo pipefail
. "$(dirname "$0")/lib.sh"
core=${FS_BENCH_CORE:-$(( $(nproc) - 1 ))}
fs_build native >/dev/null
args=()
if [ "${FS_BENCH_NO_WINE:-0}" != 1 ]; then
  fs_build win64 >/dev/null
  . "$FS_ROOT/scripts/wine-env.sh"
  trap fs_wine_stop EXIT
  fs_wine_start "$FS_BUILD/bench-wine-state" >/dev/null
  exports="$FS_BUILD/bench-wine-state/exports.csv"
  (cd "$FS_BUILD/bench-wine-state" &&
    taskset -c "$core" "$FS_WINE64" "$FS_BUILD/win64/bin/bench_filter_exports.exe" >"$exports")
  fs_wine_stop
  trap - EXIT
  args+=("--exports=$exports")
fi
taskset -c "$core" "$FS_BUILD/native/bin/bench_filter" "${args[@]}" "$@"
