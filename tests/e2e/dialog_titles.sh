#!/usr/bin/env bash
# End-to-end: the questions that stand in a title bar show whole under the window manager.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# "Game Piece Speed", "We are in the middle of a game! Would you like to...", "Can not change
# these options in the middle of a game!" and "Demo Interrupted!" are opened as a player would.
# Each title bar must show as much of its title as the wide main window shows of the same title
# (openbox clips a title that does not fit): the title's white text pixels are counted in both.
# Usage: dialog_titles.sh path/to/tolvix
set -euo pipefail
program=$(realpath "${1:?usage: dialog_titles.sh path/to/tolvix}")
source "$(dirname "$0")/lib.sh"
e2e_init dialog_titles
e2e_need openbox xprop xdotool xwininfo import convert
e2e_start_x 1280x1024

e2e_write_profile <<'INI'
[Tolvix]
boardSize=3
boardShape=0
nPieces=1
nPlayers=2
nHumans=2
PlayLevel=0
maxThrow=6
animationSpeed=2
NumbersSpeed=3
playSound=0
INI

e2e_start_wm --sm-disable
xdotool mousemove 4 300
e2e_open_board "$program"
main=$E2E_MAIN

# title_white WINDOW: the number of pure white pixels (the active title's text) in the title bar
# that the window manager draws above the client window.
title_white() {
  local id=$1 x y w top
  read -r x y w < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} END {print x, y, w}')
  read -r _ _ top _ < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  [ -n "$top" ] && [ "$top" -gt 4 ] || e2e_fail "window $id has no title bar"
  e2e_shoot
  convert "$E2E_SCREEN" -crop "${w}x$((top - 2))+$x+$((y - top + 1))" +repage -depth 8 txt:- |
    awk 'NR > 1 && /#FFFFFF/ { n++ } END { print n + 0 }'
}

# reference TITLE: the white pixels of TITLE on the title bar of the active, wide main window.
reference() {
  xdotool set_window --name "$1" "$main"
  sleep 0.5
  local count
  count=$(title_white "$main")
  xdotool set_window --name "Tolvix: Orbel!" "$main"
  sleep 0.3
  echo "$count"
}

# check TITLE PATTERN COMMANDS: reference first, then the shell COMMANDS open the dialog; its
# title must show whole. Escape closes it again.
check() {
  local title=$1 pattern=$2 want got dialog
  want=$(reference "$title")
  [ "$want" -gt 50 ] || e2e_fail "the main window's title bar showed no text for \"$title\""
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  eval "$3"
  e2e_wait_window "$pattern" 10
  dialog=$E2E_WINDOW
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  sleep 0.7 # framed and centred
  got=$(title_white "$dialog")
  E2E_ANALYSED=$E2E_SCREEN
  echo "\"$title\": $got white title pixels, $want on a wide window"
  [ "$got" -ge $((want * 97 / 100)) ] || e2e_fail "the title \"$title\" is clipped ($got of $want)"
  xdotool key Escape
  e2e_wait_gone "$pattern" 5
}

check "Game Piece Speed" '^Game Piece Speed$' 'xdotool key alt+g; sleep 0.5; xdotool key g'
e2e_start_game
check "We are in the middle of a game! Would you like to..." '^We are in the middle' 'xdotool key F2'
# A larger board in a running game asks before it starts a new one; Escape keeps the game.
check "Can not change these options in the middle of a game!" '^Can not change' \
  'xdotool key alt+o; e2e_wait_window "^Tolvix Options$" 5; xdotool key alt+g; sleep 0.5; xdotool key Return'
# "Demo!" waits for the end of the game: F2 and "Start a New Game" first.
xdotool key F2
e2e_wait_window '^We are in the middle' 5
xdotool key alt+s
e2e_wait_gone '^We are in the middle' 5
check "Demo Interrupted!" '^Demo Interrupted!$' 'xdotool key alt+d; sleep 1.5; xdotool key p'

e2e_alive "after the four questions"
e2e_stop_program 20
echo "PASS: the four titles show whole under the window manager"
