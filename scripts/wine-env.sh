# Sourced by test.sh: one Xvfb screen (800x600x24) and one persistent
# wineserver for a whole test run, with a Wine prefix made for the run.

fs_wine64() {
  if command -v wine64 >/dev/null 2>&1; then command -v wine64; else echo /usr/lib/wine/wine64; fi
}
fs_wineserver() {
  if [ -x /usr/lib/wine/wineserver64 ]; then echo /usr/lib/wine/wineserver64
  elif command -v wineserver >/dev/null 2>&1; then command -v wineserver
  else echo /usr/lib/wine/wineserver; fi
}

fs_wine_start() {
  local state=$1
  rm -rf "$state"; mkdir -p "$state"
  # Xvfb picks a free display itself and writes its number to fd 3.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$state/display" >"$state/xvfb.log" 2>&1 </dev/null &
  FS_XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    if [ -s "$state/display" ] && xdpyinfo -display ":$(cat "$state/display")" >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  if ! [ -s "$state/display" ]; then echo "Xvfb did not start" >&2; cat "$state/xvfb.log" >&2; return 1; fi
  export DISPLAY=":$(cat "$state/display")"
  export WINEPREFIX="$state/prefix"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEARCH=win64
  export FS_WINE64; FS_WINE64=$(fs_wine64)
  local server; server=$(fs_wineserver)
  "$FS_WINE64" wineboot -i >"$state/wineboot.log" 2>&1 </dev/null
  # A virtual desktop of the screen's size: without a window manager, hiding
  # or destroying a top-level window otherwise costs about two seconds.
  "$FS_WINE64" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 </dev/null
  "$FS_WINE64" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 800x600 /f >/dev/null 2>&1 </dev/null
  "$server" -k >/dev/null 2>&1 || true
  "$server" -w >/dev/null 2>&1 || true
  "$server" -p >/dev/null 2>&1 </dev/null
  # The first program after a server start also starts Wine's services,
  # which keep its standard handles; start them here, detached from any
  # pipe a test runner reads.
  "$FS_WINE64" wineboot >/dev/null 2>&1 </dev/null
  echo "wine: display $DISPLAY, prefix $WINEPREFIX"
}

fs_wine_stop() {
  "$(fs_wineserver)" -k >/dev/null 2>&1 || true
  if [ -n "${FS_XVFB_PID:-}" ]; then kill "$FS_XVFB_PID" 2>/dev/null || true; wait "$FS_XVFB_PID" 2>/dev/null || true; fi
}
