#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a fuzz target once over every input of a corpus: the inputs that the
# fast target without AddressSanitizer found, checked again with it.
#   fuzz/replay.sh TARGET CORPUS
set -euo pipefail
fuzzer=$1
corpus=$2
work=$(dirname "$corpus")
mkdir -p "$work/artifacts"
find "$corpus" -type f -print0 |
  xargs -0 -r -n 2000 "$fuzzer" -runs=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/" >/dev/null 2>"$work/replay.log" ||
  {
    tail -n 40 "$work/replay.log"
    "$(dirname "$0")/show-artifacts.sh" "$work" "$work/replay.log"
    exit 1
  }
echo "replayed $(find "$corpus" -type f | wc -l) inputs under $(basename "$fuzzer")"
