#!/usr/bin/env bash
# End-to-end: a whole game against the computer played with the keyboard alone on a real X server.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# One human (seat 0, red) plays the computer (seat 2, yellow) on the small board with one piece
# each. The script reads the turn from the colour of the Click Me square, as a player would:
# Tab brings the cursor to the square (or picks the piece once a throw shows), Enter throws or
# moves. It answers "No" to "Game Over", checks that the finished board stays, starts the next
# game with F2 and ends the program with SIGTERM. Usage: keyboard_game.sh path/to/tolvix
set -euo pipefail
program=$(realpath "${1:?usage: keyboard_game.sh path/to/tolvix}")
source "$(dirname "$0")/lib.sh"
e2e_init keyboard_game
e2e_need openbox xprop xdotool import convert
e2e_start_x 1280x1024

# A quick game: small board, one piece each, fast pieces, no numbers, no sound.
e2e_write_profile <<'INI'
[Tolvix]
boardSize=3
boardShape=0
nPieces=1
nPlayers=2
nHumans=1
PlayLevel=1
maxThrow=6
color0=0
color1=1
color2=2
color3=3
animationSpeed=2
NumbersSpeed=3
playSound=0
INI

deadline=$((SECONDS + 150))
in_time() {
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the test ran out of time ($*)"
}

# Openbox first, so that the program is shown maximised and dialogs take the focus as they open.
e2e_start_wm --sm-disable
xdotool mousemove 4 300
e2e_start_program "$program"
e2e_wait_window '^Tolvix: Orbel!$' 20
main=$E2E_WINDOW
focus_main() {
  xdotool windowactivate --sync "$main" 2>/dev/null || e2e_fail "the main window cannot take the focus"
}
focus_main
e2e_find_square
e2e_start_game

over=
while [ -z "$over" ]; do
  in_time "playing the game after $E2E_THROWS throws and $E2E_MOVES moves"
  e2e_alive "during the game"
  over=$(e2e_windows_named '^Game Over$' | head -n 1)
  [ -n "$over" ] && break
  # A winners' dialog, when there is one, is closed with its default button.
  winner=$(e2e_windows_named '^(You are a Winner!|The Computer Wins! ?)$' | head -n 1)
  if [ -n "$winner" ]; then
    xdotool windowactivate --sync "$winner" 2>/dev/null && xdotool key Return
    sleep 0.5
    continue
  fi
  e2e_keyboard_step red || sleep 0.2 # the computer's turn, or the end of the game on its way
done
echo "Game Over after $E2E_THROWS throws and $E2E_MOVES moves of the human seat"
[ "$E2E_THROWS" -gt 0 ] || e2e_fail "the game ended without a throw of the human seat"
e2e_shoot
final=$(e2e_colour_at "$E2E_FRAME_X" "$E2E_SQUARE_Y")
case "$final" in
  red | yellow) ;;
  *) e2e_fail "the Click Me square shows no winner behind \"Game Over\" (it is $final)" ;;
esac

# "No" (Alt+N) closes the question and leaves the finished board.
xdotool windowactivate --sync "$over" 2>/dev/null || e2e_fail "\"Game Over\" cannot take the focus"
xdotool key alt+n
e2e_wait_gone '^Game Over$' 5
sleep 0.5
e2e_alive "after answering No"
[ -n "$(e2e_windows_named '^Tolvix: Orbel!$')" ] || e2e_fail "the main window is gone after answering No"
[ "$(e2e_square_colour)" = "$final" ] || e2e_fail "the finished board changed after answering No"

# The Click Me square does nothing once the game is over.
focus_main
xdotool mousemove "$E2E_SQUARE_X" "$E2E_SQUARE_Y" key Return
sleep 0.5
[ -z "$(e2e_windows_named '^Game Over$')" ] || e2e_fail "Enter after the end asked \"Game Over\" again"
[ "$(e2e_square_colour)" = "$final" ] || e2e_fail "Enter after the end changed the finished board"

# F2 starts the next game: the square is green "Start" again and the cursor is brought to it.
xdotool mousemove 4 300
xdotool key F2
e2e_wait_square green "F2 after the end"
read -r x y < <(e2e_cursor)
if [ "$x" -ne "$E2E_SQUARE_X" ] || [ "$y" -ne "$E2E_SQUARE_Y" ]; then
  e2e_fail "F2 left the cursor at $x,$y, not on the square"
fi
[ -z "$(e2e_windows_named '^We are in the middle of a game')" ] ||
  e2e_fail "F2 after the end asked about a game in progress"

e2e_stop_program 20

# Our profile lacked most keys; the program writes them all at exit and keeps our values.
for key in '^boardSize=3$' '^nPieces=1$' '^nHumans=1$' '^animationSpeed=2$' '^NumbersSpeed=3$' \
  '^playSound=0$' '^Southpaw=' '^DisplayPhotos=' '^player8='; do
  grep -q "$key" "$E2E_PROFILE" || e2e_fail "TOLVIX.INI after exit lacks $key"
done
echo "PASS: a whole game by keyboard, \"No\" kept the board, F2 started anew, SIGTERM gave 0"
