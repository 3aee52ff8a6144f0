#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times kestrane-convert.exe under Wine against kestrane-floor.exe, its floor:
# the same inputs read to their end and a new file of the mode's output size
# written 64 KiB at a time. The workloads are those of make bench: one log of
# 9999 QSOs, and 200 logs of 1500 QSOs. Each mode runs alternately with its
# floor for WINDOWS_BENCH_ROUNDS rounds (9 by default), the order turned every
# round so that drift of the machine hits both alike; the table shows medians,
# and a ratio is the median of the rounds' ratios. The ratios are reported,
# not judged: the script fails only when a run fails.
#
# Usage: scripts/windows-bench.sh BUILD (the Windows build folder)
#
# Wall time is kestrane-run.exe's: QueryPerformanceCounter around
# CreateProcessW and the wait for the child. CPU time cannot come from
# GetProcessTimes of the child: Wine 8 gives some 0.1 s for any child, whether
# it writes nothing or 1.5 GB. Wine starts a child as an orphaned Linux
# process, so each run is wrapped by a reaper that makes itself the orphans'
# parent (PR_SET_CHILD_SUBREAPER) and takes the child's user and system time
# from wait4: all of the child's own work, Wine's loading of it included, as
# Windows would count it.
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "Usage: $0 BUILD" >&2
  exit 2
fi
build=$(realpath "$1")
rounds=${WINDOWS_BENCH_ROUNDS:-9}
wine=${WINE:-/usr/lib/wine/wine64}
wineserver=${WINESERVER:-$(dirname "$wine")/wineserver64}
export WINEPREFIX=${WINEPREFIX:-$build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# A new prefix is made without asking to install Mono and Gecko, and with no
# menu builder, which would write into the host's ~/.local/share.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

convert=${WINDOWS_BENCH_CONVERT:-$build/cli/kestrane-convert.exe}
floor=$build/bench/kestrane-floor.exe
runner=$build/bench/kestrane-run.exe
edigen=$build/bench/kestrane-edigen.exe
for program in "$convert" "$floor" "$runner" "$edigen"; do
  if [[ ! -f $program ]]; then
    echo "windows-bench: $program is missing; build it with make windows" >&2
    exit 1
  fi
done
work=$build/bench-work
rm -rf "$work"
mkdir -p "$work"
# Inputs and outputs are named relative to the work folder, which keeps 200
# inputs far below the 32767 characters of a Windows command line.
cd "$work"

# One wineserver for the whole run: without it every Wine start that finds
# none boots the prefix's services again, which would be timed.
# It may start before the prefix is made: Wine makes it in the first run.
mkdir -p "$WINEPREFIX"
"$wineserver" -p60 2>/dev/null || true

# Runs kestrane-run.exe with the arguments given under the reaper; prints
# "WALL_MS CPU_MS" of the one run, or fails with the child's errors.
reaper='
import ctypes, os, signal, subprocess, sys
signal.alarm(600)
if ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0) != 0:  # PR_SET_CHILD_SUBREAPER
    sys.exit("windows-bench: cannot become a subreaper")
name = os.path.basename(sys.argv[1])[:15]
runner = subprocess.Popen(sys.argv[2:], stdout=subprocess.PIPE)
lines = runner.stdout.read().decode().splitlines()
status, cpu, children = None, 0.0, 0
while status is None or children < len(lines):
    pid = os.waitid(os.P_ALL, 0, os.WEXITED | os.WNOWAIT).si_pid
    with open(f"/proc/{pid}/stat") as stat:
        comm = stat.read().split("(", 1)[1].rsplit(")", 1)[0]
    _, code, usage = os.wait4(pid, 0)
    if pid == runner.pid:
        status = os.waitstatus_to_exitcode(code)
    elif comm == name:
        cpu += usage.ru_utime + usage.ru_stime
        children += 1
if status != 0 or len(lines) != 1:
    sys.exit(status or 1)
print(lines[0].split()[1], f"{cpu * 1e3:.3f}")
'
# TimeRun OUTPUT PROGRAM ARGUMENT...: one run, OUTPUT deleted before it.
TimeRun() {
  local output=$1
  shift
  if ! python3 -c "$reaper" "$1" "$wine" "$runner" -n 1 -d "$output" -e errors.txt -- "$@"; then
    echo "windows-bench: this run failed: $*" >&2
    cat errors.txt >&2
    exit 1
  fi
}

Megabytes() { awk -v bytes="$1" 'BEGIN { printf "%.2f", bytes / 1e6 }'; }
Median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The logs, written by the generator that make bench uses, from the same seeds.
mkdir a b
"$wine" "$edigen" -s 1 -n 9999 a/log1.edi
"$wine" "$edigen" -s 1000 -n 1500 $(for log in $(seq 200); do echo "b/log$log.edi"; done)

modes=("" "--lenient --adif3")
modeNames=("default" "--lenient --adif3")
printf 'Machine: %s, nproc %s, %s; %s\n' \
  "$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)" "$(nproc)" \
  "$(uname -sr)" "$("$wine" --version)"
size=$(stat -c %s "$convert")
printf 'kestrane-convert.exe: %s bytes (%s MB)\n' "$size" "$(Megabytes "$size")"
printf 'Medians of %s rounds under Wine. floor: kestrane-floor.exe writing the mode'"'"'s\n' "$rounds"
printf 'output size; ratios: medians of the rounds'"'"' ratios (targets: wall at most\n'
printf '1.5x, CPU at most 2.0x). CPU: user and system time of the child, from Linux.\n\n'

for workload in a b; do
  inputs=("$workload"/*.edi)
  # Numbered as make bench numbers them.
  inputs=($(printf '%s\n' "${inputs[@]}" | sort -V))
  if [[ $workload == a ]]; then
    title="(a) 1 log of 9999 QSOs"
  else
    title="(b) 200 logs of 1500 QSOs"
  fi
  printf '%s: input %s MB in %d file(s)\n' "$title" \
    "$(Megabytes "$(cat "${inputs[@]}" | wc -c)")" "${#inputs[@]}"
  printf '  %-20s %9s %9s %9s %9s %7s %7s %8s\n' "" "wall ms" "CPU ms" "floor" "floor" \
    "wall/" "CPU/" "output"
  printf '  %-20s %9s %9s %9s %9s %7s %7s %8s\n' "" "" "" "wall ms" "CPU ms" "floor" "floor" "MB"
  for m in "${!modes[@]}"; do
    read -r -a options <<<"${modes[$m]}"
    # The first conversion warms the page cache and gives the floor its size.
    TimeRun converted.adi "$convert" "${options[@]}" -o converted.adi "${inputs[@]}" >/dev/null
    bytes=$(stat -c %s converted.adi)
    TimeRun floor.adi "$floor" floor.adi "$bytes" "${inputs[@]}" >/dev/null
    : >times.txt
    for ((round = 0; round < rounds; ++round)); do
      for turn in 0 1; do
        if (((round + turn) % 2 == 0)); then
          converted=$(TimeRun converted.adi "$convert" "${options[@]}" -o converted.adi "${inputs[@]}")
        else
          floored=$(TimeRun floor.adi "$floor" floor.adi "$bytes" "${inputs[@]}")
        fi
      done
      echo "$converted $floored" >>times.txt
      if [[ $(stat -c %s converted.adi) != "$bytes" ]]; then
        echo "windows-bench: the output of ${modeNames[$m]} changed between runs" >&2
        exit 1
      fi
    done
    wall=$(awk '{ print $1 }' times.txt | Median)
    cpu=$(awk '{ print $2 }' times.txt | Median)
    floorWall=$(awk '{ print $3 }' times.txt | Median)
    floorCpu=$(awk '{ print $4 }' times.txt | Median)
    wallRatio=$(awk '{ print $1 / $3 }' times.txt | Median)
    cpuRatio=$(awk '$4 > 0 { print $2 / $4 }' times.txt | Median)
    printf '  %-20s %9.1f %9.1f %9.1f %9.1f %6.2fx %6.2fx %8s\n' "${modeNames[$m]}" \
      "$wall" "$cpu" "$floorWall" "$floorCpu" "$wallRatio" "$cpuRatio" \
      "$(Megabytes "$bytes")"
  done
  echo
done
rm -rf "$work"

# kestrane.exe's start to the first paint of its main window, where there is
# a display for it.
startup=$build/bench/kestrane-startup.exe
if [[ -n "${DISPLAY:-}" && -x "$startup" && -f "$build/ui/kestrane.exe" ]]; then
  echo "kestrane.exe under Wine:"
  timeout 600 "$wine" "$startup" "$("$wine" winepath -w "$build/ui/kestrane.exe" 2>/dev/null)" \
    "$rounds" | tr -d '\r' | tail -n 1
fi
