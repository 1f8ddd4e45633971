#!/usr/bin/env bash
# A virtual X display of its own with openbox on it, for one test program.
# -noreset: an X server resets when its last client leaves, and a client that
# connects meanwhile cannot open the display; with-openbox.sh's first look
# for the manager can leave before openbox has connected.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' "$here/with-openbox.sh" "$@"
