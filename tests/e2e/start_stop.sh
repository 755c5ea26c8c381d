#!/usr/bin/env bash
# End-to-end: the real program under Xvfb maps its window, ends on SIGTERM with code 0 and saves TOLVIX.INI.
set -euo pipefail

program=${1:?usage: start_stop.sh path/to/tolvix}

# Run the rest inside a private X server.
if [ -z "${TOLVIX_E2E_DISPLAY_READY:-}" ]; then
  exec env TOLVIX_E2E_DISPLAY_READY=1 xvfb-run -a "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
cd "$work"

"$program" >"$work/program.log" 2>&1 &
pid=$!

fail() {
  echo "FAIL: $*"
  echo "--- program output ---"
  cat "$work/program.log"
  kill -KILL "$pid" 2>/dev/null || true
  exit 1
}

mapped=0
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Tolvix: Orbel!"'; then
    mapped=1
    break
  fi
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.2
done
[ "$mapped" -eq 1 ] || fail "no window titled \"Tolvix: Orbel!\" within 20 s"

kill -TERM "$pid"
status=0
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end within 20 s of SIGTERM"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"

profile="$XDG_CONFIG_HOME/tolvix/TOLVIX.INI"
[ -f "$profile" ] || fail "no $profile after exit"
for key in '^\[Tolvix\]' '^boardSize=' '^playSound=' '^Southpaw=' '^player8='; do
  grep -q "$key" "$profile" || fail "TOLVIX.INI lacks $key"
done
[ -z "$(ls -A "$work" | grep -v -e '^config$' -e '^runtime$' -e '^program.log$')" ] ||
  fail "the program left files in its working folder: $(ls -A "$work")"
echo "PASS: window mapped, SIGTERM ended the program with 0, TOLVIX.INI saved"
