#!/usr/bin/env bash
# A game saved after turn K and continued in a new document traces exactly as the game played
# without a break, on every board shape and size, with throws of one die and of two.
# SPDX-License-Identifier: GPL-3.0-or-later
set -u
sim=${1:?usage: sim_resume.sh TOLVIX_SIM}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# Each case: the configuration, then the turns to save after. Novice seats with a person in the
# game get the handicap, whose throw depends on the last one: the saved throw matters too.
cases=(
  "--shape square --size 3 --players 2 --pieces 2 --max-throw 6 --humans 1|1 4 9"
  "--shape square --size 5 --players 3 --pieces 4 --max-throw 2 --humans 2|2 15 40"
  "--shape square --size 7 --players 4 --pieces 3 --max-throw 11 --humans 1|3 30"
  "--shape circle --size 3 --players 2 --pieces 1 --max-throw 6 --humans 2|1 5"
  "--shape circle --size 5 --players 4 --pieces 4 --max-throw 6 --humans 3|6 25"
  "--shape circle --size 7 --players 3 --pieces 2 --max-throw 11 --humans 1|10 44"
)
for entry in "${cases[@]}"; do
  config=${entry%|*}
  # shellcheck disable=SC2086 # the configuration is a list of words
  set -- $config --games 4 --seed 77 --levels novice,novice,medium,expert --check --trace
  if ! "$sim" "$@" >"$work/whole.txt" 2>"$work/err.txt"; then
    echo "FAIL: $config: the uninterrupted run failed"; cat "$work/err.txt"
    failures=$((failures + 1)); continue
  fi
  for k in ${entry#*|}; do
    if ! "$sim" "$@" --resume-after "$k" >"$work/resumed.txt" 2>"$work/err.txt"; then
      echo "FAIL: $config, saved after turn $k: the run failed"; cat "$work/err.txt"
      failures=$((failures + 1))
    elif ! diff -u "$work/whole.txt" "$work/resumed.txt" >"$work/diff.txt"; then
      echo "FAIL: $config, saved after turn $k: the trace differs"; head -n 20 "$work/diff.txt"
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ] && echo "every continued game traced as the uninterrupted one"
exit $((failures > 0))
