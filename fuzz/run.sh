#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one fuzz target for a number of seconds on every core, starting from
# our seed logs and the corpus that earlier runs of any target left in the
# corpus folder. The workers share that folder and take up each other's finds
# as they go. Exits non-zero on any crash, timeout, leak or sanitizer report;
# the input that caused it is kept in CORPUS/../artifacts. FUZZ_WORKERS sets
# the number of workers (default: one a core).
#   fuzz/run.sh TARGET SECONDS CORPUS
set -euo pipefail
fuzzer=$(realpath "$1")
seconds=$2
corpus=$(realpath -m "$3")
workers=${FUZZ_WORKERS:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(dirname "$corpus")

# An input's first byte chooses the mode it is converted in (see
# fuzz/ConversionProperties.cpp): every seed log goes in once per mode.
modes=6
rm -rf "$work/seeds" "$work"/fuzz-*.log
mkdir -p "$corpus" "$work/seeds" "$work/artifacts"
for seed in "$root"/fuzz/corpus/* "$root"/tests/data/*.edi; do
  for ((mode = 0; mode < modes; ++mode)); do
    { printf "\\x$(printf %02x "$mode")"; cat "$seed"; } >"$work/seeds/$mode-$(basename "$seed")"
  done
done

# Files up to 128 KB: a run reads each whole into its 256 KiB buffer, but
# the memory target also cuts its reads short, so that lines end on every
# boundary of what the buffer holds. libFuzzer's workers
# each write their log to fuzz-N.log in the folder they start in; it prints
# each log whole as its worker ends.
set +e
(cd "$work" && "$fuzzer" -jobs="$workers" -workers="$workers" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=131072 -len_control=200 -dict="$root/fuzz/edi.dict" \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
  "$corpus" "$work/seeds") >"$work/fuzz.log" 2>&1
status=$?
set -e
grep -h -e '^#[0-9]*.*DONE' -e '^stat::' "$work"/fuzz-*.log || true
awk -v seconds="$seconds" -v workers="$workers" \
  '/^stat::number_of_executed_units:/ { runs += $2 }
   END { printf "%d workers ran %d inputs in %d s: %d a second\n",
           workers, runs, seconds, runs / seconds }' "$work"/fuzz-*.log
if ((status != 0)); then
  cat "$work"/fuzz-*.log >>"$work/fuzz.log"
  tail -n 40 "$work/fuzz.log"
  "$root/fuzz/show-artifacts.sh" "$work" "$work/fuzz.log"
fi
exit "$status"
