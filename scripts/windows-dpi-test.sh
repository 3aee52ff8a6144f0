#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Win32 toolkit's controls test once more at 144 dpi (150 %), on an
# X server of its own with a screen of 1366x768: controls placed, anchored
# and fitted on the screen to the pixel at a scale that is not a whole one.
# The prefix's DPI is set for the run only and taken out again however the
# run ends, as every other run in the prefix expects 96.
# Usage: scripts/windows-dpi-test.sh WINDOWS_BUILD
set -euo pipefail
build=$(realpath "$1")
: "${WINEPREFIX:?WINEPREFIX names the prefix}"
export WINEDEBUG=-all
# Wine's menu builder would write the shortcuts of what runs here into the
# host's ~/.local/share.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
key='HKCU\Control Panel\Desktop'
restore() {
  "$wine" reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true
  "$wineserver" -w
}
trap restore EXIT
"$wine" reg add "$key" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
"$wineserver" -w
# The test holds the windows' DPI against it.
export KESTRANE_TEST_DPI=144 wine wineserver
xvfb-run -a -s "-screen 0 1366x768x24" sh -c \
  '"$wine" "$0"; status=$?; "$wineserver" -w; exit $status' \
  "$build/tests/ui/win32/ui_win32_controls_tests.exe"
