#!/usr/bin/env bash
# Strength table of the four levels on the medium square board with 4 pieces: every pairing of
# two seats (seats swapped halfway, the same seeds each way) and every level as one seat among
# three Experts (four seats), with 95% intervals. Runs up to JOBS simulators at once.
# Usage: tools/sim/strength.sh [path/to/tolvix-sim] [games per pairing] [four-seat games]
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
SIM=${1:-build/tools/sim/tolvix-sim}
GAMES=${2:-4000}
FOUR=${3:-$GAMES}
JOBS=${JOBS:-6}
HALF=$((GAMES / 2))
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

# One run in the background, at most JOBS at a time: its summary goes to $OUT/$1.
run() {
  local name=$1
  shift
  while (($(jobs -rp | wc -l) >= JOBS)); do wait -n; done
  "$SIM" "$@" --seed 1 --pieces 4 --size 5 --shape square --quiet >"$OUT/$name" &
}

# "<wins of A> <wins of B> <ties>" from one summary.
wins() {
  awk -v a="$2" -v b="$3" '
    /^wins by seat:/ { ties = $NF }
    /^wins by level:/ { for (i = 4; i <= NF; i += 2) w[$i] = $(i + 1) }
    END { print w[a] + 0, w[b] + 0, ties + 0 }' "$OUT/$1"
}

PAIRS=("master expert" "master medium" "master novice" "expert medium" "expert novice"
       "medium novice")
for pair in "${PAIRS[@]}"; do
  set -- $pair
  run "$1-$2.a" --games "$HALF" --players 2 --levels "$1,0,$2,0"
  run "$1-$2.b" --games "$HALF" --players 2 --levels "$2,0,$1,0"
done
for level in master expert medium novice; do
  run "four-$level" --games "$FOUR" --players 4 --levels "$level,expert,expert,expert"
done
wait

printf '| two seats | games | decided | wins of the first | ties | win rate of the first | 95%% interval |\n'
printf '|---|---|---|---|---|---|---|\n'
for pair in "${PAIRS[@]}"; do
  set -- $pair
  read -r a1 b1 t1 < <(wins "$1-$2.a" "$1" "$2")
  read -r a2 b2 t2 < <(wins "$1-$2.b" "$1" "$2")
  awk -v name="$1 vs $2" -v a=$((a1 + a2)) -v b=$((b1 + b2)) -v t=$((t1 + t2)) -v g="$GAMES" '
    BEGIN {
      n = a + b; p = a / n; h = 1.96 * sqrt(p * (1 - p) / n)
      printf "| %s | %d | %d | %d | %d | %.1f%% | ±%.1f |\n", name, g, n, a, t, 100 * p, 100 * h
    }'
done
printf '\n| four seats: seat 0 against three Experts | games | wins of seat 0 | ties | win rate | 95%% interval |\n'
printf '|---|---|---|---|---|---|\n'
for level in master expert medium novice; do
  awk -v name="$level" -v g="$FOUR" '
    /^wins by seat:/ { w = $5; t = $NF }
    END {
      p = w / g; h = 1.96 * sqrt(p * (1 - p) / g)
      printf "| %s | %d | %d | %d | %.1f%% | ±%.1f |\n", name, g, w, t, 100 * p, 100 * h
    }' "$OUT/four-$level"
done
