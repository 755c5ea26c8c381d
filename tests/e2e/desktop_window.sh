#!/usr/bin/env bash
# End-to-end: the window belongs to its desktop entry (WM_CLASS = StartupWMClass), and Ctrl+Q quits with code 0, saving.
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Docks and task bars on X11 join a window to its launcher when the class of its WM_CLASS is
# the StartupWMClass of the desktop entry. Ctrl+Q ends the program as Exit does: the settings
# are written and the exit code is 0.
# Usage: desktop_window.sh path/to/tolvix path/to/org.tolvix.tolvix.desktop
set -euo pipefail
usage="usage: desktop_window.sh path/to/tolvix path/to/DESKTOP_ENTRY"
program=$(realpath "${1:?$usage}")
entry=$(realpath "${2:?$usage}")
source "$(dirname "$0")/lib.sh"
e2e_init desktop_window
e2e_need openbox xprop xdotool
e2e_start_x

startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$startup_class" ] || e2e_fail "$entry has no StartupWMClass"

e2e_write_profile <<'INI'
[Tolvix]
playSound=0
INI

e2e_start_wm --sm-disable
e2e_start_program "$program"
e2e_wait_window '^Tolvix: Orbel!$' 20
main=$E2E_WINDOW

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$main" WM_CLASS)
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
[ -n "$class" ] || e2e_fail "the window has no WM_CLASS class: $wm_class"
[ "$class" = "$startup_class" ] ||
  e2e_fail "the window's WM_CLASS class \"$class\" is not the entry's StartupWMClass \"$startup_class\""

# Ctrl+Q, once the window has the focus; typed during the opening screen's wait, it is
# handled when the wait is over.
xdotool windowactivate --sync "$main" 2>/dev/null || e2e_fail "the main window cannot take the focus"
xdotool key --clearmodifiers ctrl+q
e2e_wait_end 20 Ctrl+Q

# Written at exit: the keys the profile lacked, and the one it had, unchanged.
[ "$(e2e_profile_value playSound)" = 0 ] || e2e_fail "TOLVIX.INI lost playSound=0 at Ctrl+Q"
for key in boardSize diceSound Southpaw player8; do
  [ -n "$(e2e_profile_value "$key")" ] || e2e_fail "TOLVIX.INI lacks $key after Ctrl+Q"
done
echo "PASS: WM_CLASS class \"$class\" is the entry's StartupWMClass; Ctrl+Q ended the program with 0 and saved TOLVIX.INI"
