#!/usr/bin/env python3
# Resident memory of two processes side by side, mapping by mapping, from saved /proc/PID/smaps.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Usage: tools/measure_smaps.py GAME_SMAPS OTHER_SMAPS [least_kB]
# Sums Rss by what is mapped (a file, [heap], [anon]...) in each and prints the mappings whose
# difference is at least least_kB (default 40), the largest difference first, then both totals.
# tools/measure_start.sh keeps the files with TOLVIX_MEASURE_KEEP=<folder>.
import collections
import re
import sys

HEADER = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$")


def resident(path):
    sums = collections.Counter()
    name = "[anon]"
    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            header = HEADER.match(line)
            if header:
                name = header.group(1) or "[anon]"
            elif line.startswith("Rss:"):
                sums[name] += int(line.split()[1])
    return sums


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: measure_smaps.py GAME_SMAPS OTHER_SMAPS [least_kB]")
    game, other = resident(sys.argv[1]), resident(sys.argv[2])
    least = int(sys.argv[3]) if len(sys.argv) == 4 else 40
    print(f"{'first':>8} {'second':>8} {'diff':>8}  mapping (Rss, kB)")
    for name in sorted(set(game) | set(other), key=lambda n: other[n] - game[n]):
        if abs(game[name] - other[name]) >= least:
            print(f"{game[name]:8d} {other[name]:8d} {game[name] - other[name]:8d}  {name}")
    print(f"{sum(game.values()):8d} {sum(other.values()):8d}  total")


if __name__ == "__main__":
    main()
