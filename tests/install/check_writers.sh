#!/usr/bin/env bash
# Checks that the game state and the winners' circle are written by game/ alone and the play
# flags by control/ alone.
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_writers.sh SOURCE_DIR. The game state (`state`, a GameState) may be changed only
# through game/'s operations: no code in app/, control/, dialogs/ or display/ writes it
# (check_part_writes.sh) or takes it as a non-const GameState&; the same holds for the
# winners' circle (`scores`, a ScoreTables), which only game/ (its reading at start and the
# recording of a win) changes. The play flags (the fields of PlayFlags, control/play_flags.h)
# are written only in control/: no code in app/, dialogs/, display/ or game/ assigns to such a field or resets or
# sets its optional. Prints every breach; exits 1 if there is one.
set -euo pipefail
source=${1:?usage: check_writers.sh SOURCE_DIR}
flags_header="$source/control/play_flags.h"
assign='([-+*/%&|^]|<<|>>)?=([^=]|$)'

# The flag names: every field declared in PlayFlags.
flags=$(sed -nE '/^struct PlayFlags/,/^};/s/^    [A-Za-z_:<>]+ ([A-Za-z_]+)( = [^;]+|\{[^}]*\})?;.*/\1/p' \
  "$flags_header" | paste -sd'|' -)
if [ -z "$flags" ]; then
  echo "FAIL: no fields of PlayFlags found in $flags_header"
  exit 1
fi

breaches=0
report() { # folder, what, pattern
  local hits
  hits=$(grep -rnE --include='*.cpp' --include='*.h' "$3" "$source/$1" || true)
  if [ -n "$hits" ]; then
    while IFS= read -r hit; do
      echo "FAIL: ${hit#"$source"/}: $2"
      breaches=$((breaches + 1))
    done <<<"$hits"
  fi
}

# The writes through the members themselves: the one check of the document's parts.
"$(dirname "$0")/check_part_writes.sh" "$source" state scores || breaches=$((breaches + 1))
for folder in app control dialogs display; do
  report "$folder" "holds the game state by a reference it may write through" \
    "(^|[^t][[:space:]]|[(,])GameState[[:space:]]*&[^&]"
  report "$folder" "changes the winners' circle outside game/" "(\.|->)scores\.(Read|Reset)\("
  report "$folder" "holds the winners' circle by a reference it may write through" \
    "(^|[^t][[:space:]]|[(,])ScoreTables[[:space:]]*&[^&]"
done
for folder in app dialogs display game; do
  report "$folder" "writes a play flag outside control/" \
    "(\.|->)($flags)\b([[:space:]]*$assign|[[:space:]]*(\+\+|--)|\.(reset|emplace)\()"
  report "$folder" "writes a play flag outside control/" "(\+\+|--)[[:space:]]*[A-Za-z_.>-]*\b($flags)\b"
done
[ "$breaches" -eq 0 ] || exit 1
echo "the game state and the winners' circle are written by game/ alone, the play flags by control/ alone"
