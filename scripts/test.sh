#!/usr/bin/env bash
# Runs every test: installs what is missing, builds the sanitised native
# build and both Windows builds, runs the native tests, the Windows tests
# under wine64 on an Xvfb screen, the export checks of both Windows builds,
# the source format and a short fuzzing run.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$FS_ROOT/scripts/wine-env.sh"
set -e
"$FS_ROOT/scripts/install-deps.sh"
for b in native-asan win64 win32; do
  echo "== build $b"
  fs_build "$b"
done
set +e

failed=()
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

echo "== native tests"
ctest --test-dir "$FS_BUILD/native-asan" -j "$FS_JOBS" --output-on-failure || failed+=(native)

echo "== Windows tests (wine64)"
trap fs_wine_stop EXIT
if fs_wine_start "$FS_BUILD/wine-state"; then
  ctest --test-dir "$FS_BUILD/win64" -j "$FS_JOBS" --output-on-failure || failed+=(win64)
else
  failed+=(wine-setup)
fi
fs_wine_stop
trap - EXIT

echo "== export tables (i686)"
ctest --test-dir "$FS_BUILD/win32" -j "$FS_JOBS" --output-on-failure || failed+=(win32)

echo "== source format"
"$FS_ROOT/scripts/check-format.sh" || failed+=(format)

if [ -x "$FS_ROOT/scripts/fuzz.sh" ] && [ "${FS_SKIP_FUZZ:-0}" != 1 ]; then
  echo "== fuzzing (short)"
  "$FS_ROOT/scripts/fuzz.sh" || failed+=(fuzz)
fi

if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all tests passed"
