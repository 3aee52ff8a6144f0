#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Wine prefix that the Windows programs run in ($WINEPREFIX), and
# gives it Wine's own fonts: Debian's Wine finds them only there, and without
# them the title bars' buttons and the dialogs' "MS Sans Serif" fall back to
# other faces, so that the windows do not look as on Windows.
set -euo pipefail
prefix=${WINEPREFIX:?WINEPREFIX names the prefix}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
if [ ! -d "$prefix/drive_c/windows" ]; then
  WINEDEBUG=-all DISPLAY= "$wine" wineboot -i >/dev/null 2>&1
  "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -w
fi
fonts="$prefix/drive_c/windows/Fonts"
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/*.ttf; do
  [ -e "$fonts/$(basename "$font")" ] || cp "$font" "$fonts/"
done
