#!/usr/bin/env bash
# Builds the three builds (native, win64, win32) and fills dist/win32 with the
# eleven deliverables and their public headers.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
"$FS_ROOT/scripts/install-deps.sh"
for b in native win64 win32; do
  echo "== build $b"
  fs_build "$b"
done
rm -rf "$FS_ROOT/dist/win32"
cmake --install "$FS_BUILD/win32" --prefix "$FS_ROOT/dist/win32"
echo "== dist/win32"
ls -l "$FS_ROOT/dist/win32"
