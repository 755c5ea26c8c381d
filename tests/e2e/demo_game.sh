#!/usr/bin/env bash
# End-to-end: "Demo!" from the menu plays a whole game unattended, to the "Game Over" question.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Four computer seats on the small board with one piece each, fast pieces and no sound. The
# script only watches: the Click Me square must take the seats' colours as the turns pass, the
# computer's win (or a tie, when two seats finish in the last round) and "Game Over" must come by
# themselves (OK closes the first), and after "No" and SIGTERM the settings keep one human seat.
# A win writes the score table (closing its winners' circle stores it); a tie records nothing.
# Usage: demo_game.sh path/to/tolvix
set -euo pipefail
program=$(realpath "${1:?usage: demo_game.sh path/to/tolvix}")
source "$(dirname "$0")/lib.sh"
e2e_init demo_game
e2e_need openbox xprop xdotool import convert
e2e_start_x 1280x1024

e2e_write_profile <<'INI'
[Tolvix]
boardSize=3
boardShape=0
nPieces=1
nPlayers=4
nHumans=2
PlayLevel=0
maxThrow=6
color0=0
color1=1
color2=2
color3=3
animationSpeed=2
NumbersSpeed=3
playSound=0
INI

e2e_start_wm --sm-disable
xdotool mousemove 4 300
e2e_open_board "$program"
main=$E2E_MAIN
e2e_wait_square green "the board shows Start before the demo"

# "&Demo!" stands on the menu bar itself: Alt+D chooses it. From then on no key is pressed.
xdotool key alt+d
colours=" "
computer_won=
deadline=$((SECONDS + 120))
over=
while [ -z "$over" ]; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the demonstration did not end within 120 s"
  e2e_alive "during the demonstration"
  [ -z "$(e2e_windows_named '^Demo Interrupted!$')" ] || e2e_fail "the demonstration was interrupted"
  over=$(e2e_windows_named '^Game Over$' | head -n 1)
  [ -n "$over" ] && break
  # A computer seat won: its winners' circle comes first and waits for OK, as for any game.
  computer=$(e2e_windows_named '^The Computer Wins! ?$' | head -n 1)
  if [ -n "$computer" ]; then
    computer_won=1
    xdotool windowactivate --sync "$computer" 2>/dev/null && xdotool key Return
    sleep 0.5
    continue
  fi
  [ -z "$(e2e_windows_named '^You are a Winner!$')" ] || e2e_fail "a person won the demonstration"
  if [ -z "$(e2e_windows_named "$E2E_END_DIALOGS")" ]; then
    colour=$(e2e_square_colour)
    case "$colour" in
      red | cyan | yellow | magenta) [[ $colours == *" $colour "* ]] || colours="$colours$colour " ;;
    esac
  fi
  sleep 0.3
done
echo "Game Over by itself; the square showed:$colours"
count=$(wc -w <<<"$colours")
[ "$count" -ge 2 ] || e2e_fail "the square showed only$colours during the demonstration"

xdotool windowactivate --sync "$over" 2>/dev/null || e2e_fail "\"Game Over\" cannot take the focus"
xdotool key alt+n
e2e_wait_gone '^Game Over$' 5
e2e_alive "after answering No"
e2e_stop_program 20
[ "$(e2e_profile_value nHumans)" = 1 ] || e2e_fail "after the demonstration nHumans is $(e2e_profile_value nHumans), not 1"
[ "$(e2e_profile_value nPlayers)" = 4 ] || e2e_fail "the demonstration changed nPlayers"
if [ -n "$computer_won" ]; then
  grep -q '^OldWinner0=' "$E2E_PROFILE" ||
    e2e_fail "after \"The Computer Wins! \" no score table was written"
else
  # No winners' circle came, so the game must have been tied: nothing recorded.
  ! grep -q '^OldWinner0=' "$E2E_PROFILE" || e2e_fail "no winner, yet a score table was written"
  echo "the demonstration ended in a tie"
fi
echo "PASS: Demo! played a whole game unattended to \"Game Over\", one human seat after it"
