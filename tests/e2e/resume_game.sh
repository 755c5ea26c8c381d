#!/usr/bin/env bash
# End-to-end: an unfinished game of two people survives SIGTERM and comes back on Enter.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two people (red and yellow) play a few turns by the keyboard on the 5 board with two pieces
# each; the last turn stops with its throw on the square. SIGTERM ends the program, which keeps
# the game; the next start asks "Continue the unfinished game?" after the opening screen, and
# Enter (Yes, the default) brings back the same board, pixel for pixel, throw included.
# Usage: resume_game.sh path/to/tolvix
set -euo pipefail
program=$(realpath "${1:?usage: resume_game.sh path/to/tolvix}")
source "$(dirname "$0")/lib.sh"
e2e_init resume_game
e2e_need openbox xprop xdotool xwininfo import convert compare
e2e_start_x 1280x1024

e2e_write_profile <<'INI'
[Tolvix]
boardSize=5
boardShape=0
nPieces=2
nPlayers=2
nHumans=2
player1=1
player2=1
PlayLevel=1
maxThrow=6
animationSpeed=2
NumbersSpeed=3
playSound=0
INI
saved="$XDG_STATE_HOME/tolvix/game"

deadline=$((SECONDS + 120))
in_time() {
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the test ran out of time ($*)"
}

# The board as shown: the main window's client area without its menu bar and status bar.
board_shot() { # file
  local x y w h
  read -r x y w h < <(e2e_geometry 'Tolvix: Orbel!')
  [ -n "${h:-}" ] || e2e_fail "no geometry of the main window"
  e2e_shoot
  convert "$E2E_SCREEN" -crop "${w}x$((h - 80))+$x+$((y + 40))" +repage "$1"
}

e2e_start_wm --sm-disable
xdotool mousemove 4 300
e2e_open_board "$program"
e2e_start_game

while [ "$E2E_MOVES" -lt 4 ]; do
  in_time "playing after $E2E_THROWS throws and $E2E_MOVES moves"
  [ -z "$(e2e_windows_named "$E2E_END_DIALOGS")" ] || e2e_fail "the game ended within four moves"
  e2e_keyboard_step "red yellow" || sleep 0.2
done
# One more throw, left waiting for its move: Tab brings the cursor to the square, Enter throws.
before=$(e2e_square_colour)
xdotool key Tab
sleep 0.3
xdotool key Return
sleep 1.5 # a throw without a move shows "Sorry!" for a second and passes the turn
xdotool mousemove "$E2E_SQUARE_X" "$E2E_SQUARE_Y"
sleep 0.3
board_shot "$E2E_WORK/before.png"
echo "stopping after $E2E_THROWS throws and $E2E_MOVES moves, $before to play"

e2e_stop_program 20
[ -s "$saved" ] || e2e_fail "SIGTERM in the middle of the game kept no game at $saved"
grep -q '^stage ' "$saved" || e2e_fail "the kept game has no stage of the turn"
profile_before=$(cat "$E2E_PROFILE")

xdotool mousemove 4 300
e2e_start_program "$program"
e2e_wait_window '^Tolvix: Orbel!$' 20
e2e_wait_window '^Tolvix$' 20 # the question, once the opening screen is over
question=$E2E_WINDOW
xdotool windowactivate --sync "$question" 2>/dev/null || e2e_fail "the question cannot take the focus"
xdotool key Return
e2e_wait_gone '^Tolvix$' 5
[ ! -e "$saved" ] || e2e_fail "the kept game is still there after Yes"
xdotool mousemove "$E2E_SQUARE_X" "$E2E_SQUARE_Y"
sleep 1
E2E_ANALYSED="$E2E_WORK/after.png"
board_shot "$E2E_ANALYSED"
differing=$(compare -metric AE "$E2E_WORK/before.png" "$E2E_ANALYSED" null: 2>&1 || true)
[ "$differing" = 0 ] || {
  cp "$E2E_WORK/before.png" "$E2E_ARTEFACTS/resume_game_before.png"
  e2e_fail "the continued board differs from the one left in $differing pixels (before: resume_game_before.png)"
}

# Still unfinished: the end keeps it again, and TOLVIX.INI is as the first run left it.
e2e_stop_program 20
[ -s "$saved" ] || e2e_fail "the continued game was not kept at the second end"
[ "$(cat "$E2E_PROFILE")" = "$profile_before" ] || e2e_fail "TOLVIX.INI changed across the continued run"
echo "PASS: SIGTERM kept the game of two people, Enter on the question brought the same board back"
