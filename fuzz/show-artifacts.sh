#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints what broke and every input kept in WORK/artifacts, gzipped and in
# base64: a CI log may keep only its last lines, and these let the input be
# run again (base64 -d | gunzip > input; TARGET input).
#   fuzz/show-artifacts.sh WORK LOG
set -uo pipefail
work=$1
log=$2
grep -m 3 -e 'conversion fuzzer:' -e 'ERROR:' -e 'runtime error' "$log"
for artifact in "$work"/artifacts/*; do
  [[ -f $artifact ]] || continue
  echo "$(basename "$artifact") ($(stat -c %s "$artifact") bytes), gzip then base64:"
  gzip -9cn "$artifact" | base64 -w 0
  echo
done
exit 0
