#!/usr/bin/env bash
# The real tolvix-sim with its standard output on a full disk and closed: it must fail and say so.
# SPDX-License-Identifier: GPL-3.0-or-later
set -u
sim=${1:?usage: sim_unwritable_output.sh TOLVIX_SIM}
failures=0
check() { # name, a function that runs the program with its standard output redirected
  local name=$1 rc=0 message
  message=$("$2" 2>&1) || rc=$?
  if [ "$rc" -ne 3 ]; then
    echo "FAIL: $name: exit code $rc, expected 3"
    failures=$((failures + 1))
  fi
  case "$message" in
    *"tolvix-sim: cannot write the output"*) ;;
    *) echo "FAIL: $name: no message on stderr: '$message'"; failures=$((failures + 1)) ;;
  esac
}
to_full() { "$sim" --games 5 --quiet >/dev/full; }
closed() { "$sim" --games 5 --quiet >&-; }
check "stdout on /dev/full" to_full
check "stdout closed" closed
# A writable output is fine.
"$sim" --games 5 --quiet >/dev/null || { echo "FAIL: a writable output fails"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "PASS: unwritable output fails with a message"
[ "$failures" -eq 0 ]
