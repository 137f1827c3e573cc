#!/usr/bin/env bash
# A self-drawn title bar on a Wayland compositor (headless sway, real pointer
# and keys), where the program can neither learn nor set its window's place:
# the caption drag hands the move to the compositor and the window goes where
# the pointer takes it; the icon, a right click and Alt+Space open the window
# menu (a right click at the pointer; C in the one Alt+Space opens closes);
# the minimise button asks the compositor
# to minimise, and on the MDI frame a double-click on the strip to maximise
# (sway ignores both requests, so the requests are what is checked);
# the close button and Alt+F4 end the program with status 0 and no warning.
# Huebench's "More" panel grows the window where the compositor keeps it.
# Usage: wayland_caption_test.sh PROGRAM main|mdi VIRTUAL-POINTER
#   main: Huebench's window; mdi: the MDI example's frame
set -euo pipefail
VIRTUAL_POINTER=$3
source "$(dirname "$0")/../../tools/waylandsession.sh"
app=$1
case $2 in
  main) title='^Huebench 2 / Color coordinates$'; frame=3 ;;
  mdi) title='^MDI example$'; frame=4 ;;
  *) fail "unknown window '$2'" ;;
esac
# The classic strip: an 18-pixel caption inside the frame, 16 x 14 buttons
# 2 pixels below its top, close at the right, minimise left of maximise.
bw=16; bh=14
btop=$((frame + 2))

open_app() {
  start_app "$app"
  expect_window "$title"
  echo "window ${WW}x${WH} at ${WX},${WY}"
  close_x=$((WW - frame - bw - 2)); min_x=$((close_x - 2 - 2 * bw))
}
at_close() { echo $((WX + close_x + bw / 2)) $((WY + btop + bh / 2)); }
at_minimise() { echo $((WX + min_x + bw / 2)) $((WY + btop + bh / 2)); }
at_icon() { echo $((WX + frame + 9)) $((WY + frame + 9)); }
# A point of the strip between the icon and the buttons.
at_strip() { echo $((WX + WW / 3)) $((WY + frame + 8)); }

# ---- a menu opens: a popup is asked for and the screen at PLACE changes,
# far more than the pointer drawn there could change it; Esc takes it away ----
popups=0
count_requests() { grep -c -E "$1" "$PROTOCOL_LOG" || true; }
menu_place() {  # X Y: a corner of where the menu is to open; 80 x 60 pixels from there
  menu_x=$1 menu_y=$2
  grab "$menu_x" "$menu_y" 80 60 "$E2E_WORK/before.png"
  popups=$(count_requests 'xdg_surface@[0-9]+\.get_popup\(')
}
_menu_shown() {
  (($(count_requests 'xdg_surface@[0-9]+\.get_popup\(') > popups)) || return 1
  grab "$menu_x" "$menu_y" 80 60 "$E2E_WORK/after.png"
  changed=$(compare -metric AE "$E2E_WORK/before.png" "$E2E_WORK/after.png" null: 2>&1 || true)
  ((${changed%%.*} > 1500))
}
_menu_closed() {
  (($(count_requests 'xdg_popup@[0-9]+\.destroy\(') == $(count_requests 'xdg_surface@[0-9]+\.get_popup\(')))
}
expect_menu() {  # WHAT
  wait_until -t 8 _menu_shown ||
    fail "$1: no window menu (popups asked for: $(count_requests 'get_popup'), before $popups; ${changed:-no} pixels changed)"
  echo "ok: $1 opened the window menu ($changed pixels changed)"
  keys -k Escape
  wait_until -t 8 _menu_closed || fail "$1: the window menu did not close on Esc"
}

# ==== one instance: drag, icon, right click, close button ====
open_app
# ---- the caption drag: +100,+100 ----
ox=$WX oy=$WY
read -r x y <<<"$(at_strip)"
pointer_to "$x" "$y"
press 1
# Past the drag distance, the program hands the move over; the rest of the
# drag then moves the window.
pointer_to $((x + 6)) $((y + 6))
wait_until -t 8 requested 'xdg_toplevel@[0-9]+\.move\(' || fail "caption drag: no move asked of the compositor"
for step in 2 3 4 5 6 7 8 9 10; do pointer_to $((x + 10 * step)) $((y + 10 * step)); sleep 0.05; done
release 1
moved() { _window_rect_now "$title" && ((WX != ox || WY != oy)); }
wait_until -t 5 moved || true
dx=$((WX - ox)) dy=$((WY - oy))
echo "after the drag of 100,100: moved by $dx,$dy"
# The compositor moves the window with the pointer from where it took the
# move over: 6 pixels in, or a step later under load.
((dx >= 80 && dx <= 100 && dy >= 80 && dy <= 100)) || fail "caption drag by 100,100 moved the window by $dx,$dy"

# ---- the icon opens the window menu below it ----
read -r x y <<<"$(at_icon)"
menu_place $((x - 6)) $((y + 10))
click_at "$x" "$y"
expect_menu "a click on the icon"

# ---- a right click on the strip opens it at the pointer ----
read -r x y <<<"$(at_strip)"
menu_place "$x" "$y"
click_at "$x" "$y" 3
expect_menu "a right click on the strip"

# ---- the close button ends the program ----
read -r x y <<<"$(at_close)"
click_at "$x" "$y"
finish_app "close button"
echo "ok: the close button ended the program"

# ==== another: (the "More" panel,) minimise, (double-click,) Alt+Space ====
open_app
if [ "$2" = main ]; then
  # The "More" button (at 768,168 size 73x25 in the 855 x 269 client area at
  # the window's bottom centre) grows the window downwards by the panel; the
  # compositor keeps it where it was.
  oh=$WH ox=$WX oy=$WY
  click_at $((WX + frame + 768 + 36)) $((WY + WH - frame - 269 + 168 + 12))
  grown() { _window_rect_now "$title" && ((WH > oh)); }
  wait_until -t 8 grown || fail "the More button did not grow the window (${WW}x${WH})"
  echo "ok: the More panel grew the window from $oh to $WH pixels, at $WX,$WY (was $ox,$oy)"
  ((WX == ox && WY == oy)) || fail "the window moved from $ox,$oy to $WX,$WY when it grew"
fi

read -r x y <<<"$(at_minimise)"
click_at "$x" "$y"
wait_until -t 8 requested 'xdg_toplevel@[0-9]+\.set_minimized\(' ||
  fail "the minimise button asked the compositor for nothing"
echo "ok: the minimise button asked the compositor to minimise"

if [ "$2" = mdi ]; then
  # The frame can be maximised: a double-click on the strip asks for it.
  read -r x y <<<"$(at_strip)"
  double_click_at "$x" "$y"
  wait_until -t 8 requested 'xdg_toplevel@[0-9]+\.set_maximized\(' ||
    fail "a double-click on the strip asked the compositor for nothing"
  echo "ok: a double-click on the strip asked the compositor to maximise"
fi

# Alt+Space opens the window menu below the icon: C there is its Close, and
# the program ends (in the MDI frame's Window menu, C would cascade).
menu_place $((WX + frame)) $((WY + frame + 18))
keys -M alt -k space -m alt
wait_until -t 8 _menu_shown || fail "Alt+Space: no window menu"
echo "ok: Alt+Space opened a menu ($changed pixels changed)"
keys c
finish_app "Alt+Space, then C"
echo "ok: Alt+Space and C (Close) ended the program"

# ==== and Alt+F4 ====
open_app
keys -M alt -k F4 -m alt
finish_app "Alt+F4"
echo "ok: Alt+F4 ended the program"
echo "PASS"
