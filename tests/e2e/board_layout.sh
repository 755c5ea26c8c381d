#!/usr/bin/env bash
# End-to-end: a new board chosen in the Options dialog shows at once, under a window manager.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game opens on the medium square board (its odd cells pure blue, its frame olive). Options,
# "Circ&le", "Sm&all", OK: the new game's board must be on the screen without any resize, the
# small circle's dark grey cells drawn and not one pixel of the square's blue or olive left.
# Usage: board_layout.sh path/to/tolvix
set -euo pipefail
program=$(realpath "${1:?usage: board_layout.sh path/to/tolvix}")
source "$(dirname "$0")/lib.sh"
e2e_init board_layout
e2e_need openbox xprop xdotool import convert
e2e_start_x 1280x1024

e2e_write_profile <<'INI'
[Tolvix]
boardSize=5
boardShape=0
nPieces=2
nPlayers=2
nHumans=1
PlayLevel=1
maxThrow=6
playSound=0
DisplayPhotos=0
INI

# count_colour R G B: pixels of exactly that colour in the last shot, above the status bar.
count_colour() {
  convert "$E2E_SCREEN" -crop 1280x960+0+0 +repage -fill black +opaque "rgb($1,$2,$3)" \
    -fill white -opaque "rgb($1,$2,$3)" -format '%[fx:int(mean*w*h+0.5)]' info:
}

e2e_start_wm --sm-disable
xdotool mousemove 4 300
e2e_open_board "$program"
main=$E2E_MAIN
e2e_wait_square green "the square board shows Start"
E2E_ANALYSED="$E2E_WORK/square.png"
cp "$E2E_SCREEN" "$E2E_ANALYSED"
blue=$(count_colour 0 0 255)
olive=$(count_colour 192 192 0)
[ "$blue" -gt 10000 ] && [ "$olive" -gt 1000 ] ||
  e2e_fail "the medium square board is not on the screen ($blue blue, $olive olive pixels)"

# "&Options..." stands on the menu bar itself.
xdotool key alt+o
e2e_wait_window '^Tolvix Options$' 10
xdotool windowactivate --sync "$E2E_WINDOW" 2>/dev/null || e2e_fail "the Options dialog cannot take the focus"
xdotool key alt+l
sleep 0.3
xdotool key alt+a
sleep 0.3
xdotool key Return
e2e_wait_gone '^Tolvix Options$' 10
e2e_alive "after the Options dialog"

# The new game's board within a few seconds, with no resize of the window.
E2E_ANALYSED="$E2E_WORK/circle.png"
for _ in $(seq 1 25); do
  sleep 0.2
  e2e_shoot
  blue=$(count_colour 0 0 255)
  olive=$(count_colour 192 192 0)
  grey=$(count_colour 64 64 64)
  [ "$blue" -eq 0 ] && [ "$olive" -eq 0 ] && [ "$grey" -gt 1000 ] && break
done
cp "$E2E_SCREEN" "$E2E_ANALYSED"
[ "$blue" -eq 0 ] && [ "$olive" -eq 0 ] ||
  e2e_fail "the old square board is still on the screen ($blue blue, $olive olive pixels)"
[ "$grey" -gt 1000 ] || e2e_fail "the small circle board is not drawn ($grey dark grey pixels)"

e2e_stop_program 20
[ "$(e2e_profile_value boardShape)" = 1 ] && [ "$(e2e_profile_value boardSize)" = 3 ] ||
  e2e_fail "the settings were not kept (boardShape $(e2e_profile_value boardShape), boardSize $(e2e_profile_value boardSize))"
echo "PASS: Options changed the board to the small circle and the screen showed it at once"
