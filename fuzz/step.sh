#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one step of make fuzz and prints its wall time after it, whether it
# passed or failed, so that a log shows where the time of a run went.
#   fuzz/step.sh NAME COMMAND [ARGUMENT...]
set -uo pipefail
name=$1
shift
start=$(date +%s.%N)
"$@"
status=$?
seconds=$(date +%s.%N | awk -v start="$start" '{ printf "%.1f", $1 - start }')
if ((status == 0)); then
  echo "== $name: $seconds s"
else
  echo "== $name: failed after $seconds s"
fi
exit "$status"
