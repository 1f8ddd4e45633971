#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ohmira.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target Ohmira
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Ohmira is a desktop program and needs a display; none is set (DISPLAY, WAYLAND_DISPLAY)." >&2
  echo "Without a screen, run it on a virtual one:  xvfb-run -s '-screen 0 1280x1024x24' ./run.sh" >&2
  exit 1
fi
exec ./build/shell/Ohmira "$@"
