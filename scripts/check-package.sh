#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian package as a user would, checks that both programs start
# from /usr/bin, then purges it and checks that nothing of it is left. Runs as
# root (CI) or through sudo. Usage: scripts/check-package.sh PACKAGE.deb
set -euo pipefail
cd "$(dirname "$0")/.."
package=${1:?usage: $0 PACKAGE.deb}
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
work=$(mktemp -d)
pids=()

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
  # A failed check must not leave the package on the machine.
  if dpkg-query -W -f='${Status}' kestrane 2>/dev/null | grep -q installed; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq kestrane >/dev/null
  fi
}
trap cleanup EXIT

fail() {
  echo "check-package: $*" >&2
  exit 1
}

echo "== install $package"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./$package"
dpkg-query -L kestrane >"$work/files"

echo "== kestrane-convert from /usr/bin"
[ "$(command -v kestrane-convert)" = /usr/bin/kestrane-convert ] || fail "kestrane-convert is not /usr/bin's"
[ "$(/usr/bin/kestrane-convert --version)" = "kestrane-convert 1.0" ] || fail "kestrane-convert --version"
/usr/bin/kestrane-convert -o - tests/data/iaru-144.edi | cmp - tests/data/iaru-144.adi ||
  fail "the installed kestrane-convert converts a log differently"
man -w kestrane-convert | grep -qx /usr/share/man/man1/kestrane-convert.1.gz || fail "man kestrane-convert"
man -w kestrane | grep -qx /usr/share/man/man1/kestrane.1.gz || fail "man kestrane"

# On the offscreen platform nothing outside the process can see a window:
# this shows that the program finds every library and its platform, starts
# without failing, and is still in its event loop after 3 s, which SIGTERM
# ends.
echo "== kestrane from /usr/bin, offscreen"
status=0
QT_QPA_PLATFORM=offscreen timeout -k 5 3 /usr/bin/kestrane || status=$?
[ "$status" -eq 124 ] || fail "kestrane on the offscreen platform ended with status $status before 3 s"

# On a virtual X server the window itself can be seen: the main window, with
# its caption, mapped and viewable. Alt+F4, its File > Exit shortcut, then
# ends the program normally.
echo "== kestrane from /usr/bin, on Xvfb"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
/usr/bin/kestrane 2>"$work/kestrane.log" &
app=$!
pids+=("$app")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kestrane ver 1\.0  by ') ||
  fail "no main window shown within 20 s: $(cat "$work/kestrane.log")"
echo "main window $window: $(xdotool getwindowname "$window")"
xdotool windowfocus --sync "$window" key alt+F4
for _ in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "kestrane did not end on Alt+F4"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "kestrane ended with status $status on Alt+F4: $(cat "$work/kestrane.log")"
unset DISPLAY

echo "== purge"
DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq kestrane
! dpkg-query -W kestrane 2>/dev/null | grep -q . || fail "dpkg still knows kestrane"
left=()
while read -r path; do
  [ -e "$path" ] || [ -L "$path" ] || continue
  # Folders such as /usr/bin stay for the packages that share them.
  [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  left+=("$path")
done <"$work/files"
[ ${#left[@]} -eq 0 ] || fail "left after purge: ${left[*]}"
echo "check-package: installed, both programs started (and the desktop one ended), removed without a trace"
