#!/usr/bin/env bash
# Start-up time and resident memory of the built game on a 1920 x 1080 Xvfb screen under openbox.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Usage: tools/measure_start.sh [path/to/tolvix] [runs]
#   TOLVIX_MEASURE_DISPLAY  X display number for the private Xvfb server (default 50)
#   TOLVIX_MEASURE_SIZE     screen size (default 1920x1080)
#   TOLVIX_MEASURE_SHAPE    square (the default board) or circle
#   QT_SCALE_FACTOR         passed on to the game (e.g. 2 for a device pixel ratio of 2)
#   TOLVIX_MEASURE_KEEP     a folder: each run's /proc/PID/smaps is kept there as smaps.RUN
# Each run starts the game afresh in an empty folder (default TOLVIX.INI but for the shape, no
# photos) and prints
# the time from the start to the opening screen on the window, the time from the start to the
# first frame of the board with the opening wait taken off, and the resident memory once the
# board is shown (VmRSS, the peak VmHWM, and the Pss and anonymous parts from smaps_rollup), in
# kB. Given build/tools/tolvix-empty-window instead, it measures an empty maximized window the
# same way (its first frame stands for both).
set -euo pipefail

program=$(realpath "${1:-build/tolvix}")
runs=${2:-5}
number=${TOLVIX_MEASURE_DISPLAY:-50}
size=${TOLVIX_MEASURE_SIZE:-1920x1080}
case "${TOLVIX_MEASURE_SHAPE:-square}" in
  square) shape=0 ;;
  circle) shape=1 ;;
  *) echo "measure_start: TOLVIX_MEASURE_SHAPE is square or circle" >&2; exit 1 ;;
esac

for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "measure_start: $tool is not installed" >&2; exit 1; }
done
[ -x "$program" ] || { echo "measure_start: no program at $program" >&2; exit 1; }

work=$(mktemp -d)
xvfb=""
wm=""
pid=""
cleanup() {
  { [ -n "$pid" ] && kill -KILL "$pid" && wait "$pid"; } 2>/dev/null || true
  { [ -n "$wm" ] && kill "$wm" && wait "$wm"; } 2>/dev/null || true
  { [ -n "$xvfb" ] && kill "$xvfb" && wait "$xvfb"; } 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$number"
for _ in $(seq 1 50); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.1
done
xprop -root >/dev/null 2>&1 || { echo "measure_start: Xvfb :$number did not start" >&2; exit 1; }

export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/tolvix" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
profile="$XDG_CONFIG_HOME/tolvix/TOLVIX.INI"
unset QT_QPA_PLATFORM

openbox --config-file /dev/null >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

kb() { awk -v key="$1:" '$1 == key {print $2}' "$2"; }

echo "run  opening_ms  board_ms  VmRSS_kB  VmHWM_kB  Pss_kB  Anonymous_kB"
for run in $(seq 1 "$runs"); do
  rm -rf "$work/run" && mkdir -p "$work/run"
  printf '[Tolvix]\nboardShape=%s\n' "$shape" >"$profile" # the game rewrites it
  log="$work/run/stderr.log"
  start=$(date +%s%6N)
  (cd "$work/run" && TOLVIX_FRAME_TIMES=1 exec "$program") 2>"$log" >/dev/null &
  pid=$!
  line=""
  for _ in $(seq 1 300); do
    line=$(grep -m1 '^tolvix frame times:' "$log" || true)
    [ -n "$line" ] && break
    sleep 0.1
  done
  [ -n "$line" ] || { echo "measure_start: no board frame within 30 s" >&2; cat "$log" >&2; exit 1; }
  sleep 1 # let the board settle before reading the memory
  cp "/proc/$pid/status" "$work/status"
  cp "/proc/$pid/smaps_rollup" "$work/smaps"
  if [ -n "${TOLVIX_MEASURE_KEEP:-}" ]; then
    mkdir -p "$TOLVIX_MEASURE_KEEP" && cp "/proc/$pid/smaps" "$TOLVIX_MEASURE_KEEP/smaps.$run"
  fi
  kill -KILL "$pid" && wait "$pid" 2>/dev/null || true
  pid=""
  read -r opening board waited < <(echo "$line" | awk '{print $5, $7, $9}')
  printf '%3d  %10.1f  %8.1f  %8s  %8s  %6s  %12s\n' "$run" \
    "$(echo "($opening - $start) / 1000" | bc -l)" \
    "$(echo "($board - $start - $waited) / 1000" | bc -l)" \
    "$(kb VmRSS "$work/status")" "$(kb VmHWM "$work/status")" "$(kb Pss "$work/smaps")" "$(kb Anonymous "$work/smaps")"
done
