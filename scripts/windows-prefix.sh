#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Wine prefix that the Windows programs run in ($WINEPREFIX), and
# gives it Wine's own fonts: Debian's Wine finds them only there, and without
# them the title bars' buttons and the dialogs' "MS Sans Serif" fall back to
# other faces, so that the windows do not look as on Windows. Its menu
# builder is switched off, in the prefix's registry too, so that no Wine run in
# it writes the shortcuts of the setup under test into ~/.local/share.
set -euo pipefail
prefix=${WINEPREFIX:?WINEPREFIX names the prefix}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
if [ ! -d "$prefix/drive_c/windows" ]; then
  DISPLAY= "$wine" wineboot -i >/dev/null 2>&1
  "$wineserver" -w
fi
if ! grep -qx '"winemenubuilder.exe"=""' "$prefix/user.reg" 2>/dev/null; then
  "$wine" reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /t REG_SZ /d '' /f \
    >/dev/null 2>&1
  "$wineserver" -w
fi
fonts="$prefix/drive_c/windows/Fonts"
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/*.ttf; do
  [ -e "$fonts/$(basename "$font")" ] || cp "$font" "$fonts/"
done
