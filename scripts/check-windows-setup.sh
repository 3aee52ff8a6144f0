#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Windows setup silently under Wine as a user's machine would
# run it, checks what it installed, converts a log with the installed
# program, uninstalls it silently and checks that it left nothing behind:
# no file or folder, no Start menu entry, no key of its own in the registry.
# Usage: scripts/check-windows-setup.sh SETUP.exe
set -euo pipefail
cd "$(dirname "$0")/.."
setup=$(realpath "$1")
export WINEDEBUG=-all
prefix=${WINEPREFIX:-$HOME/.wine}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "check-windows-setup: $*" >&2; exit 1; }

# What Wine itself changes as it runs is left out of the comparison.
snapshot() {
  (cd "$prefix/drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune \
    -o -path './users/*/AppData/Local/Temp' -prune -o -print | sort) > "$1"
}
uninstall_key() {
  "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrane' 2>/dev/null
}

"$wine" cmd /c exit 0 >/dev/null 2>&1 || true
"$wineserver" -w
snapshot "$work/before"

"$wine" "$setup" /S
"$wineserver" -w
root="$prefix/drive_c/Program Files/Kestrane"
for file in kestrane-convert.exe Uninstall.exe README.md LICENSE.txt doc/edi-and-adif.md; do
  [ -f "$root/$file" ] || fail "the setup did not install $file"
done
menu=$(find "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
  -maxdepth 1 -type d -name 'Kestrane*' | head -n 1)
[ -n "$menu" ] || fail "no Start menu folder of Kestrane's"
[ -n "$(find "$menu" -name '*.lnk')" ] || fail "no shortcut in the Start menu folder"
uninstall_key | grep -q DisplayName || fail "the uninstaller is not listed among the apps"
"$wine" reg query 'HKLM\Software\The Kestrane developers\Kestrane' >/dev/null 2>&1 ||
  fail "the setup did not record its folder where the uninstaller finds it"

version=$("$wine" "$root/kestrane-convert.exe" --version | tr -d '\r')
[ "$version" = "kestrane-convert 1.0" ] || fail "the installed program says '$version'"
cp examples/iaru-144.edi "$work/"
"$wine" "$root/kestrane-convert.exe" -o "$work/iaru-144.adi" "$work/iaru-144.edi"
cmp -s "$work/iaru-144.adi" tests/data/iaru-144.adi ||
  fail "the installed program's ADIF differs from tests/data/iaru-144.adi"

"$wine" "$root/Uninstall.exe" /S
"$wineserver" -w
# The uninstaller runs from a copy of itself, which Wine may still hold.
for _ in 1 2 3 4 5 6 7 8 9 10; do [ -e "$root" ] || break; sleep 1; "$wineserver" -w; done
snapshot "$work/after"
if ! diff "$work/before" "$work/after" > "$work/left"; then
  cat "$work/left" >&2
  fail "the uninstaller left these behind"
fi
if uninstall_key >/dev/null; then fail "the uninstaller left its registry key"; fi
if "$wine" reg query 'HKLM\Software\The Kestrane developers\Kestrane' >/dev/null 2>&1; then
  fail "the uninstaller left the key of the install folder"
fi
echo "check-windows-setup: installed, converted, uninstalled without a trace"
