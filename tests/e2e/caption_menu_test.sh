#!/usr/bin/env bash
# The window menu under real clicks on a real X server with a window manager:
# a quick second click on the icon closes the window, a slow one only the
# menu; a caption button clicked while the menu is open does its work; a
# right press that ended over the client area leaves no right click pending;
# near the bottom of the screen the menu opens above the strip; a window
# larger than the screen keeps its top-left corner on it.
# Usage: caption_menu_test.sh PATH-TO-HUEBENCH
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1
title='^Huebench 2 / Color coordinates$'

# Layout of the strip in window pixels (classic metrics at 96 dpi): a
# 3-pixel frame, an 18-pixel strip, 16 x 14 buttons 2 pixels below its top.
frame=3; strip=18; bw=16; bh=14
btop=$((frame + 2))

# The program's visible windows other than the main one: its open menu.
menu_window() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | grep -vx "$win" | head -n1; }
menu_open() { [ -n "$(menu_window)" ]; }
menu_closed() { ! menu_open; }
app_gone() { ! kill -0 "$APP_PID" 2>/dev/null; }
# Puts the pointer at screen point X Y (`mousemove --sync` waits for a
# motion, which never comes when the pointer is there already).
pointer_at() { [ "$(xdotool getmouselocation | sed 's/^x:\([0-9-]*\) y:\([0-9-]*\).*/\1 \2/')" = "$1 $2" ]; }
move_to() { xdotool mousemove "$1" "$2"; wait_until pointer_at "$1" "$2" || fail "the pointer did not reach $1,$2"; }

start() {
  start_app "$app"
  echo "$APP_PID" >"$E2E_WORK/case.pid"
  expect_window "$title"
  win=$WIN
  right=$((WW - frame))
  close_x=$((right - bw - 2)); max_x=$((close_x - 2 - bw)); min_x=$((max_x - bw))
}
# Ends the program through its close button; it must exit cleanly.
close_app() {
  app_gone && { cat "$APP_LOG" >&2; fail "$1: the program ended before its close button was clicked"; }
  window_geometry "$win"
  move_to $((WX + close_x + bw / 2)) $((WY + btop + bh / 2)); xdotool click 1
  finish_app "$1"
}
click_icon() { move_to $((WX + frame + 9)) $((WY + frame + 9)); xdotool click 1; }
open_icon_menu() {
  click_icon
  wait_until menu_open || fail "$1: no window menu after a click on the icon"
}

# ---- the cases, each with a program of its own ----

# A quick second click on the icon closes the window.
quick_second_click() {
  move_to $((WX + frame + 9)) $((WY + frame + 9))
  # The second click comes well inside the double-click time after the
  # first (which opens the menu before anything else is handled), leaving
  # room for a busy machine to handle both late.
  xdotool click 1 sleep 0.05 click 1
}
case_icon_double_click() {
  start
  quick_second_click
  finish_app "a quick second click on the icon"
  echo "quick second click on the icon: closed"
}

# A slow second click only closes the menu.
case_icon_slow_click() {
  start
  open_icon_menu "slow second click"
  sleep 0.8   # beyond the double-click time, which is what this case is about
  click_icon
  wait_until menu_closed || fail "a slow second click on the icon left the menu open"
  wait_until -t 1 app_gone && fail "a slow second click on the icon closed the window"
  close_app "slow second click"
  echo "slow second click on the icon: menu closed, window kept"
}

# A caption button clicked while the menu (icon or right-click) is open
# completes its press and acts; no button is left pushed.
minimise_with_menu() {  # icon|right
  start
  if [ "$1" = icon ]; then
    open_icon_menu "minimise with the menu open"
  else
    move_to $((WX + 300)) $((WY + frame + 9)); xdotool click 3
    wait_until menu_open || fail "no window menu after a right click on the caption"
  fi
  move_to $((WX + min_x + bw / 2)) $((WY + btop + bh / 2)); xdotool click 1
  wait_until iconic "$win" || fail "minimise with the $1 menu open: the window was not minimised"
  restore_window "$win"
  # A drag of the strip moves the window: no button holds the mouse.
  window_geometry "$win"; ox=$WX; oy=$WY
  gx=$((WX + 300)); gy=$((WY + frame + 8))
  move_to $gx $gy; xdotool mousedown 1
  for step in 1 2 3 4 5 6; do move_to $((gx + 10 * step)) $((gy + 5 * step)); done
  xdotool mouseup 1
  moved() { window_geometry "$win"; (( WX - ox >= 40 )); }
  wait_until moved || fail "after minimising with the $1 menu open, a drag did not move the window"
  close_app "minimise with the $1 menu open"
  echo "minimise with the $1 menu open: minimised, then dragged by ($((WX - ox)),$((WY - oy)))"
}
case_button_under_icon_menu() { minimise_with_menu icon; }
case_button_under_right_menu() { minimise_with_menu right; }

# A right press released over the client area leaves no right click
# pending: a right click in the gap between two buttons opens no menu.
case_stale_right_click() {
  start
  move_to $((WX + 300)) $((WY + frame + 9)); xdotool mousedown 3
  move_to $((WX + 300)) $((WY + frame + strip + 60))
  xdotool mouseup 3
  wait_until -t 1 menu_open && fail "a right release over the client area opened the window menu"
  move_to $((WX + close_x - 1)) $((WY + btop + bh / 2)); xdotool click 3
  wait_until -t 1 menu_open && fail "a right click between two caption buttons opened the window menu"
  close_app "right click in the button gap"
  echo "right click between the buttons after a right release over the client area: no menu"
}

# Near the bottom of the screen the menu opens above the strip, and the
# icon stays free: a click there lands on the icon and only closes the menu
# (over a menu item it would choose the item).
case_menu_near_bottom() {
  start
  read -r _ screen_h < <(xdotool getdisplaygeometry)
  move_window "$win" "$WX" $((screen_h - 80)) || true
  near_bottom() { window_geometry "$win"; (( WY >= screen_h - 120 )); }
  wait_until near_bottom || fail "the window could not be moved to the bottom of the screen"
  open_icon_menu "menu near the bottom"
  eval "$(xdotool getwindowgeometry --shell "$(menu_window)" | sed 's/^/_m_/')"
  echo "window top $WY, menu ${_m_WIDTH}x${_m_HEIGHT} at ${_m_X},${_m_Y}"
  (( _m_Y + _m_HEIGHT <= WY + frame )) || fail "near the bottom, the menu does not open above the strip"
  sleep 0.8   # beyond the double-click time: this click only closes the menu
  click_icon
  wait_until menu_closed || fail "near the bottom, a click on the icon did not close the menu"
  wait_until -t 1 iconic "$win" && fail "near the bottom, a click on the icon minimised the window"
  close_app "menu near the bottom"
  echo "menu near the bottom: above the strip, the icon free"
}

# A window larger than the screen keeps its top-left corner on it.
case_larger_than_screen() {
  QT_SCALE_FACTOR=2 start
  echo "at scale 2: window ${WW}x${WH} at ${WX},${WY}"
  (( WX >= 0 && WY >= 0 )) || fail "at scale 2 the window's top-left corner is off the screen"
  # Its close button is off the screen; Esc closes the main window.
  xdotool windowactivate --sync "$win" key Escape
  finish_app "scale 2, Esc"
}

# Runs every case (or those named after the program), each in a subshell so
# that one failure does not hide the others; a program a failed case left
# running is ended by its id.
failed=0
cases=("${@:2}")
[ ${#cases[@]} -gt 0 ] || cases=(icon_double_click icon_slow_click button_under_icon_menu button_under_right_menu
                                 stale_right_click menu_near_bottom larger_than_screen)
for c in "${cases[@]}"; do
  rm -f "$E2E_WORK/case.pid"
  if ! ( "case_$c" ); then
    failed=1
    echo "case $c failed" >&2
    if [ -s "$E2E_WORK/case.pid" ]; then kill "$(cat "$E2E_WORK/case.pid")" 2>/dev/null || true; fi
  fi
done
[ $failed = 0 ] || exit 1
echo "PASS"
