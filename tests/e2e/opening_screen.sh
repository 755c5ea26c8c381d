#!/usr/bin/env bash
# End-to-end: under a window manager, the opening screen fills the maximized window's client area
# and centres its panel. Usage: opening_screen.sh path/to/tolvix WIDTHxHEIGHT
set -euo pipefail

program=$(realpath "${1:?usage: opening_screen.sh path/to/tolvix WIDTHxHEIGHT}")
size=${2:?usage: opening_screen.sh path/to/tolvix WIDTHxHEIGHT}

if [ -z "${TOLVIX_E2E_DISPLAY_READY:-}" ]; then
  exec env TOLVIX_E2E_DISPLAY_READY=1 xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"
fi

for tool in openbox import convert xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
wm=""
pid=""
cleanup() {
  { [ -n "$pid" ] && kill -KILL "$pid" && wait "$pid"; } 2>/dev/null
  { [ -n "$wm" ] && kill "$wm" && wait "$wm"; } 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$work/run"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

fail() {
  echo "FAIL ($size): $*"
  echo "--- program output ---"
  cat "$work/program.log" 2>/dev/null || true
  if [ -f "$work/shot.png" ] && [ -n "${TOLVIX_E2E_KEEP:-}" ]; then
    cp "$work/shot.png" "$TOLVIX_E2E_KEEP" && echo "screenshot kept in $TOLVIX_E2E_KEEP"
  fi
  exit 1
}

# The window manager first, and only once it has taken the screen.
openbox --config-file /dev/null >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!

# Pixels of a one-pixel-wide strip of the screenshot as one letter each:
# k black, g grey 128, b the panel's blue (0, 0, 192), o anything else.
strip() { # geometry (WxH+X+Y)
  convert "$work/shot.png" -crop "$1" +repage -depth 8 txt:- | awk -F'[()]' 'NR > 1 {
      split($2, c, ",");
      r = int(c[1]); g = int(c[2]); b = int(c[3]);
      if (r == 0 && g == 0 && b == 0) printf "k";
      else if (r == 128 && g == 128 && b == 128) printf "g";
      else if (r == 0 && g == 0 && b == 192) printf "b";
      else printf "o";
    } END { print "" }'
}
share() { # letters strip: percentage of the strip made of those letters
  local kept=${2//[^$1]/}
  echo $(( ${#kept} * 100 / (${#2} > 0 ? ${#2} : 1) ))
}
first() { # letter strip: index of the first letter, -1 if none
  local before=${2%%$1*}
  [ "$before" = "$2" ] && echo -1 || echo ${#before}
}
last() {
  local after=${2##*$1}
  [ "$after" = "$2" ] && echo -1 || echo $(( ${#2} - ${#after} - 1 ))
}

# The client window (menu bar, view, status bar), as the window manager placed it.
geometry() {
  xwininfo -name "Tolvix: Orbel!" 2>/dev/null | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END { if (w) print x, y, w, h }'
}

# Screenshots until one shows the opening screen: the black outline of its grey fill runs down
# the client area's left edge (the board that follows it has none).
shown=0
for _ in $(seq 1 60); do
  kill -0 "$pid" 2>/dev/null || fail "the program ended early"
  read -r X Y W H < <(geometry) || { sleep 0.1; continue; }
  import -window root "$work/shot.png" 2>/dev/null || { sleep 0.1; continue; }
  [ "$(geometry)" = "$X $Y $W $H" ] || continue
  left=$(strip "1x$H+$X+$Y")
  if [ "$(share k "$left")" -ge 40 ]; then
    shown=1
    break
  fi
  sleep 0.1
done
[ "$shown" -eq 1 ] || fail "no opening screen seen within its wait"

# The view: where the fill's outline runs down the left edge.
top=$(( Y + $(first k "$left") ))
bottom=$(( Y + $(last k "$left") ))
[ $(( top - Y )) -le 60 ] || fail "the view starts $(( top - Y )) px below the window's top"
[ $(( Y + H - 1 - bottom )) -le 60 ] || fail "the view ends $(( Y + H - 1 - bottom )) px above the window's bottom"
height=$(( bottom - top + 1 ))
right=$(( X + W - 1 ))

# The fill reaches every edge: its outline lies on the client area's edges (pieces may cover
# the right and bottom ones in places) and grey lies just inside them.
edge_top=$(strip "${W}x1+$X+$top")
edge_bottom=$(strip "${W}x1+$X+$bottom")
edge_right=$(strip "1x$height+$right+$top")
[ "$(share k "$edge_top")" -eq 100 ] || fail "the top edge is not outlined across the width"
[ "$(share k "$edge_bottom")" -ge 60 ] || fail "the bottom edge is outlined for $(share k "$edge_bottom")% only"
[ "$(share k "$edge_right")" -ge 60 ] || fail "the right edge is outlined for $(share k "$edge_right")% only"
[ "$(share g "$(strip "$(( W - 2 ))x1+$(( X + 1 ))+$(( top + 1 ))")")" -ge 95 ] ||
  fail "no grey fill along the top edge"
[ "$(share g "$(strip "1x$(( height - 2 ))+$(( X + 1 ))+$(( top + 1 ))")")" -ge 95 ] ||
  fail "no grey fill along the left edge"
[ "$(share go "$(strip "1x$(( height - 2 ))+$(( right - 1 ))+$(( top + 1 ))")")" -ge 95 ] ||
  fail "no fill along the right edge"
[ "$(share go "$(strip "$(( W - 2 ))x1+$(( X + 1 ))+$(( bottom - 1 ))")")" -ge 95 ] ||
  fail "no fill along the bottom edge"

# The panel: its black outline in the middle column and in its middle row.
middle=$(strip "1x$(( height - 2 ))+$(( X + W / 2 ))+$(( top + 1 ))")
panel_top=$(( top + 1 + $(first k "$middle") ))
panel_bottom=$(( top + 1 + $(last k "$middle") ))
[ "$(share b "$middle")" -ge 5 ] || fail "no blue panel in the middle column"
row=$(strip "$(( W - 2 ))x1+$(( X + 1 ))+$(( (panel_top + panel_bottom) / 2 ))")
panel_left=$(( X + 1 + $(first k "$row") ))
panel_right=$(( X + 1 + $(last k "$row") ))
centre_x=$(( (panel_left + panel_right) / 2 - X ))
centre_y=$(( (panel_top + panel_bottom) / 2 - top ))
# Across, the panel sits on the middle; down, on the board's centre, which the layout sets
# above the middle by half the caption and menu heights.
[ $(( centre_x - W / 2 )) -ge -2 ] && [ $(( centre_x - W / 2 )) -le 2 ] ||
  fail "the panel's centre is at x $centre_x, the view's at $(( W / 2 ))"
[ "$centre_y" -le $(( height / 2 + 2 )) ] && [ "$centre_y" -ge $(( height / 2 - 60 )) ] ||
  fail "the panel's centre is at y $centre_y, the view's at $(( height / 2 ))"

kill -TERM "$pid"
status=0
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end within 20 s of SIGTERM"
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"
echo "PASS ($size): the opening screen fills the ${W}x${height} view, panel centred at ($centre_x, $centre_y)"
