#!/usr/bin/env bash
# End-to-end: under a window manager the About box's outer frame is centred on the main window's
# client area (below its menu bar), and it asks for a close box only.
# Usage: about_box.sh path/to/tolvix
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail

program=$(realpath "${1:?usage: about_box.sh path/to/tolvix}")
size=1280x1024

source "$(dirname "$0")/lib.sh"
e2e_init about_box
e2e_need openbox import convert xwininfo xprop xdotool
e2e_start_x "$size"
e2e_start_wm --config-file /dev/null

e2e_start_program "$program"

# The main window, and its opening screen over (the view then shows the board's grey).
main=""
for _ in $(seq 1 100); do
  main=$(e2e_geometry "Tolvix: Orbel!")
  [ -n "$main" ] && break
  e2e_alive "before its window appeared"
  sleep 0.2
done
[ -n "$main" ] || e2e_fail "no main window within 20 s"
sleep 4.5
read -r X Y W H <<<"$(e2e_geometry "Tolvix: Orbel!")"

xdotool search --name "Tolvix: Orbel!" windowactivate --sync 2>/dev/null || true
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key a
box=""
for _ in $(seq 1 50); do
  box=$(e2e_geometry "About Tolvix")
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || e2e_fail "the About box did not open"
sleep 0.5 # the window manager frames it, the box settles
read -r bx by bw bh <<<"$(e2e_geometry "About Tolvix")"
id=$(xwininfo -name "About Tolvix" | awk '/Window id:/ {print $4}')
read -r fl fr ft fb < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')

# The menu bar's bottom: the first row of the board's grey in the main window's right column.
shot="$E2E_WORK/shot.png"
E2E_ANALYSED=$shot
import -window root "$shot"
column=$(convert "$shot" -crop "1x$H+$(( X + W - 3 ))+$Y" +repage -depth 8 txt:- |
  awk -F'[()]' 'NR > 1 { split($2, c, ","); printf "%s", (int(c[1]) == 128 && int(c[2]) == 128 && int(c[3]) == 128) ? "g" : "o" }')
before=${column%%g*}
[ "$before" != "$column" ] || e2e_fail "no view found below the menu bar"
menu=${#before}

want_x=$(( X + W / 2 ))
want_y=$(( Y + menu + (H - menu) / 2 ))
outer_w=$(( bw + fl + fr ))
outer_h=$(( bh + ft + fb ))
left=$(( bx - fl ))
top=$(( by - ft ))
[ "$left" -eq $(( want_x - outer_w / 2 )) ] && [ "$top" -eq $(( want_y - outer_h / 2 )) ] ||
  e2e_fail "the box's frame is at ($left, $top), centred it would be at ($(( want_x - outer_w / 2 )), $(( want_y - outer_h / 2 )))"

# A close box only: the move and close functions of the Motif hints, a size that cannot change.
read -r _ functions _ < <(xprop -id "$id" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
(( (functions & 0x18) == 0 && (functions & 0x20) != 0 )) ||
  e2e_fail "the box asks for window functions $functions (minimize 0x8, maximize 0x10, close 0x20)"
xprop -id "$id" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && e2e_fail "the box can be maximized"

e2e_stop_program 20 # with the About box open
echo "PASS: the About box's ${outer_w}x${outer_h} frame is centred on ($want_x, $want_y); SIGTERM ended it with 0"
