#!/usr/bin/env bash
# End-to-end: SIGTERM while start-up message boxes are open (photos whose header claims
# 4,294,967,295 colours) ends the program with code 0 and TOLVIX.INI saved.
# Usage: quit_in_box.sh path/to/tolvix PHOTO_FILES (how many crafted Player<n>.zbk, 1..8)
set -euo pipefail

program=$(realpath "${1:?usage: quit_in_box.sh path/to/tolvix PHOTO_FILES}")
files=${2:?usage: quit_in_box.sh path/to/tolvix PHOTO_FILES}

if [ -z "${TOLVIX_E2E_DISPLAY_READY:-}" ]; then
  exec env TOLVIX_E2E_DISPLAY_READY=1 xvfb-run -a "$0" "$@"
fi

work=$(mktemp -d)
pid=""
cleanup() {
  { [ -n "$pid" ] && kill -KILL "$pid" && wait "$pid"; } 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$work/run"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

fail() {
  echo "FAIL ($files box(es)): $*"
  echo "--- program output ---"
  cat "$work/program.log" 2>/dev/null || true
  exit 1
}

# A 128 x 128, 8-bit photo whose colours-used field is 0xFFFFFFFF: no palette can be made of it.
for n in $(seq 1 "$files"); do
  {
    printf 'BM\0\0\0\0\0\0\0\0\0\0\0\0'                  # file header, ignored
    printf '\x28\0\0\0\x80\0\0\0\x80\0\0\0\x01\0\x08\0' # size 40, 128 x 128, 1 plane, 8 bits
    printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'           # no compression, sizes, resolution
    printf '\xff\xff\xff\xff\0\0\0\0'                   # colours used, colours important
  } >"$work/run/Player$n.zbk"
done

(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pid=$!

# The message box, captioned "Tolvix", is up.
boxed=0
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Tolvix": ('; then
    boxed=1
    break
  fi
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its message box appeared"
  sleep 0.2
done
[ "$boxed" -eq 1 ] || fail "no message box within 20 s"

kill -TERM "$pid"
status=0
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end within 10 s of SIGTERM"
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"

profile="$XDG_CONFIG_HOME/tolvix/TOLVIX.INI"
[ -f "$profile" ] || fail "no $profile after exit"
for key in '^\[Tolvix\]' '^boardSize=' '^playSound=' '^player8='; do
  grep -q "$key" "$profile" || fail "TOLVIX.INI lacks $key"
done
echo "PASS ($files box(es)): SIGTERM in a start-up message box ended the program with 0, TOLVIX.INI saved"
