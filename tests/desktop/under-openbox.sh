#!/usr/bin/env bash
# A virtual X display of its own with openbox on it, for one test program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec xvfb-run -a -s '-screen 0 1280x1024x24' "$here/with-openbox.sh" "$@"
