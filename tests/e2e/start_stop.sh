#!/usr/bin/env bash
# End-to-end: the real program under Xvfb maps its window, ends on SIGTERM with code 0 and saves TOLVIX.INI.
# Usage: start_stop.sh path/to/tolvix
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
program=$(realpath "${1:?usage: start_stop.sh path/to/tolvix}")
source "$(dirname "$0")/lib.sh"
e2e_init start_stop
e2e_need xwininfo
e2e_start_x

e2e_start_program "$program"
mapped=0
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Tolvix: Orbel!"'; then
    mapped=1
    break
  fi
  e2e_alive "before its window appeared"
  sleep 0.2
done
[ "$mapped" -eq 1 ] || e2e_fail "no window titled \"Tolvix: Orbel!\" within 20 s"

e2e_stop_program 20

[ -f "$E2E_PROFILE" ] || e2e_fail "no $E2E_PROFILE after exit"
for key in '^\[Tolvix\]' '^boardSize=' '^playSound=' '^Southpaw=' '^player8='; do
  grep -q "$key" "$E2E_PROFILE" || e2e_fail "TOLVIX.INI lacks $key"
done
[ -z "$(ls -A "$E2E_RUN")" ] || e2e_fail "the program left files in its working folder: $(ls -A "$E2E_RUN")"
echo "PASS: window mapped, SIGTERM ended the program with 0, TOLVIX.INI saved"
