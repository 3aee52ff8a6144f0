#!/usr/bin/env bash
# Runs one fuzz target for a number of seconds, starting from our seed logs
# and the corpus that earlier runs of any target left in the corpus folder.
# Exits non-zero on any crash, timeout, leak or sanitizer report; the input
# that caused it is kept in CORPUS/../artifacts.
#   fuzz/run.sh TARGET SECONDS CORPUS
set -euo pipefail
fuzzer=$1
seconds=$2
corpus=$3
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(dirname "$corpus")

# An input's first byte chooses the mode it is converted in (see
# fuzz/ConversionProperties.cpp): every seed log goes in once per mode.
modes=6
rm -rf "$work/seeds"
mkdir -p "$corpus" "$work/seeds" "$work/artifacts"
for seed in "$root"/fuzz/corpus/* "$root"/tests/data/*.edi; do
  for ((mode = 0; mode < modes; ++mode)); do
    { printf "\\x$(printf %02x "$mode")"; cat "$seed"; } >"$work/seeds/$mode-$(basename "$seed")"
  done
done

# Files up to 128 KB reach past the 64 KB read buffer.
set +e
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=131072 -len_control=200 -dict="$root/fuzz/edi.dict" \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
  "$corpus" "$work/seeds" 2>&1 | tee "$work/fuzz.log"
status=${PIPESTATUS[0]}
set -e
if ((status != 0)); then "$root/fuzz/show-artifacts.sh" "$work" "$work/fuzz.log"; fi
exit "$status"
