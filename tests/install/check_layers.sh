#!/usr/bin/env bash
# Checks that the folders' includes point one way and that no two modules include each other.
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_layers.sh SOURCE_DIR [FROM:TO...], each FROM:TO a pair of modules known to include
# each other still, which is not reported. The folders from the bottom up: platform, game, display,
# dialogs, control, app. A file may include its own folder and those below it; a module (a
# header with its source file) may not include one that includes it back; and the document's
# methods are defined in game/ alone. Prints every breach; exits 1 if there is one.
set -euo pipefail
source=${1:?usage: check_layers.sh SOURCE_DIR [FROM:TO...]}
shift
known=" $* "
layers=(platform game display dialogs control app)
rank() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && echo "$i" && return
  done
  echo -1
}
breaches=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for folder in "${layers[@]}"; do
  own=$(rank "$folder")
  while IFS= read -r -d '' file; do
    path=${file#"$source"/}
    while IFS= read -r included; do
      target=$(rank "${included%%/*}")
      if [ "$target" -gt "$own" ]; then
        echo "FAIL: $path includes $included, from a folder above its own"
        breaches=$((breaches + 1))
      fi
      if [ "$target" -ge 0 ]; then
        echo "${path%.*} ${included%.*}" >>"$edges"
      fi
    done < <(sed -nE 's/^#include "([a-z_]+\/[^"]+)".*/\1/p' "$file")
    if [ "$folder" != game ] && grep -qE '^[A-Za-z].*[ *&]CVeskDoc::[A-Za-z_]+\(' "$file"; then
      echo "FAIL: $path defines a method of CVeskDoc outside game/"
      breaches=$((breaches + 1))
    fi
  done < <(find "$source/$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
done
while read -r from to; do
  if [ "$from" != "$to" ] && [[ "$from" < "$to" ]] && grep -qx "$to $from" "$edges" &&
    [[ $known != *" $from:$to "* ]]; then
    echo "FAIL: $from and $to include each other"
    breaches=$((breaches + 1))
  fi
done < <(sort -u "$edges")
[ "$breaches" -eq 0 ] || exit 1
echo "every include points down or within its folder, with no two modules including each other"
