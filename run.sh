#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ohmira.
set -euo pipefail
cd "$(dirname "$0")"
# Checked first, so that nobody waits for a build that cannot be shown.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Ohmira is a desktop program and needs a display; none is set (DISPLAY, WAYLAND_DISPLAY)." >&2
  echo "Without a screen, run it on a virtual one:  xvfb-run -a -s '-screen 0 1280x1024x24' ./run.sh" >&2
  exit 1
fi
./scripts/install-deps.sh run
# The program alone, in a folder of its own: test.sh's build keeps its tests.
cmake --preset program
cmake --build --preset program
exec ./build-program/shell/Ohmira "$@"
