#!/usr/bin/env bash
# Checks that no code in app/, control/, dialogs/ or display/ writes the named parts of the document.
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_part_writes.sh SOURCE_DIR PART... (members of the document: settings, state,
# scores). Only game/ writes them; the other folders read them and change them through the
# document's operations. A write is an assignment (plain or compound) to `doc.PART` or to a field
# of it, an increment or decrement of one, or a non-const reference or pointer taken to one.
# Prints every breach; exits 1 if there is one.
set -euo pipefail
source=${1:?usage: check_part_writes.sh SOURCE_DIR PART...}
shift
[ "$#" -gt 0 ] || { echo "usage: check_part_writes.sh SOURCE_DIR PART..."; exit 2; }
part="($(IFS='|'; echo "$*"))"
field="(\.|->)[[:space:]]*${part}[[:space:]]*(\.[[:space:]]*\*?[[:space:]]*[A-Za-z_][A-Za-z_0-9]*[[:space:]]*(\[[^]]*\][[:space:]]*)*(\.[[:space:]]*[A-Za-z_][A-Za-z_0-9]*[[:space:]]*)*)?"
assign="${field}([-+*/%&|^]|<<|>>)?=([^=]|\$)"
step="${field}(\+\+|--)|(\+\+|--)[[:space:]]*[A-Za-z_0-9_().>-]*(\.|->)${part}[[:space:]]*\."
alias="^[^=]*[A-Za-z_0-9>)][[:space:]]*[&*][[:space:]]*[A-Za-z_][A-Za-z_0-9]*[[:space:]]*=[^=][^;]*(\.|->)${part}\b|=[[:space:]]*&[^;]*(\.|->)${part}\b|std::(swap|exchange)\([^;]*(\.|->)${part}\b"
breaches=0
for folder in app control dialogs display; do
  [ -d "$source/$folder" ] || continue
  while IFS= read -r -d '' file; do
    while IFS=: read -r number code; do
      # A const view of a part changes nothing.
      if [[ $code =~ $alias ]] && [[ $code =~ (^|[^A-Za-z_])const[[:space:]] ]] &&
        ! [[ $code =~ $assign || $code =~ $step ]]; then
        continue
      fi
      echo "FAIL: ${file#"$source"/}:$number writes the document's $* outside game/: ${code#"${code%%[![:space:]]*}"}"
      breaches=$((breaches + 1))
    done < <(sed -E 's#//.*##' "$file" | grep -nE -e "$assign" -e "$step" -e "$alias" || true)
  done < <(find "$source/$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
done
[ "$breaches" -eq 0 ] || exit 1
echo "no code in app/, control/, dialogs/ or display/ writes the document's $*"
