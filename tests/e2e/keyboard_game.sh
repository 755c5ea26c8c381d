#!/usr/bin/env bash
# End-to-end: a whole game against the computer played with the keyboard alone on a real X server.
#
# One human (seat 0, red) plays the computer (seat 2, yellow) on the small board with one piece
# each. The script reads the turn from the colour of the Click Me square, as a player would:
# Tab brings the cursor to the square (or picks the piece once a throw shows), Enter throws or
# moves. It answers "No" to "Game Over", checks that the finished board stays, starts the next
# game with F2 and ends the program with SIGTERM.
set -euo pipefail

program=${1:?usage: keyboard_game.sh path/to/tolvix [folder for failure screenshots]}
artefacts=${2:-$PWD}
program=$(realpath "$program")
artefacts=$(realpath "$artefacts")

work=$(mktemp -d)
x_pid=
pid=
wm_pid=
cleanup() {
  [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
  [ -z "$wm_pid" ] || kill -TERM "$wm_pid" 2>/dev/null || true
  [ -z "$x_pid" ] || kill -TERM "$x_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A private true-colour X server on a display number that the server itself finds free.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
x_pid=$!
for _ in $(seq 1 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
display=$(head -n 1 "$work/display")
export DISPLAY=":$display"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_CACHE_HOME="$work/cache"
export HOME="$work"
mkdir -p "$XDG_CONFIG_HOME/tolvix" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
cd "$work"

# A quick game: small board, one piece each, fast pieces, no numbers, no sound.
profile="$XDG_CONFIG_HOME/tolvix/TOLVIX.INI"
cat >"$profile" <<'EOF'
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
EOF

screen="$work/screen.png"
deadline=$((SECONDS + 150))

fail() {
  echo "FAIL: $*"
  local shot="$artefacts/keyboard_game_failure.png"
  if import -window root "$shot" 2>/dev/null; then
    echo "screenshot at failure: $shot"
  fi
  echo "--- program output ---"
  cat "$work/program.log" 2>/dev/null || true
  exit 1
}

in_time() {
  [ "$SECONDS" -lt "$deadline" ] || fail "the test ran out of time ($*)"
}

alive() {
  kill -0 "$pid" 2>/dev/null || fail "the program ended unexpectedly ($*)"
}

# Prints the ids of the windows whose whole title matches the pattern.
windows_named() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

shoot() {
  import -window root "$screen" 2>/dev/null || fail "no screenshot could be taken"
}

# Prints "red", "yellow", "green" or "other" for the colour at x y of the last screenshot.
colour_at() {
  local r g b
  read -r r g b < <(convert "$screen" -crop "1x1+$1+$2" +repage -depth 8 \
    -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]' info:)
  if [ "$r" -ge 150 ] && [ "$g" -lt 100 ] && [ "$b" -lt 100 ]; then
    echo red
  elif [ "$r" -ge 150 ] && [ "$g" -ge 150 ] && [ "$b" -lt 100 ]; then
    echo yellow
  elif [ "$r" -lt 100 ] && [ "$g" -ge 150 ] && [ "$b" -lt 100 ]; then
    echo green
  else
    echo other
  fi
}

# The colour of the Click Me square's frame, outside the photo, on a fresh screenshot.
square_colour() {
  shoot
  colour_at "$frame_x" "$cy"
}

cursor() {
  xdotool getmouselocation | sed -E 's/^x:([0-9]+) y:([0-9]+).*/\1 \2/'
}

wait_for_square() {
  local want=$1 what=$2
  for _ in $(seq 1 50); do
    [ "$(square_colour)" = "$want" ] && return 0
    alive "$what"
    sleep 0.2
  done
  fail "the Click Me square did not turn $want ($what)"
}

focus_main() {
  xdotool windowactivate --sync "$main" 2>/dev/null || fail "the main window cannot take the focus"
}

# Openbox first, so that the program is shown maximised and dialogs take the focus as they open.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"

xdotool mousemove 4 300
"$program" >"$work/program.log" 2>&1 &
pid=$!

main=
for _ in $(seq 1 100); do
  main=$(windows_named '^Tolvix: Orbel!$' | head -n 1)
  [ -n "$main" ] && break
  alive "before its window appeared"
  sleep 0.2
done
[ -n "$main" ] || fail "no window titled \"Tolvix: Orbel!\" within 20 s"
focus_main

# Tab before the first throw brings the cursor to the centre of the Click Me square; the row
# through that centre gives the square's half side, where it meets the grey background.
xdotool key Tab
for _ in $(seq 1 50); do
  read -r cx cy < <(cursor)
  [ "$cx" -ne 4 ] || [ "$cy" -ne 300 ] && break
  alive "waiting for the cursor"
  sleep 0.2
done
[ "$cx" -ne 4 ] || [ "$cy" -ne 300 ] || fail "Tab did not bring the cursor to the Click Me square"
sleep 0.3
shoot
background=$(convert "$screen" -crop "1x1+4+$cy" +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
half=$(convert "$screen" -crop "400x1+$cx+$cy" +repage -depth 8 txt:- |
  awk -v bg="$background" 'index($0, bg) { split($1, at, ","); print at[1]; exit }')
if [ -z "$half" ] || [ "$half" -le 20 ]; then
  fail "no Click Me square around the cursor at $cx,$cy"
fi
frame_x=$((cx + half * 83 / 100))
wait_for_square green "the opening screen shows Start"

# Enter on the square starts the game; the square then shows the colour of the first seat.
xdotool key Return
for _ in $(seq 1 25); do
  [ "$(square_colour)" != green ] && break
  sleep 0.2
done
[ "$(square_colour)" != green ] || fail "Enter on the Start square did not start the game"

throws=0
moves=0
over=
while [ -z "$over" ]; do
  in_time "playing the game after $throws throws and $moves moves"
  alive "during the game"
  over=$(windows_named '^Game Over$' | head -n 1)
  [ -n "$over" ] && break
  # A winners' dialog, when there is one, is closed with its default button.
  winner=$(windows_named '^(You are a Winner!|The Computer Wins! ?)$' | head -n 1)
  if [ -n "$winner" ]; then
    xdotool windowactivate --sync "$winner" 2>/dev/null && xdotool key Return
    sleep 0.5
    continue
  fi
  if [ "$(square_colour)" != red ]; then
    sleep 0.2 # the computer's turn, or the end of the game on its way
    continue
  fi
  # Red: our turn. Tab puts the cursor on the square before a throw and on the piece after one.
  xdotool key Tab
  sleep 0.3
  [ -z "$(windows_named '^Game Over$')" ] || continue
  [ "$(square_colour)" = red ] || continue # Tab passed a turn that allowed no move
  read -r x y < <(cursor)
  xdotool key Return
  if [ "$x" -eq "$cx" ] && [ "$y" -eq "$cy" ]; then
    throws=$((throws + 1))
    sleep 1.3 # long enough for the one-second "Sorry!" panel of a throw without a move
  else
    moves=$((moves + 1))
    sleep 0.5
  fi
done
echo "Game Over after $throws throws and $moves moves of the human seat"
[ "$throws" -gt 0 ] || fail "the game ended without a throw of the human seat"
shoot
final=$(colour_at "$frame_x" "$cy")
case "$final" in
  red | yellow) ;;
  *) fail "the Click Me square shows no winner behind \"Game Over\" (it is $final)" ;;
esac

# "No" (Alt+N) closes the question and leaves the finished board.
xdotool windowactivate --sync "$over" 2>/dev/null || fail "\"Game Over\" cannot take the focus"
xdotool key alt+n
for _ in $(seq 1 25); do
  [ -z "$(windows_named '^Game Over$')" ] && break
  sleep 0.2
done
[ -z "$(windows_named '^Game Over$')" ] || fail "Alt+N did not close \"Game Over\""
sleep 0.5
alive "after answering No"
[ -n "$(windows_named '^Tolvix: Orbel!$')" ] || fail "the main window is gone after answering No"
[ "$(square_colour)" = "$final" ] || fail "the finished board changed after answering No"

# The Click Me square does nothing once the game is over.
focus_main
xdotool mousemove "$cx" "$cy" key Return
sleep 0.5
[ -z "$(windows_named '^Game Over$')" ] || fail "Enter after the end asked \"Game Over\" again"
[ "$(square_colour)" = "$final" ] || fail "Enter after the end changed the finished board"

# F2 starts the next game: the square is green "Start" again and the cursor is brought to it.
xdotool mousemove 4 300
xdotool key F2
wait_for_square green "F2 after the end"
read -r x y < <(cursor)
if [ "$x" -ne "$cx" ] || [ "$y" -ne "$cy" ]; then
  fail "F2 left the cursor at $x,$y, not on the square"
fi
[ -z "$(windows_named '^We are in the middle of a game')" ] ||
  fail "F2 after the end asked about a game in progress"

kill -TERM "$pid"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end within 20 s of SIGTERM"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"

# Our profile lacked most keys; the program writes them all at exit and keeps our values.
for key in '^boardSize=3$' '^nPieces=1$' '^nHumans=1$' '^animationSpeed=2$' '^NumbersSpeed=3$' \
  '^playSound=0$' '^Southpaw=' '^DisplayPhotos=' '^player8='; do
  grep -q "$key" "$profile" || fail "TOLVIX.INI after exit lacks $key"
done
echo "PASS: a whole game by keyboard, \"No\" kept the board, F2 started anew, SIGTERM gave 0"
