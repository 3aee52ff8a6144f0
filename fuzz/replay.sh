#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a fuzz target once over every input of a folder, in batches run side
# by side by FUZZ_WORKERS processes (default: one a core this process may run
# on): the inputs that the fast target without AddressSanitizer found, checked
# again with it.
#   fuzz/replay.sh TARGET FOLDER
set -euo pipefail
fuzzer=$(realpath "$1")
folder=$(realpath -m "$2")
workers=${FUZZ_WORKERS:-$(nproc)}
work=$(dirname "$folder")
logs="$work/logs-replay"
rm -rf "$logs"
mkdir -p "$folder" "$work/artifacts" "$logs"
inputs=$(find "$folder" -type f | wc -l)
# Four batches a worker, so that none waits long for the last.
batch=$(((inputs + 4 * workers - 1) / (4 * workers)))
batch=$((batch < 1 ? 1 : batch > 2000 ? 2000 : batch))
# Each batch writes its own log, as the reports of workers side by side in
# one file would be interleaved. A batch that fails marks its log and keeps
# the input it failed on with the artifacts (libFuzzer writes none for an
# input it was given as a file).
find "$folder" -type f -print0 |
  ARTIFACTS="$work/artifacts/" LOGS="$logs" xargs -0 -r -n "$batch" -P "$workers" bash -c \
    'log=$(mktemp -p "$LOGS" replay-XXXXXX)
     "$0" -runs=1 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$ARTIFACTS" "$@" \
       >/dev/null 2>"$log" || {
       status=$?
       mv "$log" "$log.failed"
       input=$(sed -n "s/^Running: //p" "$log.failed" | tail -n 1)
       [[ -f $input ]] && cp "$input" "$ARTIFACTS/replay-$(basename "$input")"
       exit "$status"
     }' \
    "$fuzzer" ||
  {
    cat "$logs"/*.failed >"$work/replay.log"
    tail -n 40 "$work/replay.log"
    "$(dirname "$0")/show-artifacts.sh" "$work" "$work/replay.log"
    exit 1
  }
echo "replayed $inputs inputs under $(basename "$fuzzer") on $workers workers"
