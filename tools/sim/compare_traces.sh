#!/usr/bin/env bash
# Compares tolvix-sim's --trace of two builds on every board; prints the runs that differ.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Usage: tools/sim/compare_traces.sh REFERENCE_SIM NEW_SIM [JOBS]
# Runs 864 configurations (both shapes, sizes 3, 5, 7, 2-4 players, 1-4 pieces, largest throw
# 2, 6, 11, two level line-ups, 0 or 1 person; six games each, seed 7) through both programs
# and compares their output byte for byte. Exits 1 when any differs. The Master is left out:
# builds before it cannot play it.
set -euo pipefail
reference=$(realpath "${1:?usage: compare_traces.sh REFERENCE_SIM NEW_SIM [JOBS]}")
candidate=$(realpath "${2:?usage: compare_traces.sh REFERENCE_SIM NEW_SIM [JOBS]}")
jobs=${3:-4}
compare_one() {
  read -r shape size players pieces largest levels humans <<<"$1"
  local args=(--trace --quiet --games 6 --seed 7 --shape "$shape" --size "$size"
    --players "$players" --pieces "$pieces" --max-throw "$largest" --levels "$levels"
    --humans "$humans")
  if ! cmp -s <("$REFERENCE" "${args[@]}" 2>&1) <("$CANDIDATE" "${args[@]}" 2>&1); then
    echo "DIFF: ${args[*]}"
  fi
}
export -f compare_one
export REFERENCE=$reference CANDIDATE=$candidate
differ=$(
  for shape in square circle; do for size in 3 5 7; do for players in 2 3 4; do
    for pieces in 1 2 3 4; do for largest in 2 6 11; do
      for levels in expert,expert,expert,expert novice,medium,expert,novice; do
        for humans in 0 1; do
          echo "$shape $size $players $pieces $largest $levels $humans"
        done
      done
    done; done
  done; done; done | xargs -P "$jobs" -I{} bash -c 'compare_one "{}"'
)
count=0
if [ -n "$differ" ]; then
  echo "$differ"
  count=$(wc -l <<<"$differ")
fi
echo "compared 864 configurations, $count differ"
[ "$count" -eq 0 ]
