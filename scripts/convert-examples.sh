#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Converts the bundled example logs with the command-line converter.
set -euo pipefail
build=${1:-build}
output="$build/examples.adi"
"$build/cli/kestrane-convert" -o "$output" examples/*.edi
echo "Converted $(ls examples/*.edi | wc -l) example logs into $output"
