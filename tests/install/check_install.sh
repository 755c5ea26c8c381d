#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR under /usr and checks what lands there.
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail

build=${1:?usage: check_install.sh BUILD_DIR SOURCE_DIR APP_ID}
source=${2:?usage: check_install.sh BUILD_DIR SOURCE_DIR APP_ID}
id=${3:?usage: check_install.sh BUILD_DIR SOURCE_DIR APP_ID}
icon_sizes=(16 32 48 64 128 256)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
root="$work/root/usr"

# Exactly these files, nothing missing and nothing stray.
{
  echo bin/tolvix
  echo bin/tolvix-sim
  echo lib/tolvix/tolvix-sound.so
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  for size in "${icon_sizes[@]}"; do echo "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
  for page in "$source"/resources/help/*.html; do echo "share/doc/tolvix/help/$(basename "$page")"; done
  echo share/doc/tolvix/copyright
  for lang in de fr es; do # the translated pages, one folder a language
    for page in "$source"/resources/help/*.html; do echo "share/doc/tolvix/help/$lang/$(basename "$page")"; done
  done
  echo share/doc/tolvix/screenshots/square.png
  echo share/doc/tolvix/screenshots/circle.png
  echo share/man/man6/tolvix.6.gz
  echo share/man/man6/tolvix-sim.6.gz
} | sort >"$work/expected"
(cd "$root" && find . -type f -printf '%P\n' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" >"$work/diff" || { cat "$work/diff"; fail "installed files differ"; }

for program in tolvix tolvix-sim; do
  [ -x "$root/bin/$program" ] || fail "$program is not executable"
done

desktop="$root/share/applications/$id.desktop"
metainfo="$root/share/metainfo/$id.metainfo.xml"
# Both validators must be silent, warnings included.
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
fi
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "appstreamcli validate"; }
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
fi

# The package's licence, one in three places: LICENSE, the metainfo and Debian's
# machine-readable copyright file (whose name for it is GPL-3+).
head -n 2 "$source/LICENSE" | grep -q "GNU GENERAL PUBLIC LICENSE" && grep -q "Version 3, 29 June 2007" "$source/LICENSE" ||
  fail "LICENSE is not the GNU GPL version 3"
if [ -f "$metainfo" ]; then
  grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the metainfo names no project_license GPL-3.0-or-later"
  grep -q "<content_rating type=\"oars-1.1\"" "$metainfo" || fail "the metainfo has no OARS content rating"
fi
copyright="$root/share/doc/tolvix/copyright"
if [ -f "$copyright" ]; then
  "$source/tests/install/check_copyright.sh" "$copyright" GPL-3+ >"$work/copyright.log" 2>&1 ||
    { cat "$work/copyright.log"; fail "share/doc/tolvix/copyright"; }
fi

for size in "${icon_sizes[@]}"; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || continue
  file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "$icon: $(file -b "$icon")"
done
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"

for page in tolvix tolvix-sim; do
  man="$root/share/man/man6/$page.6.gz"
  [ -f "$man" ] || continue
  warnings=$(zcat "$man" | LC_ALL=C.UTF-8 groff -man -ww -z 2>&1) && [ -z "$warnings" ] ||
    fail "$page.6: $warnings"
  zcat "$man" | grep -q "^$page \\\\- " || fail "$page.6 has no NAME line for $page"
  grep -q '@' <(zcat "$man") && fail "$page.6 has an unconfigured @VARIABLE@"
done

# Every folder a man page names under the prefix is one this installation filled.
for page in tolvix tolvix-sim; do
  man="$root/share/man/man6/$page.6.gz"
  [ -f "$man" ] || continue
  for named in $(zcat "$man" | grep -o '/usr/[^ ]*/' | sort -u); do
    [ -d "$work/root$named" ] || fail "$page.6 names $named, which is not installed"
  done
done
zcat "$root/share/man/man6/tolvix.6.gz" | grep -qF "/usr/share/doc/tolvix/help/" ||
  fail "tolvix.6 does not name the installed help pages"

"$root/bin/tolvix-sim" --games 2 --quiet >"$work/sim.log" 2>&1 || { cat "$work/sim.log"; fail "installed tolvix-sim does not run"; }

# The desktop entry's Exec line, resolved on a PATH that holds only the installed programs,
# must start the game: the end-to-end run maps its window and ends it cleanly.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
command=${exec_line%% *}
program=$(PATH="$root/bin" command -v "$command") || fail "Exec=$exec_line is not an installed program"
if [ -n "${program:-}" ]; then
  "$source/tests/e2e/start_stop.sh" "$program" || fail "the installed program did not start and stop"
  # A dock joins the installed program's window to the installed entry.
  "$source/tests/e2e/desktop_window.sh" "$program" "$desktop" ||
    fail "the installed program's window does not match its desktop entry"
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS: installed files, validators, licence and copyright, icons, man pages, Exec line, window class"
