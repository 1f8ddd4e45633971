#!/usr/bin/env bash
# Runs a command as a screen reader's session would: a virtual X display, a
# D-Bus session of its own (the accessibility bus and its registry start on
# demand inside it and end with it), and openbox to give the windows focus.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# -noreset, as tests/desktop/under-openbox.sh says why.
exec xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' \
  dbus-run-session -- "$here/../desktop/with-openbox.sh" "$@"
