#!/usr/bin/env bash
# On the X display given: starts Ohmira.exe under Wine, waits until it has
# painted, opens the series divider from the menu with the keyboard, types
# Vin 12, R1 1000 and R2 2000, solves Vout, and reads the result back through
# the clipboard (Wine hands the Windows clipboard to X). Ends the program and
# leaves a screenshot of the solved divider.
# Usage: start-and-solve.sh OHMIRA.EXE SCREENSHOT.png
set -euo pipefail
exe=$1
shot=$2

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
wine "$exe" >/dev/null 2>&1 &
program=$!
trap 'kill "$program" "$wm" 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT

colours() { import -window root "$1" && convert "$1" -format %k info:; }

# The frame: a window of Wine's program class, painted with more than a few
# colours (menu text, the status bar, the document area).
window=
for _ in $(seq 1 60); do
  sleep 1
  kill -0 "$program" 2>/dev/null || { echo "the program ended early"; exit 1; }
  window=$(xdotool search --onlyvisible --class ohmira.exe 2>/dev/null | tail -n 1 || true)
  [ -n "$window" ] && [ "$(colours "$shot")" -gt 50 ] && break
done
[ -n "$window" ] || { echo "the program showed no window within a minute"; exit 1; }
echo "the frame painted with $(colours "$shot") colours"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 1
# 计算程序(&F) > 电阻串联分压(&U): the divider opens with Vin focused.
xdotool key --delay 300 alt+f u
sleep 2
# Vin, R1, R2, then into Vout; V&out: solves Vout.
xdotool type --delay 80 12
xdotool key Tab
xdotool type --delay 80 1000
xdotool key Tab
xdotool type --delay 80 2000
xdotool key Tab alt+o
sleep 2
# The solve key leaves the focus in Vout: out and back in selects its text,
# and Ctrl+Ins copies it.
xdotool key --delay 200 shift+Tab Tab ctrl+Insert
sleep 1
result=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
import -window root "$shot"
echo "Vout after solving: '$result'"
[ "$result" = 8 ] || { echo "the divider did not solve Vout = 8 V"; exit 1; }
