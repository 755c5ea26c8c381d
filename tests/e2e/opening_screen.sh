#!/usr/bin/env bash
# End-to-end: under a window manager, the opening screen fills the maximized window's client area
# and centres its panel. Usage: opening_screen.sh path/to/tolvix WIDTHxHEIGHT
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail

program=$(realpath "${1:?usage: opening_screen.sh path/to/tolvix WIDTHxHEIGHT}")
size=${2:?usage: opening_screen.sh path/to/tolvix WIDTHxHEIGHT}

source "$(dirname "$0")/lib.sh"
e2e_init opening_screen
e2e_label "$size"
e2e_need openbox import convert xwininfo xprop
e2e_start_x "$size"
# The window manager first, and only once it has taken the screen.
e2e_start_wm --config-file /dev/null

shot="$E2E_WORK/shot.png"
E2E_ANALYSED=$shot
e2e_start_program "$program"

# Pixels of a one-pixel-wide strip of the screenshot as one letter each:
# k black, g grey 128, b the panel's blue (0, 0, 192), o anything else.
strip() { # geometry (WxH+X+Y)
  convert "$shot" -crop "$1" +repage -depth 8 txt:- | awk -F'[()]' 'NR > 1 {
      split($2, c, ",");
      r = int(c[1]); g = int(c[2]); b = int(c[3]);
      if (r == 0 && g == 0 && b == 0) printf "k";
      else if (r == 128 && g == 128 && b == 128) printf "g";
      else if (r == 0 && g == 0 && b == 192) printf "b";
      else printf "o";
    } END { print "" }'
}
share() { # letters strip: percentage of the strip made of those letters
  local kept=${2//[^$1]/}
  echo $(( ${#kept} * 100 / (${#2} > 0 ? ${#2} : 1) ))
}
first() { # letter strip: index of the first letter, -1 if none
  local before=${2%%$1*}
  [ "$before" = "$2" ] && echo -1 || echo ${#before}
}
last() {
  local after=${2##*$1}
  [ "$after" = "$2" ] && echo -1 || echo $(( ${#2} - ${#after} - 1 ))
}

# The client window (menu bar, view, status bar), as the window manager placed it.
geometry() {
  e2e_geometry "Tolvix: Orbel!"
}

# analyse: checks the last screenshot; on failure says why in $why.
analyse() {
  # The view: where the fill's outline runs down the left edge.
  top=$(( Y + $(first k "$left") ))
  bottom=$(( Y + $(last k "$left") ))
  [ $(( top - Y )) -le 60 ] || { why="the view starts $(( top - Y )) px below the window's top"; return 1; }
  [ $(( Y + H - 1 - bottom )) -le 60 ] || { why="the view ends $(( Y + H - 1 - bottom )) px above the window's bottom"; return 1; }
  height=$(( bottom - top + 1 ))
  right=$(( X + W - 1 ))

  # The fill reaches every edge: its outline lies on the client area's edges (pieces may cover
  # the right and bottom ones in places) and grey lies just inside them.
  edge_top=$(strip "${W}x1+$X+$top")
  edge_bottom=$(strip "${W}x1+$X+$bottom")
  edge_right=$(strip "1x$height+$right+$top")
  [ "$(share k "$edge_top")" -eq 100 ] || { why="the top edge is not outlined across the width"; return 1; }
  [ "$(share k "$edge_bottom")" -ge 60 ] || { why="the bottom edge is outlined for $(share k "$edge_bottom")% only"; return 1; }
  [ "$(share k "$edge_right")" -ge 60 ] || { why="the right edge is outlined for $(share k "$edge_right")% only"; return 1; }
  [ "$(share g "$(strip "$(( W - 2 ))x1+$(( X + 1 ))+$(( top + 1 ))")")" -ge 95 ] ||
    { why="no grey fill along the top edge"; return 1; }
  [ "$(share g "$(strip "1x$(( height - 2 ))+$(( X + 1 ))+$(( top + 1 ))")")" -ge 95 ] ||
    { why="no grey fill along the left edge"; return 1; }
  [ "$(share go "$(strip "1x$(( height - 2 ))+$(( right - 1 ))+$(( top + 1 ))")")" -ge 95 ] ||
    { why="no fill along the right edge"; return 1; }
  [ "$(share go "$(strip "$(( W - 2 ))x1+$(( X + 1 ))+$(( bottom - 1 ))")")" -ge 95 ] ||
    { why="no fill along the bottom edge"; return 1; }

  # The panel: its black outline in the middle column and in its middle row.
  middle=$(strip "1x$(( height - 2 ))+$(( X + W / 2 ))+$(( top + 1 ))")
  panel_top=$(( top + 1 + $(first k "$middle") ))
  panel_bottom=$(( top + 1 + $(last k "$middle") ))
  [ "$(share b "$middle")" -ge 5 ] || { why="no blue panel in the middle column"; return 1; }
  row=$(strip "$(( W - 2 ))x1+$(( X + 1 ))+$(( (panel_top + panel_bottom) / 2 ))")
  panel_left=$(( X + 1 + $(first k "$row") ))
  panel_right=$(( X + 1 + $(last k "$row") ))
  centre_x=$(( (panel_left + panel_right) / 2 - X ))
  centre_y=$(( (panel_top + panel_bottom) / 2 - top ))
  # Across, the panel sits on the middle; down, on the board's centre, which the layout sets
  # above the middle by half the caption and menu heights.
  [ $(( centre_x - W / 2 )) -ge -2 ] && [ $(( centre_x - W / 2 )) -le 2 ] ||
    { why="the panel's centre is at x $centre_x, the view's at $(( W / 2 ))"; return 1; }
  [ "$centre_y" -le $(( height / 2 + 2 )) ] && [ "$centre_y" -ge $(( height / 2 - 60 )) ] ||
    { why="the panel's centre is at y $centre_y, the view's at $(( height / 2 ))"; return 1; }
}

# Screenshots until one shows the whole opening screen: the black outline of its grey fill runs
# down the client area's left edge (the board that follows it has none), and every check of
# analyse holds. On a loaded machine the first shot may catch the menu bar or the fill still being
# drawn, so a shot that fails is followed by another while the opening screen lasts.
why="no opening screen seen within its wait"
shown=0
for _ in $(seq 1 60); do
  e2e_alive "before the opening screen"
  read -r X Y W H < <(geometry) || { sleep 0.1; continue; }
  import -window root "$shot" 2>/dev/null || { sleep 0.1; continue; }
  [ "$(geometry)" = "$X $Y $W $H" ] || continue
  left=$(strip "1x$H+$X+$Y")
  if [ "$(share k "$left")" -ge 40 ] && analyse; then
    shown=1
    break
  fi
  sleep 0.1
done
[ "$shown" -eq 1 ] || e2e_fail "$why"

e2e_stop_program 20
echo "PASS ($size): the opening screen fills the ${W}x${height} view, panel centred at ($centre_x, $centre_y)"
