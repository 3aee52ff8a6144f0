#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Moves folders that a fuzz step is done with into a folder of their own in
# WORK/discarded at once, and deletes that behind the step: the tens of
# thousands of inputs that a run finds can take half a minute to delete on a
# busy disk, a rename none.
#   fuzz/discard.sh WORK FOLDER...
set -euo pipefail
mkdir -p "$1/discarded"
bin=$(mktemp -d -p "$1/discarded")
shift
for folder in "$@"; do
  if [[ -e $folder ]]; then mv "$folder" "$bin/"; fi
done
# In a session of its own and with no output, so that nothing waits for it.
setsid rm -rf "$bin" </dev/null >/dev/null 2>&1 &
