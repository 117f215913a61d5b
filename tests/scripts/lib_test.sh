#!/usr/bin/env bash
# Checks scripts/lib.sh on a tiny CMake project: a build folder is configured
# again exactly when its arguments change (a removed option does not linger
# in the cache, another compiler is taken), and builds of one folder started
# together take turns.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=../../scripts/lib.sh
. "$(dirname "$0")/../../scripts/lib.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

FS_ROOT=$tmp/src
mkdir -p "$FS_ROOT"
cat >"$FS_ROOT/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(lib_test LANGUAGES C)
file(APPEND ${CMAKE_BINARY_DIR}/runs.txt "run\n")
CMAKE
dir=$tmp/build
runs() { grep -c . "$dir/runs.txt" 2>/dev/null || echo 0; }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$dir/CMakeCache.txt"; }
configure() { fs_configure "$dir" "$@" >"$tmp/log" 2>&1 || { cat "$tmp/log"; fail "configure $*"; }; }

configure -DFS_OPTION=1
[ "$(runs)" = 1 ] || fail "first configure ran $(runs) times"
configure -DFS_OPTION=1
[ "$(runs)" = 1 ] || fail "the same arguments configured again"
configure -DFS_OPTION=2
[ "$(runs)" = 2 ] || fail "a changed option did not configure again"
[ "$(cached FS_OPTION)" = 2 ] || fail "FS_OPTION is '$(cached FS_OPTION)' after changing it to 2"
configure
[ "$(runs)" = 3 ] || fail "a removed option did not configure again"
[ -z "$(cached FS_OPTION)" ] || fail "a removed option stayed in the cache as '$(cached FS_OPTION)'"

# Another compiler: CMake alone would refuse it in the existing cache.
if command -v clang-14 >/dev/null 2>&1; then
  configure -DCMAKE_C_COMPILER=clang-14
  [ "$(cached CMAKE_C_COMPILER_ID)" = Clang ] || [ "$(basename "$(cached CMAKE_C_COMPILER)")" = clang-14 ] ||
    fail "the compiler is '$(cached CMAKE_C_COMPILER)' after asking for clang-14"
  configure -DCMAKE_C_COMPILER=gcc
  [ "$(basename "$(cached CMAKE_C_COMPILER)")" = gcc ] ||
    fail "the compiler is '$(cached CMAKE_C_COMPILER)' after asking for gcc"
fi

# A folder configured before the stamp existed is configured again once.
rm -f "$dir/fs-configure.txt"
before=$(runs)
configure -DCMAKE_C_COMPILER=gcc
configure -DCMAKE_C_COMPILER=gcc
[ "$(runs)" = $((before + 1)) ] || fail "a folder without its stamp ran $(($(runs) - before)) configures"

# A configure that fails leaves no stamp: the next call tries again.
before=$(runs)
echo 'message(FATAL_ERROR "broken")' >>"$FS_ROOT/CMakeLists.txt"
fs_configure "$dir" -DCMAKE_C_COMPILER=gcc -DFS_OPTION=3 >/dev/null 2>&1 && fail "a broken configure succeeded"
sed -i '/broken/d' "$FS_ROOT/CMakeLists.txt"
configure -DCMAKE_C_COMPILER=gcc -DFS_OPTION=3
[ "$(cached FS_OPTION)" = 3 ] || fail "no configure after a failed one"

# Two holders of one lock take turns: each writes start, waits, writes end.
turn() { echo "start $1" >>"$tmp/turns"; sleep 0.5; echo "end $1" >>"$tmp/turns"; }
fs_locked "$tmp/lock" turn a 2>/dev/null &
fs_locked "$tmp/lock" turn b 2>/dev/null &
wait
order=$(cut -d' ' -f1 "$tmp/turns" | tr '\n' ' ')
[ "$order" = "start end start end " ] || fail "two holders of the lock overlapped: $order"

if [ $failures -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "lib.sh: configure and lock behave"
