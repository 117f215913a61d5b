#!/usr/bin/env bash
# CTest's emulator for the win64 build: runs a Windows program under wine64 in
# the screen and prefix that scripts/test.sh set up.
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
  echo "wine-run: run the Windows tests through scripts/test.sh, which starts Xvfb and the Wine prefix" >&2
  exit 2
fi
exec "${FS_WINE64:-/usr/lib/wine/wine64}" "$@"
