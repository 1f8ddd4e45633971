#!/usr/bin/env bash
# Cross-builds the core and its whole suite for arm64 Linux and Windows x86-64
# and runs it there: under qemu-aarch64 and under Wine, each called by ctest
# through the toolchain's emulator. The same table of cases as on x86-64.
#   scripts/cross-check.sh [arm64|windows-x64 ...]   (default: both)
set -euo pipefail
cd "$(dirname "$0")/.."

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(arm64 windows-x64)

scripts/install-deps.sh cross

for preset in "${targets[@]}"; do
  echo "== the core suite for $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  if [ "$preset" = windows-x64 ]; then
    # One persistent Wine server for the run saves its start-up per program.
    # The prefix is made before ctest starts: Wine's service processes would
    # otherwise inherit ctest's output pipe and keep it waiting.
    export WINEPREFIX="$PWD/build-windows-x64/wine-prefix" WINEDEBUG=-all
    mkdir -p "$WINEPREFIX"
    wineserver -p
    trap 'wineserver -k || true' EXIT
    wineboot -i >/dev/null 2>&1
  fi
  ctest --preset "$preset"
done
