#!/usr/bin/env bash
# The running program as a desktop finds it: the class of its window's
# WM_CLASS is the desktop entry's StartupWMClass (so the entry's icon and name
# go with the window), and the window offers its icon in every size of the
# icon theme (_NET_WM_ICON), so task bars and window switchers show it sharp.
# Usage: desktop_test.sh PATH-TO-HUEBENCH PATH-TO-DESKTOP-ENTRY
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1 entry=$2

open_window '^Huebench 2 / Color coordinates$' "$app"
win=$WIN

wmclass=$(xprop -id "$win" WM_CLASS)
echo "$wmclass"
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wmclass")
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$expected" ] || fail "$entry has no StartupWMClass"
[ "$class" = "$expected" ] || fail "window class '$class', desktop entry's StartupWMClass '$expected'"

# -len: xprop reads only the first part of a long property by default.
sizes=$(xprop -id "$win" -notype -len 100000000 _NET_WM_ICON | sed -n 's/^.*Icon (\([0-9]*\) x \([0-9]*\)):.*$/\1x\2/p' | sort -n | tr '\n' ' ')
echo "_NET_WM_ICON sizes: $sizes"
[ "$sizes" = "16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 " ] \
  || fail "_NET_WM_ICON offers '$sizes', expected the eight sizes 16 to 256"

activate "$win"
xdotool key --clearmodifiers Escape
finish_app "Esc"
echo "PASS"
