#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one fuzz target for a number of seconds on every core. It starts from
# our seed logs and the smallest inputs of the kept corpus, at most RATE of
# them for each second of the run: every worker runs each of them once before
# it mutates any, and libFuzzer's time limit does not cut that short, so the
# start is kept to a fraction of the run. The workers put what they find into
# FINDS, emptied first, and take up each other's finds from there as they go.
# Exits non-zero on any crash, timeout, leak or sanitizer report; the input
# that caused it is kept in FINDS/../artifacts. FUZZ_WORKERS sets the number of
# workers (default: one a core this process may run on).
#   fuzz/run.sh TARGET SECONDS FINDS CORPUS RATE
set -euo pipefail
fuzzer=$(realpath "$1")
seconds=$2
finds=$(realpath -m "$3")
corpus=$(realpath -m "$4")
rate=$5
workers=${FUZZ_WORKERS:-$(nproc)}
# libFuzzer takes 0 seconds for no limit.
((seconds > 0)) || { echo "run.sh: SECONDS must be more than 0" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(dirname "$finds")
logs="$work/logs-$(basename "$fuzzer")"

# An input's first byte chooses the mode it is converted in (see
# fuzz/ConversionProperties.cpp): every seed log goes in once per mode.
modes=6
"$root/fuzz/discard.sh" "$work" "$work/seeds" "$work/start" "$finds" "$logs"
mkdir -p "$corpus" "$finds" "$work/seeds" "$work/start" "$work/artifacts" "$logs"
for seed in "$root"/fuzz/corpus/* "$root"/tests/data/*.edi; do
  for ((mode = 0; mode < modes; ++mode)); do
    { printf "\\x$(printf %02x "$mode")"; cat "$seed"; } >"$work/seeds/$mode-$(basename "$seed")"
  done
done
# Linked, not copied: a worker changes no input that it did not find itself.
find "$corpus" -type f -printf '%s %p\n' | sort -n |
  awk -v most="$((rate * seconds))" 'NR <= most { sub(/^[0-9]+ /, ""); print }' |
  xargs -r -d '\n' ln -t "$work/start"
kept=$(find "$corpus" -type f | wc -l)
started=$(find "$work/start" -type f | wc -l)
seeds=$(find "$work/seeds" -type f | wc -l)
echo "$workers workers start from $started of the $kept inputs kept and $seeds seeds"

# Files up to 128 KB: a run reads each whole into its 256 KiB buffer, but
# the memory target also cuts its reads short, so that lines end on every
# boundary of what the buffer holds. libFuzzer's workers
# each write their log to fuzz-N.log in the folder they start in; it prints
# each log whole as its worker ends.
set +e
(cd "$logs" && "$fuzzer" -jobs="$workers" -workers="$workers" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=131072 -len_control=200 -dict="$root/fuzz/edi.dict" \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
  "$finds" "$work/start" "$work/seeds") >"$logs/fuzz.log" 2>&1
status=$?
set -e
grep -h -e '^#[0-9]*.*DONE' -e '^stat::' "$logs"/fuzz-*.log || true
awk -v seconds="$seconds" -v workers="$workers" \
  '/^stat::number_of_executed_units:/ { runs += $2 }
   END { printf "%d workers ran %d inputs in %d s: %d a second\n",
           workers, runs, seconds, runs / seconds }' "$logs"/fuzz-*.log
echo "$(find "$finds" -type f | wc -l) inputs found"
if ((status != 0)); then
  cat "$logs"/fuzz-*.log >>"$logs/fuzz.log"
  tail -n 40 "$logs/fuzz.log"
  "$root/fuzz/show-artifacts.sh" "$work" "$logs/fuzz.log"
fi
exit "$status"
