#!/usr/bin/env bash
# End-to-end: a four-player game in progress on one board shape at 1280x1024 under a window
# manager, pictured. One human (red) plays three computer seats at Medium, whose board keeps
# its "Home" and "Safe" labels; after a few rounds the script waits for the human's next throw,
# when the board stands still, and takes the picture. It checks the picture (its size, the red
# Click Me square, a board unlike the one at the start) and keeps it in the build folder; with
# TOLVIX_UPDATE_SCREENSHOTS=1 it also replaces DOCS/SHAPE.png, reduced to 256 colours.
# Usage: screenshot.sh path/to/tolvix square|circle DOCS
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
usage="usage: screenshot.sh path/to/tolvix square|circle DOCS"
program=$(realpath "${1:?$usage}")
shape=${2:?$usage}
docs=${3:?$usage}
# The medium circle would push the Click Me square past a 1280-pixel screen's edge (the game
# clips it there); the small one fits.
case "$shape" in
  square) board_shape=0 board_size=5 ;;
  circle) board_shape=1 board_size=3 ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
source "$(dirname "$0")/lib.sh"
e2e_init "screenshot_$shape"
e2e_need openbox xprop xdotool import convert
e2e_start_x 1280x1024

moves_wanted=4
deadline=$((SECONDS + 90))
in_time() {
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the test ran out of time ($*)"
}

e2e_write_profile <<INI
[Tolvix]
boardSize=$board_size
boardShape=$board_shape
nPieces=4
nPlayers=4
nHumans=1
PlayLevel=1
maxThrow=6
animationSpeed=2
NumbersSpeed=3
playSound=0
INI

e2e_start_wm --sm-disable
xdotool mousemove 4 300
e2e_open_board "$program"
e2e_start_game
e2e_shoot
cp "$E2E_SCREEN" "$E2E_WORK/start.png"

# A few moves of the human seat, the computers' turns between them.
while [ "$E2E_MOVES" -lt "$moves_wanted" ]; do
  in_time "after $E2E_THROWS throws and $E2E_MOVES moves of the human seat"
  e2e_alive "during the game"
  [ -z "$(e2e_windows_named "$E2E_END_DIALOGS")" ] ||
    e2e_fail "the game ended after $E2E_MOVES moves of the human seat"
  e2e_keyboard_step red || sleep 0.2
done

# Red again after the human's move: the computers have moved, the human is to throw.
for _ in $(seq 1 100); do
  [ "$(e2e_square_colour)" = red ] && break
  in_time "waiting for the human's throw"
  e2e_alive "waiting for the human's throw"
  sleep 0.2
done
[ "$(e2e_square_colour)" = red ] || e2e_fail "the human seat was not asked to throw again"
sleep 0.5
e2e_shoot
picture="$E2E_ARTEFACTS/screenshot_$shape.png"
cp "$E2E_SCREEN" "$picture"
E2E_ANALYSED=$picture

# The board and the pieces' starts: the screen left of the Click Me square (right of it when
# the panel stands left), below the title and menu, above the status bar.
board_part() { # picture
  local half=$((E2E_FRAME_X - E2E_SQUARE_X))
  local left=$((E2E_SQUARE_X - ${half#-} * 100 / 83 - 4))
  convert "$1" -crop "${left}x900+0+60" +repage "$1.board.png"
}
[ "$(identify -format '%wx%h' "$picture")" = 1280x1024 ] || e2e_fail "the picture is not 1280x1024"
[ "$(e2e_colour_at "$E2E_FRAME_X" "$E2E_SQUARE_Y")" = red ] || e2e_fail "the Click Me square is not red"
board_part "$E2E_WORK/start.png"
board_part "$picture"
moved=$(compare -metric AE "$E2E_WORK/start.png.board.png" "$picture.board.png" null: 2>&1 || true)
moved=${moved%% *}
[[ "$moved" =~ ^[0-9]+$ ]] && [ "$moved" -ge 400 ] ||
  e2e_fail "the board looks as it did at the start ($moved pixels differ)"
rm -f "$picture.board.png"
e2e_stop_program 20

if [ "${TOLVIX_UPDATE_SCREENSHOTS:-}" = 1 ]; then
  mkdir -p "$docs"
  convert "$picture" -strip +dither -colors 256 "PNG8:$docs/$shape.png"
  echo "written: $docs/$shape.png ($(stat -c %s "$docs/$shape.png") bytes)"
fi
echo "PASS ($shape): a game in progress after $E2E_MOVES moves of the human seat, pictured in $picture"
