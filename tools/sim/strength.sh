#!/usr/bin/env bash
# Strength table of the three levels: 2 players, 4 pieces, medium square board, seats swapped halfway.
# Usage: tools/sim/strength.sh [path/to/tolvix-sim] [games per pairing]
set -euo pipefail
SIM=${1:-build/tools/sim/tolvix-sim}
GAMES=${2:-10000}
HALF=$((GAMES / 2))

# Wins of one level over another in one half: prints "<wins of A> <wins of B> <ties>".
half() {
  local a=$1 b=$2 levels=$3
  "$SIM" --games "$HALF" --seed 1 --players 2 --pieces 4 --size 5 --shape square \
    --levels "$levels" --quiet |
    awk -v a="$a" -v b="$b" '
      /^wins by seat:/ { ties = $NF }
      /^wins by level:/ { for (i = 4; i <= NF; i += 2) w[$i] = $(i + 1) }
      END { print w[a], w[b], ties }'
}

printf '| pairing | games | decided | wins of the first | ties | win rate of the first | 95%% interval |\n'
printf '|---|---|---|---|---|---|---|\n'
for pair in "expert novice" "expert medium" "medium novice"; do
  set -- $pair
  read -r a1 b1 t1 < <(half "$1" "$2" "$1,0,$2,0")
  read -r a2 b2 t2 < <(half "$1" "$2" "$2,0,$1,0")
  awk -v name="$1 vs $2" -v a=$((a1 + a2)) -v b=$((b1 + b2)) -v t=$((t1 + t2)) -v g="$GAMES" '
    BEGIN {
      n = a + b; p = a / n; h = 1.96 * sqrt(p * (1 - p) / n)
      printf "| %s | %d | %d | %d | %d | %.1f%% | ±%.1f |\n", name, g, n, a, t, 100 * p, 100 * h
    }'
done
