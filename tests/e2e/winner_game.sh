#!/usr/bin/env bash
# End-to-end: two people play a whole game by keyboard; the winner types a name into
# "You are a Winner!", and the next start shows that name in the Score Board.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Seats 0 (red) and 2 (yellow) are both human, so the script plays whichever colour the Click Me
# square shows. A tie brings no winner; "Yes" to "Game Over" then starts another game. After the
# win: "Yes" starts a new game, SIGTERM ends the program, TOLVIX.INI holds the name as Gold.
# A second run opens "Score &Board..." by the keyboard; its Gold row must look exactly like the
# Gold row the winner dialog showed once the name was typed. Usage: winner_game.sh path/to/tolvix
set -euo pipefail
program=$(realpath "${1:?usage: winner_game.sh path/to/tolvix}")
source "$(dirname "$0")/lib.sh"
e2e_init winner_game
e2e_need openbox xprop xdotool xwininfo import convert compare
e2e_start_x 1280x1024

name="Ada Orbel 7"
deadline=$((SECONDS + 240)) # two people play every game now, a tie may come first, and a loaded machine is slow
in_time() {
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the test ran out of time ($*)"
}

# A quick game: small board, one piece each, fast pieces, no numbers, no sound; no score keys,
# so the winners' circle starts as on a first run (Gold, Silver, Bronze with 10 each).
e2e_write_profile <<'INI'
[Tolvix]
boardSize=3
boardShape=0
nPieces=1
nPlayers=2
nHumans=2
PlayLevel=1
maxThrow=6
animationSpeed=2
NumbersSpeed=3
playSound=0
INI

# The Gold row at the top of a dialog's client area, cut out of a fresh screenshot: its label,
# photo and the start of its name box. The three dialogs differ in width, which moves the score
# column but not these, so the cut is a fixed one, within the name box's least width.
gold_row() { # title out.png
  local x y w h
  read -r x y w h < <(e2e_geometry "$1")
  [ -n "${h:-}" ] || e2e_fail "no geometry for \"$1\""
  [ "$w" -ge 300 ] && [ "$h" -ge 45 ] || e2e_fail "\"$1\" is only ${w}x$h"
  e2e_shoot
  convert "$E2E_SCREEN" -crop "300x45+$x+$y" +repage "$2"
}

e2e_start_wm --sm-disable
xdotool mousemove 4 300
e2e_open_board "$program"
main=$E2E_MAIN
e2e_start_game

# Both seats by keyboard until a single winner is asked for a name.
games=1
while :; do
  in_time "game $games after $E2E_THROWS throws and $E2E_MOVES moves"
  e2e_alive "during the game"
  [ -n "$(e2e_windows_named '^You are a Winner!$')" ] && break
  over=$(e2e_windows_named '^Game Over$' | head -n 1)
  if [ -n "$over" ]; then # a tie: nobody to name; play again
    xdotool windowactivate --sync "$over" 2>/dev/null && xdotool key alt+y
    e2e_wait_gone '^Game Over$' 5
    e2e_start_game
    games=$((games + 1))
    continue
  fi
  e2e_keyboard_step "red yellow" || sleep 0.2
done
echo "a winner after $games game(s), $E2E_THROWS throws and $E2E_MOVES moves"
[ "$E2E_MOVES" -gt 0 ] || e2e_fail "a winner without a single move"

# The name box has the focus and starts empty on a first win; the rows follow the typing.
e2e_wait_window '^You are a Winner!$' 5
winner=$E2E_WINDOW
xdotool windowactivate --sync "$winner" 2>/dev/null || e2e_fail "\"You are a Winner!\" cannot take the focus"
sleep 0.5
gold_row "You are a Winner!" "$E2E_WORK/before.png"
xdotool type --delay 40 "$name"
sleep 0.5
gold_row "You are a Winner!" "$E2E_WORK/typed.png"
E2E_ANALYSED="$E2E_WORK/typed.png"
if compare -metric AE "$E2E_WORK/before.png" "$E2E_WORK/typed.png" null: 2>/dev/null; then
  e2e_fail "typing the name left the Gold row of \"You are a Winner!\" unchanged"
fi
xdotool key Return
e2e_wait_gone '^You are a Winner!$' 5

# "Yes" to "Game Over" sets up the next game at once: the green Start square.
e2e_wait_window '^Game Over$' 10
xdotool windowactivate --sync "$E2E_WINDOW" 2>/dev/null || e2e_fail "\"Game Over\" cannot take the focus"
xdotool key alt+y
e2e_wait_gone '^Game Over$' 5
e2e_wait_square green "\"Yes\" to \"Game Over\""
[ -z "$(e2e_windows_named '^We are in the middle of a game')" ] ||
  e2e_fail "\"Yes\" after the end asked about a game in progress"
e2e_stop_program 20

# Both people keep their seats through the run: the next game, and the next start, have two.
[ "$(e2e_profile_value nHumans)" = 2 ] ||
  e2e_fail "nHumans is \"$(e2e_profile_value nHumans)\" at the end, not the 2 people who played"

# The winner is Gold now, the old Gold and Silver one row lower.
[ "$(e2e_profile_value OldWinner0)" = "$name" ] ||
  e2e_fail "OldWinner0 is \"$(e2e_profile_value OldWinner0)\", not \"$name\""
score=$(e2e_profile_value OldScore0)
[[ "$score" =~ ^[0-9]+$ ]] && [ "$score" -gt 0 ] || e2e_fail "OldScore0 is \"$score\", not a positive score"
[ "$(e2e_profile_value OldWinner1)" = Gold ] && [ "$(e2e_profile_value OldWinner2)" = Silver ] ||
  e2e_fail "Gold and Silver did not move down a row: $(grep '^OldWinner' "$E2E_PROFILE" | tr '\n' ' ')"
photo=$(e2e_profile_value WinnerImages0)
[[ "$photo" =~ ^[0-7]$ ]] || e2e_fail "WinnerImages0 is \"$photo\", not the photo of a human seat"

# The second start: Alt+G opens the Game menu, B its "Score &Board...".
xdotool mousemove 4 300
e2e_start_program "$program"
e2e_wait_window '^Tolvix: Orbel!$' 20
main=$E2E_WINDOW
sleep 4.5 # the opening screen's wait takes no input
xdotool windowactivate --sync "$main" 2>/dev/null || e2e_fail "the main window cannot take the focus"
xdotool key --clearmodifiers alt+g
sleep 0.5
xdotool key b
e2e_wait_window '^The Exclusive Tolvix Winners Circle$' 10
board=$E2E_WINDOW
xdotool windowactivate --sync "$board" 2>/dev/null || true
sleep 0.5
gold_row "The Exclusive Tolvix Winners Circle" "$E2E_WORK/board.png"
E2E_ANALYSED="$E2E_WORK/board.png"
differ=$(compare -metric AE "$E2E_WORK/typed.png" "$E2E_WORK/board.png" null: 2>&1 || true)
differ=${differ%% *}
[ "$differ" = 0 ] ||
  e2e_fail "the Score Board's Gold row differs from the winner's in $differ pixels"
xdotool key Return # "&OK" keeps the table
e2e_wait_gone '^The Exclusive Tolvix Winners Circle$' 5
e2e_stop_program 20
[ "$(e2e_profile_value OldWinner0)" = "$name" ] || e2e_fail "OK in the Score Board lost the Gold name"
echo "PASS: \"$name\" won with $score after $games game(s), is Gold in TOLVIX.INI and on the Score Board"
