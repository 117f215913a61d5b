#!/usr/bin/env bash
# with-wine.sh <command...>
# Runs one command (typically a ctest of build/win64, or a test program under
# wine64) inside a fresh Xvfb screen and Wine prefix, as the test script does.
#   ./scripts/with-wine.sh ctest --test-dir build/win64 -R filter --output-on-failure
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$FS_ROOT/scripts/wine-env.sh"
state="$FS_BUILD/wine-state-$$"
trap 'fs_wine_stop; rm -rf "$state"' EXIT
fs_wine_start "$state" || exit 1
"$@"
