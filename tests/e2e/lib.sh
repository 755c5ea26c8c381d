# Shared helpers of the end-to-end scripts: X server, window manager, profile, program, waits, stop.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A script sources this file, calls e2e_init with its name and then uses the rest. Every wait is
# bounded. Environment:
#   TOLVIX_E2E_ARTEFACTS  folder for failure screenshots (default: the folder the script ran in)
#   TOLVIX_E2E_DISPLAYS   display numbers to try, "FIRST-LAST" (default: the X server picks one)
# A script may name in E2E_ANALYSED a screenshot it judges; a failure keeps it too.
# Variables set for the script: E2E_WORK (temporary folder, removed at exit), E2E_RUN (the
# program's working folder), E2E_PROFILE (TOLVIX.INI), E2E_PID (the running program).

E2E_NAME=
E2E_ARTEFACTS=
E2E_WORK=
E2E_RUN=
E2E_PROFILE=
E2E_PID=
E2E_X_PID=
E2E_WM_PID=
E2E_LABEL=
E2E_SHOTS=

e2e_cleanup() {
  { [ -z "$E2E_PID" ] || kill -KILL "$E2E_PID"; } 2>/dev/null || true
  { [ -z "$E2E_WM_PID" ] || kill -TERM "$E2E_WM_PID"; } 2>/dev/null || true
  { [ -z "$E2E_X_PID" ] || kill -TERM "$E2E_X_PID"; } 2>/dev/null || true
  wait 2>/dev/null || true
  [ -z "$E2E_WORK" ] || rm -rf "$E2E_WORK"
}

# e2e_init NAME: a temporary home for the run, its XDG folders, the cleanup trap. NAME labels
# the messages and the failure screenshot.
e2e_init() {
  E2E_NAME=$1
  E2E_LABEL=$1
  E2E_SHOTS=$1
  E2E_ARTEFACTS=$(realpath "${TOLVIX_E2E_ARTEFACTS:-$PWD}")
  E2E_WORK=$(mktemp -d)
  trap e2e_cleanup EXIT
  E2E_RUN="$E2E_WORK/run"
  export HOME="$E2E_WORK"
  export XDG_CONFIG_HOME="$E2E_WORK/config"
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  export XDG_CACHE_HOME="$E2E_WORK/cache"
  export XDG_STATE_HOME="$E2E_WORK/state" # where an unfinished game is kept
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$E2E_RUN"
  chmod 700 "$XDG_RUNTIME_DIR"
  E2E_PROFILE="$XDG_CONFIG_HOME/tolvix/TOLVIX.INI"
  unset QT_QPA_PLATFORM
}

# e2e_label TEXT: what the messages and failure screenshots name besides the script (a screen
# size, a number of boxes), so that the runs of one script keep apart.
e2e_label() {
  E2E_LABEL="$E2E_NAME ($1)"
  E2E_SHOTS="${E2E_NAME}_${1//[^A-Za-z0-9]/_}"
}

# e2e_fail MESSAGE: reports, keeps a screenshot of the whole screen, shows the program's output.
# It writes to standard error, so that a failure inside $(...) is still seen.
e2e_fail() {
  exec 1>&2
  echo "FAIL ($E2E_LABEL): $*"
  if [ -n "${DISPLAY:-}" ] && [ -n "$E2E_X_PID" ]; then
    local shot="$E2E_ARTEFACTS/${E2E_SHOTS}_failure.png"
    import -window root "$shot" 2>/dev/null && echo "screenshot at failure: $shot"
  fi
  if [ -n "${E2E_ANALYSED:-}" ] && [ -f "$E2E_ANALYSED" ]; then
    cp "$E2E_ANALYSED" "$E2E_ARTEFACTS/${E2E_SHOTS}_analysed.png" &&
      echo "the screenshot it judged: $E2E_ARTEFACTS/${E2E_SHOTS}_analysed.png"
  fi
  echo "--- program output ---"
  cat "$E2E_WORK/program.log" 2>/dev/null || true
  exit 1
}

e2e_need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
  done
}

# Starts one Xvfb on the display; succeeds once it accepts clients.
e2e_try_display() { # display size
  local fd="$E2E_WORK/display" where=()
  [ -z "$1" ] || where=("$1")
  rm -f "$fd"
  Xvfb "${where[@]}" -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$fd" >"$E2E_WORK/xvfb.log" 2>&1 &
  E2E_X_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$fd" ] && break
    kill -0 "$E2E_X_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -s "$fd" ]; then
    DISPLAY=":$(head -n 1 "$fd")"
    export DISPLAY
    return 0
  fi
  kill -TERM "$E2E_X_PID" 2>/dev/null || true
  wait "$E2E_X_PID" 2>/dev/null || true
  E2E_X_PID=
  return 1
}

# e2e_start_x [WIDTHxHEIGHT]: a private true-colour X server (1280x1024 unless told) on a free
# display: the first free one of TOLVIX_E2E_DISPLAYS, or one the server finds itself.
e2e_start_x() {
  local size="${1:-1280x1024}x24" n
  e2e_need Xvfb
  if [ -n "${TOLVIX_E2E_DISPLAYS:-}" ]; then
    for n in $(seq "${TOLVIX_E2E_DISPLAYS%-*}" "${TOLVIX_E2E_DISPLAYS#*-}"); do
      e2e_try_display ":$n" "$size" && return 0
    done
    e2e_fail "no free display in $TOLVIX_E2E_DISPLAYS"
  fi
  e2e_try_display "" "$size" || { cat "$E2E_WORK/xvfb.log"; e2e_fail "Xvfb did not start"; }
}

# e2e_start_wm [OPENBOX ARGS...]: openbox, once it has taken the screen. Up to 20 s: a whole
# suite starting at once can keep it from the screen for a while. Now and then, with many X
# servers starting together, openbox cannot open a display that is there: it is started again.
e2e_start_wm() {
  e2e_need openbox xprop
  local attempt
  for attempt in 1 2 3; do
    openbox "$@" >"$E2E_WORK/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    for _ in $(seq 1 200); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$E2E_WM_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$E2E_WM_PID" 2>/dev/null && break # running, but not on the screen in time
    wait "$E2E_WM_PID" 2>/dev/null || true
    E2E_WM_PID=
    kill -0 "$E2E_X_PID" 2>/dev/null || break
  done
  cat "$E2E_WORK/openbox.log"
  e2e_fail "openbox did not start (attempt $attempt)"
}

# e2e_write_profile: TOLVIX.INI from standard input, replacing any earlier one.
e2e_write_profile() {
  mkdir -p "${E2E_PROFILE%/*}"
  cat >"$E2E_PROFILE"
}

# e2e_profile_value KEY: the value of KEY in TOLVIX.INI (empty when absent).
e2e_profile_value() {
  sed -n "s/^$1=//p" "$E2E_PROFILE" | head -n 1 | tr -d '\r'
}

# e2e_start_program PROGRAM: runs it in E2E_RUN, its output to the log.
e2e_start_program() {
  (cd "$E2E_RUN" && exec "$1") >"$E2E_WORK/program.log" 2>&1 &
  E2E_PID=$!
}

e2e_alive() { # what
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended unexpectedly ($*)"
}

# Prints the ids of the visible windows whose title matches the pattern.
e2e_windows_named() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

E2E_WINDOW=

# e2e_wait_window PATTERN SECONDS: E2E_WINDOW := the id of the first visible window whose title
# matches; fails if the program ends first or none appears in time.
e2e_wait_window() {
  E2E_WINDOW=
  for _ in $(seq 1 $(($2 * 5))); do
    E2E_WINDOW=$(e2e_windows_named "$1" | head -n 1)
    [ -n "$E2E_WINDOW" ] && return 0
    e2e_alive "waiting for a window \"$1\""
    sleep 0.2
  done
  e2e_fail "no window \"$1\" within $2 s"
}

# e2e_wait_gone PATTERN SECONDS: until no visible window's title matches.
e2e_wait_gone() {
  for _ in $(seq 1 $(($2 * 5))); do
    [ -z "$(e2e_windows_named "$1")" ] && return 0
    sleep 0.2
  done
  e2e_fail "the window \"$1\" is still open after $2 s"
}

# e2e_geometry TITLE: X Y WIDTH HEIGHT of the client window with exactly that title.
e2e_geometry() {
  { xwininfo -name "$1" 2>/dev/null || true; } | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END { if (w) print x, y, w, h }'
}

# e2e_wait_end SECONDS WHAT: the program must end within the time with code 0; WHAT (such as
# "SIGTERM") names what ended it in the messages.
e2e_wait_end() {
  for _ in $(seq 1 $(($1 * 5))); do
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "the program did not end within $1 s of $2"
  local status=0
  wait "$E2E_PID" || status=$?
  E2E_PID=
  [ "$status" -eq 0 ] || e2e_fail "exit code $status after $2"
}

# e2e_stop_program SECONDS: SIGTERM, then the program must end within the time with code 0.
e2e_stop_program() {
  kill -TERM "$E2E_PID"
  e2e_wait_end "$1" SIGTERM
}

# --- Reading the board from screenshots -------------------------------------------------------

E2E_SCREEN=

# e2e_shoot: a fresh screenshot of the whole screen into E2E_SCREEN.
e2e_shoot() {
  E2E_SCREEN="$E2E_WORK/screen.png"
  import -window root "$E2E_SCREEN" 2>/dev/null || e2e_fail "no screenshot could be taken"
}

# e2e_colour_at X Y: "red", "yellow", "green" or "other" at that point of the last screenshot.
e2e_colour_at() {
  local r g b
  read -r r g b < <(convert "$E2E_SCREEN" -crop "1x1+$1+$2" +repage -depth 8 \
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

e2e_cursor() {
  xdotool getmouselocation | sed -E 's/^x:([0-9]+) y:([0-9]+).*/\1 \2/'
}

# The Click Me square, found by e2e_find_square: its centre and a point of its frame.
E2E_SQUARE_X=
E2E_SQUARE_Y=
E2E_FRAME_X=

# e2e_find_square: before the game starts. With the pointer parked at (4, 300) before the program
# started, Tab brings it to the centre of the Click Me square; the row through that centre gives
# the square's half side, where it meets the grey background. The board may still be on its way
# (on a slow start a first Tab can be taken while the window is not yet at its size), so Tab
# and the shot are repeated until the frame shows the green Start square. (The awks read to the
# end: leaving early would kill convert with SIGPIPE, which pipefail turns into a silent failure.)
e2e_find_square() {
  local cx=4 cy=300
  for _ in $(seq 1 20); do
    xdotool key Tab
    sleep 0.5
    e2e_alive "waiting for the Start square"
    read -r cx cy < <(e2e_cursor)
    { [ "$cx" -ne 4 ] || [ "$cy" -ne 300 ]; } || continue
    E2E_SQUARE_X=$cx
    E2E_SQUARE_Y=$cy
    e2e_shoot
    e2e_measure_square && [ "$(e2e_colour_at "$E2E_FRAME_X" "$cy")" = green ] && return 0
  done
  [ "$cx" -ne 4 ] || [ "$cy" -ne 300 ] || e2e_fail "Tab did not bring the cursor to the Click Me square"
  e2e_fail "no green Start square around the cursor at $cx,$cy"
}

# e2e_open_board PROGRAM: starts it, waits for the main window (E2E_MAIN), gives it the focus and
# finds the green Start square (e2e_find_square). Park the pointer at (4, 300) first.
e2e_open_board() {
  e2e_start_program "$1"
  e2e_wait_window '^Tolvix: Orbel!$' 20
  E2E_MAIN=$E2E_WINDOW
  xdotool windowactivate --sync "$E2E_MAIN" 2>/dev/null || e2e_fail "the main window cannot take the focus"
  e2e_find_square
}

# e2e_measure_square: E2E_FRAME_X from the last shot; fails when no square is around the centre.
e2e_measure_square() {
  local cx=$E2E_SQUARE_X cy=$E2E_SQUARE_Y background half left
  background=$(convert "$E2E_SCREEN" -crop "1x1+4+$cy" +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
  half=$(convert "$E2E_SCREEN" -crop "400x1+$cx+$cy" +repage -depth 8 txt:- |
    awk -v bg="$background" '!found && index($0, bg) { split($1, at, ","); print at[1]; found = 1 }')
  if [ -n "$half" ] && [ "$half" -gt 20 ]; then
    E2E_FRAME_X=$((cx + half * 83 / 100))
    return 0
  fi
  # A large board may push the square past the screen's right edge: its left side then.
  left=$((cx > 400 ? cx - 400 : 0))
  half=$(convert "$E2E_SCREEN" -crop "$((cx - left))x1+$left+$cy" +repage -depth 8 txt:- |
    awk -v bg="$background" -v from="$left" -v cx="$cx" 'index($0, bg) { split($1, at, ","); last = at[1] }
      END { if (last != "") print cx - from - last }')
  [ -n "$half" ] && [ "$half" -gt 20 ] || return 1
  E2E_FRAME_X=$((cx - half * 83 / 100))
}

# e2e_square_colour: the colour of the Click Me square's frame, outside the photo, now.
e2e_square_colour() {
  e2e_shoot
  e2e_colour_at "$E2E_FRAME_X" "$E2E_SQUARE_Y"
}

# e2e_wait_square COLOUR WHAT: until the square shows that colour (10 s at most).
e2e_wait_square() {
  for _ in $(seq 1 50); do
    [ "$(e2e_square_colour)" = "$1" ] && return 0
    e2e_alive "$2"
    sleep 0.2
  done
  e2e_fail "the Click Me square did not turn $1 ($2)"
}

# e2e_start_game: Enter on the green Start square; the square then shows the first seat's colour.
e2e_start_game() {
  e2e_wait_square green "the opening screen shows Start"
  xdotool key Return
  for _ in $(seq 1 25); do
    [ "$(e2e_square_colour)" != green ] && return 0
    sleep 0.2
  done
  e2e_fail "Enter on the Start square did not start the game"
}

E2E_THROWS=0
E2E_MOVES=0
# The dialogs that the end of a game opens.
E2E_END_DIALOGS='^(Game Over|You are a Winner!|The Computer Wins! ?)$'

# e2e_keyboard_step COLOURS: if the square shows one of the colours (a human seat's turn), one
# step of that turn by the keyboard: Tab puts the cursor on the square before a throw and on the
# piece after one, Enter throws or moves. Counts E2E_THROWS and E2E_MOVES. Returns 1 when the
# square shows another colour (the computer's turn, or the end of the game on its way).
e2e_keyboard_step() {
  local before x y
  before=$(e2e_square_colour)
  case " $1 " in
    *" $before "*) ;;
    *) return 1 ;;
  esac
  xdotool key Tab
  sleep 0.3
  [ -z "$(e2e_windows_named "$E2E_END_DIALOGS")" ] || return 0
  [ "$(e2e_square_colour)" = "$before" ] || return 0 # Tab passed a turn that allowed no move
  read -r x y < <(e2e_cursor)
  [ -z "$(e2e_windows_named "$E2E_END_DIALOGS")" ] || return 0 # Enter would answer it
  xdotool key Return
  if [ "$x" -eq "$E2E_SQUARE_X" ] && [ "$y" -eq "$E2E_SQUARE_Y" ]; then
    E2E_THROWS=$((E2E_THROWS + 1))
    sleep 1.3 # long enough for the one-second "Sorry!" panel of a throw without a move
    return 0
  fi
  E2E_MOVES=$((E2E_MOVES + 1))
  sleep 0.5
  # The square keeps a colour when the game ends; the next turn's prompt brings the cursor
  # back to it, the end opens a dialog instead. Either, or 5 s, before the next key.
  for _ in $(seq 1 25); do
    read -r x y < <(e2e_cursor)
    { [ "$x" -eq "$E2E_SQUARE_X" ] && [ "$y" -eq "$E2E_SQUARE_Y" ]; } && return 0
    [ -z "$(e2e_windows_named "$E2E_END_DIALOGS")" ] || return 0
    sleep 0.2
  done
}
