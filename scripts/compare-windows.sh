#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Linux and the Windows kestrane-convert (under Wine) on every
# example, test and fuzz seed log in every mode, and fails on any difference
# in the ADIF bytes (its creation time aside), the messages or the exit
# status. Then converts logs whose names are not ASCII and checks how errors
# name them, and that the Windows program stays small.
# Usage: scripts/compare-windows.sh LINUX_BUILD WINDOWS_BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$(realpath "$1/cli/kestrane-convert")
windows=$(realpath "$2/cli/kestrane-convert.exe")
export WINEDEBUG=-all
# Wine's menu builder would write the shortcuts of what runs here into the
# host's ~/.local/share.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "compare-windows: $*" >&2; failures=$((failures + 1)); }

# Runs one converter: its standard output, without the creation time, then
# its messages and exit status, in one file.
run() {
  local into=$1; shift
  local status=0
  "$@" > "$into.out" 2> "$into.err" || status=$?
  sed -i '/CREATED_TIMESTAMP/d' "$into.out"
  echo "exit $status" >> "$into.err"
}

compared=0
for input in $(find examples tests/data fuzz/corpus -type f -not -name '*.adi' | sort); do
  for mode in "" "--lenient" "--adif3" "--lenient --adif3" "--check" "--check --lenient"; do
    output="-o -"
    case $mode in --check*) output="" ;; esac
    # shellcheck disable=SC2086
    run "$work/linux" "$linux" $mode $output "$input"
    # shellcheck disable=SC2086
    run "$work/windows" "$wine" "$windows" $mode $output "$input"
    cmp -s "$work/linux.out" "$work/windows.out" || fail "$input $mode: the output differs"
    cmp -s "$work/linux.err" "$work/windows.err" ||
      fail "$input $mode: the messages differ: $(diff "$work/linux.err" "$work/windows.err" | head -5)"
    compared=$((compared + 1))
  done
done
echo "compare-windows: $compared runs compared"

# Several logs into one file, as a user converts them.
"$linux" -o "$work/linux.adi" examples/*.edi
"$wine" "$windows" -o "$work/windows.adi" examples/*.edi
cmp -s "$work/linux.adi" "$work/windows.adi" || fail "examples into one file: the files differ"

# The same logs named by a pattern in a folder as Windows names it, which the
# Windows program expands itself: what the shell's expansion gives the Linux one.
pattern="$("$wine" winepath -w "$PWD/examples" | tr -d '\r')\\*.edi"
"$wine" "$windows" -o "$work/pattern.adi" "$pattern"
cmp -s "$work/linux.adi" "$work/pattern.adi" || fail "$pattern: the file differs"
checked=$("$wine" "$windows" --check "$pattern")
[ "$checked" = "$("$linux" --check examples/*.edi)" ] || fail "--check $pattern: $checked"

# Names beyond ASCII, converted and named in errors as they are spelled.
for name in "Łódź 2m.edi" "Ödeshög.edi" "Москва 70cm.edi"; do
  cp examples/iaru-144.edi "$work/$name"
  "$wine" "$windows" -o "$work/$name.adi" "$work/$name" || fail "$name: did not convert"
  cmp -s "$work/$name.adi" tests/data/iaru-144.adi || fail "$name: the ADIF differs"
  printf '[REG1TEST;1]\r\nTName=Broken\r\n' > "$work/$name"
  message=$("$wine" "$windows" -o "$work/$name.adi" "$work/$name" 2>&1 >/dev/null || true)
  case $message in *"$name"*) ;; *) fail "$name: the error does not name the file: $message" ;; esac
done

size=$(stat -c %s "$windows")
[ "$size" -le $((4 * 1024 * 1024)) ] || fail "kestrane-convert.exe is $size bytes, over 4 MiB"
echo "compare-windows: kestrane-convert.exe is $size bytes"

[ "$failures" -eq 0 ] || { echo "compare-windows: $failures differences" >&2; exit 1; }
echo "compare-windows: the Windows build writes the Linux build's bytes and messages"
