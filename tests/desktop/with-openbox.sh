#!/usr/bin/env bash
# Runs a test program on the X display given, under the openbox window
# manager, on Qt's X11 platform: what offscreen tests cannot show (window
# frames, the toolkit's X11 key bindings) shows here.
set -euo pipefail

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT

# The manager announces itself on the root window once it manages windows;
# on a busy machine that can take a while.
managed=false
for _ in $(seq 1 600); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    managed=true
    break
  fi
  sleep 0.05
done
if ! $managed; then
  echo "openbox did not start managing windows within 30 s" >&2
  exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
