#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws kestrane.exe's windows to PNG files in BUILD/screenshots, under Wine
# in a desktop window of its own on the X display $DISPLAY: there Wine draws
# the title bars and frames as Windows does, with no window manager needed.
# Usage: scripts/windows-screenshots.sh BUILD
set -euo pipefail
build=$(realpath "$1")
: "${DISPLAY:?an X display is needed: make windows-screenshots starts one}"
export WINEDEBUG=-all
# Wine's menu builder would write the shortcuts of what runs here into the
# host's ~/.local/share.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
out="$build/screenshots"
rm -rf "$out"
mkdir -p "$out"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The desktop's own process ends with the program; wineserver -w waits for
# both.
(cd "$build" && "$wine" explorer /desktop=Kestrane,1024x768 \
  tests/ui/win32/kestrane-screenshots.exe screenshots) >"$log" 2>&1 || true
"$wineserver" -w
expected=14
made=$(find "$out" -name '*.png' | wc -l)
if [ "$made" -ne "$expected" ]; then
  cat "$log" >&2
  echo "windows-screenshots: $made of $expected pictures made" >&2
  exit 1
fi
ls "$out"
