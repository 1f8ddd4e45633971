#!/usr/bin/env bash
# Runs a test program on the X display given, under the openbox window
# manager, on Qt's X11 platform: what offscreen tests cannot show (window
# frames, the toolkit's X11 key bindings) shows here.
set -euo pipefail

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT

# The manager announces itself on the root window once it manages windows.
for _ in $(seq 1 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    break
  fi
  sleep 0.05
done

QT_QPA_PLATFORM=xcb "$@"
