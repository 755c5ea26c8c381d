#!/usr/bin/env bash
# Checks that no code in app/, control/, dialogs/ or display/ writes the document's settings.
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_settings_writes.sh SOURCE_DIR. Only game/ writes the settings part; the other
# folders read it and change it through the document's operations. A write is an assignment
# (plain or compound) to `settings` or to a field of it, an increment or decrement of one, or
# a non-const reference or pointer taken to one. Prints every breach; exits 1 if there is one.
set -euo pipefail
source=${1:?usage: check_settings_writes.sh SOURCE_DIR}
field='settings[[:space:]]*(\.[[:space:]]*\*?[[:space:]]*[A-Za-z_][A-Za-z_0-9]*[[:space:]]*(\[[^]]*\][[:space:]]*)*(\.[[:space:]]*[A-Za-z_][A-Za-z_0-9]*[[:space:]]*)*)?'
assign="(^|[^A-Za-z_0-9])${field}([-+*/%&|^]|<<|>>)?=([^=]|\$)"
step="(^|[^A-Za-z_0-9])${field}(\+\+|--)|(\+\+|--)[[:space:]]*[A-Za-z_0-9_().>-]*settings[[:space:]]*\."
alias="^[^=]*[A-Za-z_0-9>)][[:space:]]*[&*][[:space:]]*[A-Za-z_][A-Za-z_0-9]*[[:space:]]*=[^=][^;]*settings\b|=[[:space:]]*&[^;]*settings\b|std::(swap|exchange)\([^;]*settings\b"
breaches=0
for folder in app control dialogs display; do
  [ -d "$source/$folder" ] || continue
  while IFS= read -r -d '' file; do
    while IFS=: read -r number code; do
      # A const view of a setting changes nothing.
      if [[ $code =~ $alias ]] && [[ $code =~ (^|[^A-Za-z_])const[[:space:]] ]] &&
        ! [[ $code =~ $assign || $code =~ $step ]]; then
        continue
      fi
      echo "FAIL: ${file#"$source"/}:$number writes a setting outside game/: ${code#"${code%%[![:space:]]*}"}"
      breaches=$((breaches + 1))
    done < <(sed -E 's#//.*##' "$file" | grep -nE -e "$assign" -e "$step" -e "$alias" || true)
  done < <(find "$source/$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
done
[ "$breaches" -eq 0 ] || exit 1
echo "no code in app/, control/, dialogs/ or display/ writes a setting"
