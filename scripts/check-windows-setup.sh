#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Windows setup silently under Wine as a user's machine would
# run it, checks what it installed (both programs, the Start menu shortcut to
# kestrane.exe, a desktop shortcut only when asked for with /DESKTOP),
# converts a log with the installed program, uninstalls it silently and
# checks that it left nothing behind: no file or folder, no shortcut, no key
# of its own in the registry. Once without the desktop shortcut, once with.
# Usage: scripts/check-windows-setup.sh SETUP.exe
set -euo pipefail
cd "$(dirname "$0")/.."
setup=$(realpath "$1")
export WINEDEBUG=-all
# Wine's menu builder would write the shortcuts of what runs here into the
# host's ~/.local/share.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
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

# The setup's shortcuts on a desktop: the all users' one, or the user's.
desktop_links() {
  find "$prefix/drive_c/users" -path '*/Desktop/*' -name 'Kestrane*.lnk' 2>/dev/null
}

# Installs silently with the options given, checks, uninstalls, checks.
check_setup() {
  "$wine" "$setup" /S "$@"
  "$wineserver" -w
  root="$prefix/drive_c/Program Files/Kestrane"
  for file in kestrane.exe kestrane-convert.exe Uninstall.exe README.md LICENSE.txt doc/edi-and-adif.md; do
    [ -f "$root/$file" ] || fail "the setup did not install $file"
  done
  menu=$(find "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    -maxdepth 1 -type d -name 'Kestrane*' | head -n 1)
  [ -n "$menu" ] || fail "no Start menu folder of Kestrane's"
  [ -f "$menu/Kestrane.lnk" ] || fail "no shortcut to the desktop program in the Start menu folder"
  strings -a "$menu/Kestrane.lnk" | grep -qi 'kestrane\.exe' ||
    fail "the Start menu shortcut does not start kestrane.exe"
  if [ "${1:-}" = /DESKTOP ]; then
    [ -n "$(desktop_links)" ] || fail "/DESKTOP made no desktop shortcut"
  else
    [ -z "$(desktop_links)" ] || fail "a desktop shortcut nobody asked for: $(desktop_links)"
  fi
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
}

check_setup
echo "check-windows-setup: installed without a desktop shortcut, converted, uninstalled without a trace"
check_setup /DESKTOP
echo "check-windows-setup: installed with a desktop shortcut, uninstalled without a trace"
