#!/usr/bin/env bash
# End-to-end: under a window manager the About box's outer frame is centred on the main window's
# client area (below its menu bar), and it asks for a close box only.
# Usage: about_box.sh path/to/tolvix
set -euo pipefail

program=$(realpath "${1:?usage: about_box.sh path/to/tolvix}")
size=1280x1024

if [ -z "${TOLVIX_E2E_DISPLAY_READY:-}" ]; then
  exec env TOLVIX_E2E_DISPLAY_READY=1 xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"
fi

for tool in openbox import convert xwininfo xprop xdotool; do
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
  echo "FAIL: $*"
  echo "--- program output ---"
  cat "$work/program.log" 2>/dev/null || true
  exit 1
}

openbox --config-file /dev/null >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!

# X, Y, width, height of a client window by its title.
geometry() {
  { xwininfo -name "$1" 2>/dev/null || true; } | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END { if (w) print x, y, w, h }'
}

# The main window, and its opening screen over (the view then shows the board's grey).
main=""
for _ in $(seq 1 100); do
  main=$(geometry "Tolvix: Orbel!")
  [ -n "$main" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.2
done
[ -n "$main" ] || fail "no main window within 20 s"
sleep 4.5
read -r X Y W H <<<"$(geometry "Tolvix: Orbel!")"

xdotool search --name "Tolvix: Orbel!" windowactivate --sync 2>/dev/null || true
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key a
box=""
for _ in $(seq 1 50); do
  box=$(geometry "About Tolvix")
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "the About box did not open"
sleep 0.5 # the window manager frames it, the box settles
read -r bx by bw bh <<<"$(geometry "About Tolvix")"
id=$(xwininfo -name "About Tolvix" | awk '/Window id:/ {print $4}')
read -r fl fr ft fb < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')

# The menu bar's bottom: the first row of the board's grey in the main window's right column.
import -window root "$work/shot.png"
column=$(convert "$work/shot.png" -crop "1x$H+$(( X + W - 3 ))+$Y" +repage -depth 8 txt:- |
  awk -F'[()]' 'NR > 1 { split($2, c, ","); printf "%s", (int(c[1]) == 128 && int(c[2]) == 128 && int(c[3]) == 128) ? "g" : "o" }')
before=${column%%g*}
[ "$before" != "$column" ] || fail "no view found below the menu bar"
menu=${#before}

want_x=$(( X + W / 2 ))
want_y=$(( Y + menu + (H - menu) / 2 ))
outer_w=$(( bw + fl + fr ))
outer_h=$(( bh + ft + fb ))
left=$(( bx - fl ))
top=$(( by - ft ))
[ "$left" -eq $(( want_x - outer_w / 2 )) ] && [ "$top" -eq $(( want_y - outer_h / 2 )) ] ||
  fail "the box's frame is at ($left, $top), centred it would be at ($(( want_x - outer_w / 2 )), $(( want_y - outer_h / 2 )))"

# A close box only: the move and close functions of the Motif hints, a size that cannot change.
read -r _ functions _ < <(xprop -id "$id" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
(( (functions & 0x18) == 0 && (functions & 0x20) != 0 )) ||
  fail "the box asks for window functions $functions (minimize 0x8, maximize 0x10, close 0x20)"
xprop -id "$id" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && fail "the box can be maximized"

kill -TERM "$pid"
status=0
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end within 20 s of SIGTERM"
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM with the About box open"
echo "PASS: the About box's ${outer_w}x${outer_h} frame is centred on ($want_x, $want_y); SIGTERM ended it with 0"
