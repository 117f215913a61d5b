# Shared by the build and test scripts: configure and build one of the builds.
#   native      Linux, release, with benchmarks
#   native-asan Linux, AddressSanitizer and UBSan, for the tests
#   win64       mingw-w64 x86_64, run under wine64 by the tests
#   win32       mingw-w64 i686, the shipping build
#   fuzz        clang with libFuzzer, ASan and UBSan: the fuzz targets
FS_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
FS_BUILD=${FS_BUILD:-$FS_ROOT/build}
FS_JOBS=${FS_JOBS:-$(nproc)}

fs_configure_args() {
  case "$1" in
    native)      echo "-DCMAKE_BUILD_TYPE=Release" ;;
    native-asan) echo "-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFS_SANITIZE=ON" ;;
    win64)       echo "-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE=$FS_ROOT/cmake/toolchain-win64.cmake" ;;
    fuzz)        echo "-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFS_FUZZ=ON -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14" ;;
    win32)       echo "-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=$FS_ROOT/cmake/toolchain-win32.cmake" ;;
    *) echo "unknown build $1" >&2; return 1 ;;
  esac
}

fs_build() {
  local name=$1 dir=$FS_BUILD/$1
  local args
  args=$(fs_configure_args "$name")
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    # shellcheck disable=SC2086
    cmake -S "$FS_ROOT" -B "$dir" -G Ninja $args
  fi
  cmake --build "$dir" -j "$FS_JOBS"
}
