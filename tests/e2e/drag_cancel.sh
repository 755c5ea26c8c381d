#!/usr/bin/env bash
# End-to-end: a dragged piece let go by Escape or the right button leaves the screen as it was.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two people on the medium board of one shape. The seat to move throws with Enter, Tab puts the
# pointer on its first piece, and the script drags that piece about, over its own cell and far
# from it, before it cancels. While the button is held, after the cancel, and again after the
# release, the screen must be the one before the press, pixel for pixel; during the drag only
# the outline may have changed it (the pointer then stays where the drag ended, so that no hover
# changes the picture). Usage: drag_cancel.sh path/to/tolvix square|circle escape|right
set -euo pipefail
usage="usage: drag_cancel.sh path/to/tolvix square|circle escape|right"
program=$(realpath "${1:?$usage}")
shape=${2:?$usage}
cancel=${3:?$usage}
case "$shape" in
  square) board_shape=0 ;;
  circle) board_shape=1 ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
case "$cancel" in
  escape | right) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
source "$(dirname "$0")/lib.sh"
e2e_init drag_cancel
e2e_label "$shape $cancel"
e2e_need openbox xprop xdotool import convert compare
e2e_start_x 1280x1024

e2e_write_profile <<INI
[Tolvix]
boardSize=5
boardShape=$board_shape
nPieces=2
nPlayers=2
nHumans=2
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
mover=$(e2e_square_colour)

# The throw; from the start every throw can move a piece, so Tab picks the first one.
xdotool key Return
sleep 1.5
e2e_alive "after the throw"
[ "$(e2e_square_colour)" = "$mover" ] || e2e_fail "the throw passed the turn"
xdotool key Tab
sleep 0.5
read -r px py < <(e2e_cursor)
{ [ "$px" -ne "$E2E_SQUARE_X" ] || [ "$py" -ne "$E2E_SQUARE_Y" ]; } ||
  e2e_fail "Tab after the throw did not bring the pointer to a piece"
e2e_shoot
cp "$E2E_SCREEN" "$E2E_WORK/before.png"

# differing NAME: how many pixels of the screen now differ from the one before the press.
differing() {
  e2e_shoot
  cp "$E2E_SCREEN" "$E2E_WORK/$1.png"
  local n
  n=$(compare -metric AE "$E2E_WORK/before.png" "$E2E_WORK/$1.png" null: 2>&1 || true)
  echo "${n%% *}"
}
# same_as_before NAME WHAT: the screen now is the one before the press.
same_as_before() {
  local n
  n=$(differing "$1")
  [[ "$n" =~ ^[0-9]+$ ]] || e2e_fail "the screenshots cannot be compared ($2): $n"
  if [ "$n" -ne 0 ]; then
    E2E_ANALYSED="$E2E_WORK/$1.png"
    cp "$E2E_WORK/before.png" "$E2E_ARTEFACTS/${E2E_SHOTS}_before.png"
    e2e_fail "$n pixels differ from the screen before the press ($2)"
  fi
}

# The drag: small steps across the piece's own cell, then away and back over it.
xdotool mousedown 1
sleep 0.3
for step in 6 12 18 24 30 24 12 0 -12 -24 -40 -80 -160 -80 -30 -10; do
  xdotool mousemove "$((px + step))" "$((py + step / 2))"
  sleep 0.1
done
sleep 0.3
e2e_alive "during the drag"
moved=$(differing during)
[[ "$moved" =~ ^[0-9]+$ ]] && [ "$moved" -gt 0 ] || e2e_fail "no outline showed during the drag"
# Every pixel that changed is the inverse of what was there: the outline, and nothing else.
changed() { # A B: white where the pictures differ in any channel
  convert "$1" "$2" -compose difference -composite -separate -evaluate-sequence max -threshold 0 "$3"
}
changed "$E2E_WORK/before.png" "$E2E_WORK/during.png" "$E2E_WORK/moved.png"
convert "$E2E_WORK/before.png" -negate "$E2E_WORK/inverse.png"
changed "$E2E_WORK/inverse.png" "$E2E_WORK/during.png" "$E2E_WORK/not_inverse.png"
other=$(convert "$E2E_WORK/moved.png" "$E2E_WORK/not_inverse.png" -compose multiply -composite \
  -format '%[fx:int(mean*w*h+0.5)]' info:)
if [ "$other" -ne 0 ]; then
  E2E_ANALYSED="$E2E_WORK/during.png"
  cp "$E2E_WORK/before.png" "$E2E_ARTEFACTS/${E2E_SHOTS}_before.png"
  e2e_fail "$other pixels changed during the drag that are not the inverted outline"
fi

if [ "$cancel" = escape ]; then
  xdotool key Escape
else
  xdotool click 3
fi
sleep 0.5
same_as_before cancelled "the $cancel key let go, the left button still held"
xdotool mouseup 1
sleep 0.5
same_as_before released "the left button released"
[ "$(e2e_square_colour)" = "$mover" ] || e2e_fail "the cancelled drag passed the turn"

e2e_stop_program 20
echo "PASS ($shape, $cancel): the cancelled drag left the screen as it was before the press"
