#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Merges the kept corpus and what the fuzz targets found into a new kept
# corpus: libFuzzer's -merge=1 runs every input once, the smallest first, and
# keeps only those that reach coverage no input kept before them reached. A
# run finds tens of thousands of inputs, most of which only repeat what
# another worker found; the next runs start from the few thousand that keep
# the coverage. The merge goes on past an input that fails in it, so a
# failure is looked for in its log; the input is kept in CORPUS/../artifacts.
#   fuzz/merge.sh TARGET CORPUS FOLDER...
set -euo pipefail
fuzzer=$(realpath "$1")
corpus=$(realpath -m "$2")
shift 2
work=$(dirname "$corpus")
merged="$corpus.merging"
log="$work/merge.log"
rm -rf "$merged"
mkdir -p "$corpus" "$merged" "$work/artifacts"
folders=("$corpus")
for folder in "$@"; do
  if [[ -d $folder ]]; then folders+=("$(realpath "$folder")"); fi
done
inputs=$(find "${folders[@]}" -type f | wc -l)
if ((inputs == 0)); then
  rm -rf "$merged"
  echo "no inputs to merge"
  exit 0
fi
"$fuzzer" -merge=1 -timeout=10 -rss_limit_mb=2048 -max_len=131072 \
  -artifact_prefix="$work/artifacts/" "$merged" "${folders[@]}" >"$log" 2>&1 &&
  grep -q '^MERGE-OUTER: successful in 1 attempt' "$log" ||
  {
    tail -n 40 "$log"
    "$(dirname "$0")/show-artifacts.sh" "$work" "$log"
    rm -rf "$merged"
    exit 1
  }
"$(dirname "$0")/discard.sh" "$work" "$corpus"
mv "$merged" "$corpus"
echo "kept $(find "$corpus" -type f | wc -l) of $inputs inputs"
