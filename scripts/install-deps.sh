#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages the build, the tests and the tools need,
# skipping those already present. Runs apt-get as root, else through sudo.
# Then installs the npm package the tests read ADIF back with. With
# --windows, also what the Windows build needs: mingw-w64, GoogleTest's
# sources, Wine and its fonts to run the tests and the desktop program,
# xvfb-run and the xauth it needs for the desktop program's X server, NSIS
# for the installer, and Python-Markdown for the installer's HTML documents.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ make pkg-config
  libicu-dev
  libgtest-dev libgmock-dev
  qt6-base-dev fonts-liberation2
  xvfb xdotool
  libbenchmark-dev hyperfine valgrind
  clang libclang-rt-14-dev
  scdoc
  dpkg-dev file lintian appstream man-db
  # Tests hold courses and maps against Python and librsvg's renderer.
  python3 librsvg2-bin
)
if [ "${1:-}" = "--windows" ]; then
  packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine nsis zip xvfb xauth python3 python3-markdown)
fi
# Node.js may come from elsewhere with its own npm; Debian's only when none is there.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The independent ADIF reader of the ADIF 3 tests (tests/adif-reader), at the
# version its lock file names; installed again when the lock file changes.
reader=tests/adif-reader
if ! cmp -s "$reader/package-lock.json" "$reader/node_modules/.installed-lock.json"; then
  echo "Installing the npm packages of $reader"
  npm ci --prefix "$reader" --no-audit --no-fund --loglevel=error
  cp "$reader/package-lock.json" "$reader/node_modules/.installed-lock.json"
fi
