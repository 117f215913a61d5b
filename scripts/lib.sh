# shellcheck shell=bash
# Shared by the build and test scripts: configure and build one of the builds.
#   native      Linux, release, with benchmarks
#   native-asan Linux, AddressSanitizer and UBSan, for the tests
#   win64       mingw-w64 x86_64, run under wine64 by the tests
#   win32       mingw-w64 i686, the shipping build
#   fuzz        clang with libFuzzer, ASan and UBSan: the fuzz targets
FS_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
FS_BUILD=${FS_BUILD:-$FS_ROOT/build}
# Absolute, since the scripts change folders (a relative one counts from here).
case $FS_BUILD in /*) ;; *) FS_BUILD=$PWD/$FS_BUILD ;; esac
FS_JOBS=${FS_JOBS:-$(nproc)}

# The CMake arguments of a build, one a line.
fs_configure_args() {
  case "$1" in
    native)      printf '%s\n' -DCMAKE_BUILD_TYPE=Release ;;
    native-asan) printf '%s\n' -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFS_SANITIZE=ON ;;
    win64)       printf '%s\n' -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_TOOLCHAIN_FILE=$FS_ROOT/cmake/toolchain-win64.cmake" ;;
    fuzz)        printf '%s\n' -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFS_FUZZ=ON -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 ;;
    win32)       printf '%s\n' -DCMAKE_BUILD_TYPE=Release "-DCMAKE_TOOLCHAIN_FILE=$FS_ROOT/cmake/toolchain-win32.cmake" ;;
    *) echo "unknown build $1" >&2; return 1 ;;
  esac
}

# fs_configure <dir> <cmake arguments...>
# Configures <dir> from $FS_ROOT unless it was last configured from the same
# tree with the same arguments (and the same CC and CXX, which CMake reads on
# a first configure only); the stamp file fs-configure.txt records them.
# Other arguments start from an empty cache: CMake would keep the cached
# value of an option no longer given, and refuses another compiler in an
# existing cache.
fs_configure() {
  local dir=$1
  shift
  local stamp=$dir/fs-configure.txt
  local want
  want=$(printf '%s\n' cmake -S "$FS_ROOT" -G Ninja "$@" "CC=${CC:-}" "CXX=${CXX:-}")
  if [ -f "$dir/CMakeCache.txt" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    return 0
  fi
  if [ -f "$dir/CMakeCache.txt" ]; then
    echo "== configure $dir again: its arguments changed" >&2
  fi
  rm -rf "$stamp" "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  cmake -S "$FS_ROOT" -B "$dir" -G Ninja "$@" || return 1
  printf '%s\n' "$want" >"$stamp"
}

# fs_locked <lock file> <command...>
# Runs the command while holding the lock, so that scripts started together
# take turns on one build folder instead of configuring and building it at
# the same time. The command itself runs without the lock's descriptor, so
# nothing it leaves running holds the lock.
fs_locked() {
  local lock=$1
  shift
  (
    if ! flock -n 9; then
      echo "== waiting for $lock" >&2
      flock 9 || exit 1
    fi
    "$@" 9>&-
  ) 9>"$lock"
}

fs_configure_and_build() {
  local dir=$1
  shift
  fs_configure "$dir" "$@" && cmake --build "$dir" -j "$FS_JOBS"
}

# fs_build <build>: configures (when needed) and builds build/<build>.
fs_build() {
  local name=$1 dir=$FS_BUILD/$1 list
  local -a args
  list=$(fs_configure_args "$name") || return 1
  mapfile -t args <<<"$list"
  mkdir -p "$dir" || return 1
  fs_locked "$dir/fs-build.lock" fs_configure_and_build "$dir" "${args[@]}"
}
