#!/usr/bin/env bash
# A virtual X display of its own with openbox on it, for one test program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# xvfb-run -a picks a display number by the lock files in /tmp, which can
# race with other X servers starting and stopping on a shared machine; the
# display it hands over then cannot be opened. The test has not run yet
# then (with-openbox.sh says so with status 75), so another display is tried.
for attempt in 1 2 3; do
  status=0
  xvfb-run -a -s '-screen 0 1280x1024x24' "$here/with-openbox.sh" "$@" || status=$?
  if [ "$status" -ne 75 ]; then
    exit "$status"
  fi
  echo "under-openbox: display $attempt of 3 could not be opened" >&2
done
exit 75
