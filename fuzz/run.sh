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

mkdir -p "$corpus" "$work/seeds" "$work/artifacts"
cp "$root"/fuzz/corpus/* "$work/seeds/"
cp "$root"/tests/data/*.edi "$work/seeds/" 2>/dev/null || true

# Files up to 128 KB reach past the 64 KB read buffer.
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=131072 -len_control=200 -dict="$root/fuzz/edi.dict" \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
  "$corpus" "$work/seeds"
