#!/usr/bin/env bash
# End-to-end: SIGTERM while start-up message boxes are open (photos whose header claims
# 4,294,967,295 colours) ends the program with code 0 and TOLVIX.INI saved.
# Usage: quit_in_box.sh path/to/tolvix PHOTO_FILES (how many crafted Player<n>.zbk, 1..8)
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
program=$(realpath "${1:?usage: quit_in_box.sh path/to/tolvix PHOTO_FILES}")
files=${2:?usage: quit_in_box.sh path/to/tolvix PHOTO_FILES}
source "$(dirname "$0")/lib.sh"
e2e_init quit_in_box
e2e_label "$files box(es)"
e2e_need xwininfo
e2e_start_x

# A 128 x 128, 8-bit photo whose colours-used field is 0xFFFFFFFF: no palette can be made of it.
for n in $(seq 1 "$files"); do
  {
    printf 'BM\0\0\0\0\0\0\0\0\0\0\0\0'                  # file header, ignored
    printf '\x28\0\0\0\x80\0\0\0\x80\0\0\0\x01\0\x08\0' # size 40, 128 x 128, 1 plane, 8 bits
    printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'           # no compression, sizes, resolution
    printf '\xff\xff\xff\xff\0\0\0\0'                   # colours used, colours important
  } >"$E2E_RUN/Player$n.zbk"
done

e2e_start_program "$program"

# The message box, captioned "Tolvix", is up.
boxed=0
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Tolvix": ('; then
    boxed=1
    break
  fi
  e2e_alive "before its message box appeared"
  sleep 0.2
done
[ "$boxed" -eq 1 ] || e2e_fail "no message box within 20 s"

e2e_stop_program 10

[ -f "$E2E_PROFILE" ] || e2e_fail "no $E2E_PROFILE after exit"
for key in '^\[Tolvix\]' '^boardSize=' '^playSound=' '^player8='; do
  grep -q "$key" "$E2E_PROFILE" || e2e_fail "TOLVIX.INI lacks $key"
done
echo "PASS ($files box(es)): SIGTERM in a start-up message box ended the program with 0, TOLVIX.INI saved"
