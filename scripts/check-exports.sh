#!/usr/bin/env bash
# check-exports.sh <objdump> <binary> <expected-list> <arch>
# Compares the export table of a built deliverable with its expected list and
# checks that it imports nothing but Windows itself (static runtime).
# List format: one export per line; "i686: name" or "x86_64: name" for a name
# that only one target carries (decorated stdcall names); '#' starts a comment.
set -euo pipefail
objdump=$1 binary=$2 list=$3 arch=$4

expected=$(sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$list" | awk -v arch="$arch" '
  NF == 0 { next }
  /^(i686|x86_64):/ { split($0, p, ":"); if (p[1] == arch) { sub(/^[^:]*:[[:space:]]*/, ""); print } ; next }
  { print $1 }' | LC_ALL=C sort)

dump=$("$objdump" -p "$binary")
actual=$(printf '%s\n' "$dump" | awk '
  /^\[Ordinal\/Name Pointer\] Table/ { on = 1; next }
  on && NF == 0 { on = 0 }
  on { print $NF }' | LC_ALL=C sort)

status=0
if [ "$expected" != "$actual" ]; then
  echo "export table of $(basename "$binary") ($arch) differs from $(basename "$list"):"
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | sed 's/^/  /' || true
  status=1
fi

# Only Windows' own libraries may be imported.
allowed='^(kernel32|user32|gdi32|msvcrt|advapi32|comdlg32|comctl32|shell32|ole32|oleaut32|avicap32|winmm|msimg32|api-ms-win-crt-[a-z0-9-]+)\.dll$'
while read -r dll; do
  [ -z "$dll" ] && continue
  if ! printf '%s\n' "${dll,,}" | grep -Eq "$allowed"; then
    echo "$(basename "$binary") imports $dll, which Windows does not provide"
    status=1
  fi
done < <(printf '%s\n' "$dump" | sed -n 's/^[[:space:]]*DLL Name: //p')

[ $status -eq 0 ] && echo "$(basename "$binary") ($arch): $(printf '%s\n' "$actual" | grep -c . || true) exports as listed"
exit $status
