#!/usr/bin/env bash
# Installs, from Debian's packages, whatever this machine lacks to build and
# test the project: native and mingw-w64 compilers, CMake and Ninja, the
# GoogleTest sources, Google Benchmark, OpenCV (benchmarks only), wine64,
# Xvfb, clang with its fuzzer runtime, and clang-format.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  googletest libbenchmark-dev libopencv-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  wine wine64 xvfb x11-utils
  clang-14 libclang-rt-14-dev llvm-14 clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
