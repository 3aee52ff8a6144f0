#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Windows setup silently under Wine as a user's machine would
# run it, checks what it installed (both programs, the documents as HTML with
# a README for Windows, the Start menu folder, a desktop shortcut and a PATH
# entry only when asked for), runs the installed programs, from another
# folder through the PATH too, uninstalls it silently and checks that it left
# nothing behind: no file or folder, no shortcut, no registry key or value
# that names Kestrane, each PATH as it was. Before that it checks the setup
# itself: our icon on the setup and on its uninstaller, our branding, the
# product named Kestrane on its pages, and "Run Kestrane" on the finish page.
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
icon=assets/windows/kestrane.ico
root="$prefix/drive_c/Program Files/Kestrane"
user_environment='HKCU\Environment'
all_environment='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'

fail() { echo "check-windows-setup: $*" >&2; exit 1; }

# Waits for every program of the prefix to end, and so for the registry to
# be written to its files; a program still running after a silent setup, as
# a desktop program started from the finish page would be, fails.
settle() {
  timeout 120 "$wineserver" -w || fail "a program still runs after: $*"
}

# What Wine itself changes as it runs is left out of the comparison.
snapshot() {
  (cd "$prefix/drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune \
    -o -path './users/*/AppData/Local/Temp' -prune -o -print | sort) > "$1"
}
# Every key and value of the registry that names Kestrane.
registry_mentions() {
  cat "$prefix/system.reg" "$prefix/user.reg" | grep -i kestrane || true
}
path_of() {
  "$wine" reg query "$1" /v Path 2>/dev/null | tr -d '\r' | grep -i '^ *Path ' || echo "no PATH"
}
desktop_links() {
  find "$prefix/drive_c/users" -path '*/Desktop/*' -name 'Kestrane*.lnk' 2>/dev/null
}
menu_folder() {
  find "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    -maxdepth 1 -type d -name 'Kestrane*' | head -n 1
}

# The setup and what it was made from.
python3 scripts/same-icon.py "$setup" "$icon" || fail "the setup does not show our icon"
script="$(dirname "$setup")/_CPack_Packages/win64/NSIS/project.nsi"
[ -f "$script" ] || fail "no $script, the script the setup was made from"
grep -q '^ *BrandingText "Kestrane ' "$script" || fail "the setup's branding is not ours"
grep -q '^ *!define MUI_FINISHPAGE_RUN_TEXT "Run Kestrane"$' "$script" ||
  fail "the finish page has no 'Run Kestrane'"
# Texts the user reads name the product Kestrane; kestrane in lower case is
# only a file's name.
lower=$(grep -v '^ *;' "$script" | grep -o '"[^"]*"' |
  sed -E 's/kestrane(-convert)?(-[0-9.]+-win64-setup)?\.(exe|ico)|kestrane-convert//g' |
  grep -E '(^|[^[:alnum:]_/\\.-])kestrane([^[:alnum:]_.-]|$)' || true)
[ -z "$lower" ] || fail "texts of the setup name the product in lower case: $lower"

"$wine" cmd /c exit 0 >/dev/null 2>&1 || true
settle "wine's start"
snapshot "$work/before"
[ -z "$(registry_mentions)" ] || fail "the prefix names Kestrane before the setup ran"
# The registry's mentions of Kestrane and the PATHs, as they are to be after
# uninstalling.
record_registry() {
  registry_mentions > "$work/registry-before"
  path_of "$user_environment" > "$work/user-path-before"
  path_of "$all_environment" > "$work/all-path-before"
}
record_registry

# Runs kestrane-convert as a command prompt in C:\ finds it, or not.
convert_from_elsewhere() {
  (cd "$work" && "$wine" cmd /c 'cd /d C:\ && kestrane-convert --version' 2>/dev/null |
    tr -d '\r' | tail -n 1) || true
}

# Installs silently with the options given, checks, uninstalls, checks.
check_setup() {
  "$wine" "$setup" /S "$@"
  settle "the silent setup $*"
  for file in kestrane.exe kestrane-convert.exe Uninstall.exe README.html LICENSE.txt \
    doc/edi-and-adif.html doc/transliteration.html; do
    [ -f "$root/$file" ] || fail "the setup did not install $file"
  done
  left=$(cd "$root" && find . -name '*.md' -o -name 'performance*')
  [ -z "$left" ] || fail "the setup installed $left"
  python3 scripts/same-icon.py "$root/Uninstall.exe" "$icon" ||
    fail "the uninstaller does not show our icon"
  # The README of the Windows setup speaks of Windows only.
  if grep -n -i -E 'linux|debian|apt-get|sudo|/usr/|make (run|test|package|windows)|build/' \
    "$root/README.html" >&2; then
    fail "the installed README speaks of more than Windows"
  fi
  grep -q 'href="doc/edi-and-adif.html"' "$root/README.html" ||
    fail "the installed README does not link the HTML of edi-and-adif"

  menu=$(menu_folder)
  [ -n "$menu" ] || fail "no Start menu folder of Kestrane's"
  [ -f "$menu/Kestrane.lnk" ] || fail "no shortcut to the desktop program in the Start menu folder"
  strings -a "$menu/Kestrane.lnk" | grep -qi 'kestrane\.exe' ||
    fail "the Start menu shortcut does not start kestrane.exe"
  for link in "Kestrane README" "EDI and ADIF in Kestrane"; do
    { strings -a "$menu/$link.lnk"; strings -a -e l "$menu/$link.lnk"; } | grep -ci '\.html$' >/dev/null ||
      fail "'$link' does not open an HTML file"
  done
  case " $* " in
    *" /DESKTOP "*) [ -n "$(desktop_links)" ] || fail "/DESKTOP made no desktop shortcut" ;;
    *) [ -z "$(desktop_links)" ] || fail "a desktop shortcut nobody asked for: $(desktop_links)" ;;
  esac
  "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrane' 2>/dev/null |
    grep -q DisplayName || fail "the uninstaller is not listed among the apps"

  version=$("$wine" "$root/kestrane-convert.exe" --version | tr -d '\r')
  [ "$version" = "kestrane-convert 1.0" ] || fail "the installed program says '$version'"
  cp examples/iaru-144.edi "$work/"
  "$wine" "$root/kestrane-convert.exe" -o "$work/iaru-144.adi" "$work/iaru-144.edi"
  cmp -s "$work/iaru-144.adi" tests/data/iaru-144.adi ||
    fail "the installed program's ADIF differs from tests/data/iaru-144.adi"
  found=$(convert_from_elsewhere)
  case " $* " in
    *" /PATH="*) [ "$found" = "kestrane-convert 1.0" ] ||
      fail "with $*, kestrane-convert is not found from C:\\: '$found'" ;;
  esac

  "$wine" "$root/Uninstall.exe" /S
  settle "the silent uninstaller"
  # The uninstaller runs from a copy of itself, which Wine may still hold.
  for _ in 1 2 3 4 5 6 7 8 9 10; do [ -e "$root" ] || break; sleep 1; settle "the uninstaller"; done
  snapshot "$work/after"
  if ! diff "$work/before" "$work/after" > "$work/left"; then
    cat "$work/left" >&2
    fail "the uninstaller left these behind"
  fi
  registry_mentions > "$work/registry-after"
  diff "$work/registry-before" "$work/registry-after" >&2 ||
    fail "the registry names Kestrane where it did not before"
  [ "$(path_of "$user_environment")" = "$(cat "$work/user-path-before")" ] ||
    fail "after uninstalling, the user's PATH is '$(path_of "$user_environment")'"
  [ "$(path_of "$all_environment")" = "$(cat "$work/all-path-before")" ] ||
    fail "after uninstalling, every user's PATH is '$(path_of "$all_environment")'"
}

check_setup
[ "$(convert_from_elsewhere)" != "kestrane-convert 1.0" ] || fail "kestrane-convert found without /PATH"
echo "check-windows-setup: installed without options, converted, uninstalled without a trace"
check_setup /DESKTOP /PATH=user
echo "check-windows-setup: installed with a desktop shortcut and on the user's PATH, uninstalled without a trace"
check_setup /PATH=all
echo "check-windows-setup: installed on every user's PATH, uninstalled without a trace"

# A PATH that holds the folder already, in its own letter case, gets no second
# entry, and keeps its own after uninstalling; a user's PATH with entries of
# its own keeps them, and their type (no empty entry: Wine's cmd stops
# searching the PATH at one).
"$wine" reg add "$user_environment" /v Path /t REG_EXPAND_SZ /d 'c:\program files\kestrane' /f >/dev/null
settle "reg add"
record_registry
check_setup /PATH=user
"$wine" reg add "$user_environment" /v Path /t REG_SZ /d 'C:\Tools;C:\More;' /f >/dev/null
settle "reg add"
record_registry
check_setup /PATH=user
"$wine" reg delete "$user_environment" /v Path /f >/dev/null
settle "reg delete"
echo "check-windows-setup: a user's own PATH entries kept, the setup's alone added and taken out"

# An option the setup does not know stops it before anything is installed.
status=0
"$wine" "$setup" /S /PATH=everyone || status=$?
settle "the setup with /PATH=everyone"
[ "$status" -eq 2 ] || fail "/PATH=everyone: the setup ended with $status, not 2"
[ ! -e "$root" ] || fail "/PATH=everyone: the setup installed"
echo "check-windows-setup: /PATH=everyone refused"
