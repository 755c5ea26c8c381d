#!/usr/bin/env bash
# Runs check_part_writes.sh for the settings on a tree of planted writes: it must fail, naming exactly the lines
# marked "planted" (or the line before one marked "the line above") and no read.
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fixture=$here/planted_settings
file=dialogs/planted.cpp
if output=$("$here/check_part_writes.sh" "$fixture" settings); then
  echo "FAIL: the planted writes were not reported"
  exit 1
fi
reported=$(sed -nE "s#^FAIL: $file:([0-9]+) .*#\1#p" <<<"$output" | sort -n)
expected=$(awk '/planted \(the line above\)/ { print NR - 1; next } /\/\/ planted/ { print NR }' \
  "$fixture/$file" | sort -n)
if [ "$reported" != "$expected" ]; then
  echo "FAIL: reported lines differ from the planted ones"
  diff <(echo "$expected") <(echo "$reported") || true
  echo "$output"
  exit 1
fi
echo "every planted write is reported, and no read"
