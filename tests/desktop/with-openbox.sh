#!/usr/bin/env bash
# Runs a test program on the X display given, under the openbox window
# manager, on Qt's X11 platform: what offscreen tests cannot show (window
# frames, the toolkit's X11 key bindings) shows here. The display's server
# must not reset when a client leaves (Xvfb -noreset; see under-openbox.sh).
set -euo pipefail

# Openbox's own words are kept for the case that it stops on its own.
wm_log=$(mktemp)
openbox --sm-disable >"$wm_log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; rm -f "$wm_log"' EXIT

# The manager announces itself on the root window once it manages windows;
# on a busy machine that can take a while.
deadline=$((SECONDS + 30))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "openbox stopped before it managed windows:" >&2
    cat "$wm_log" >&2
    exit 1
  fi
  if [ "$SECONDS" -ge "$deadline" ]; then
    echo "openbox did not start managing windows within 30 s" >&2
    exit 1
  fi
  sleep 0.05
done

# Wine's desktop process draws on the display it was started on, and one
# started before this display (by wineboot, say) would show the program
# nowhere: a Wine program gets a Wine server and desktop of its own here,
# whose output goes nowhere, so that no pipe of the caller's waits on it.
# It is gone afterwards; the next Wine program starts a server of its own.
if [ "$(basename "$1")" = wine ]; then
  wineserver -k 2>/dev/null || true
  wineserver -w
  wineserver -p </dev/null >/dev/null 2>&1
  status=0
  "$@" || status=$?
  wineserver -k 2>/dev/null || true
  wineserver -w
  exit "$status"
fi
QT_QPA_PLATFORM=xcb "$@"
