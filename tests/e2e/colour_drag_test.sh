#!/usr/bin/env bash
# Drag and drop between two running copies of the program through X's own
# drag-and-drop: a drag from the big colour panel of one window, dropped on
# the other window, makes the dragged colour current there (its Ctrl+C then
# gives that hex code). Both programs then end cleanly by Esc.
# Usage: colour_drag_test.sh PATH-TO-HUEBENCH
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1
title='^Huebench 2 / Color coordinates$'

# The source window starts on #3366CC (a colour on the command line).
APP_LOG=$E2E_WORK/source.log open_window "$title" "$app" '#3366cc'
source_pid=$APP_PID source_win=$WIN
move_window "$source_win" 0 0

APP_LOG=$E2E_WORK/target.log start_app "$app"
target_pid=$APP_PID
other_window() { xdotool search --onlyvisible --name "$title" | grep -vx "$source_win" | head -n1; }
wait_until other_window >/dev/null || { cat "$E2E_WORK/target.log" >&2; fail "no target window"; }
target_win=$(other_window)
wait_shown "$target_win"
move_window "$target_win" 0 400

# Panel1 (the big colour panel) is at 488,72 size 161x81 in the client area,
# which sits at the bottom centre of the window inside its frame.
panel_centre() {
  window_geometry "$1"
  local frame=$(( (WW - 855) / 2 ))
  PX=$(( WX + frame + 488 + 80 )); PY=$(( WY + WH - 269 - frame + 72 + 40 ))
}
panel_centre "$source_win"; from_x=$PX; from_y=$PY
panel_centre "$target_win"; to_x=$PX; to_y=$PY

xdotool mousemove --sync "$from_x" "$from_y" mousedown 1
# Past the drag distance in small steps, then over to the other window, as a
# hand moves (the pauses pace the motion; they wait for nothing).
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove "$from_x" $(( from_y + step * (to_y - from_y) / 10 ))
  sleep 0.05
done
xdotool mousemove "$to_x" "$to_y"
sleep 0.2
xdotool mouseup 1

copied_from_target() {
  activate "$target_win"
  xdotool key --clearmodifiers ctrl+c
  clipboard_is '#3366CC'
}
wait_until copied_from_target ||
  fail "after the drop the target's Ctrl+C gave [$(clipboard)], expected [#3366CC]"
echo "ok: dragged #3366CC from one window into the other"

for end in target source; do
  win_var=${end}_win pid_var=${end}_pid
  activate "${!win_var}"
  xdotool key --clearmodifiers Escape
  APP_PID=${!pid_var} APP_LOG=$E2E_WORK/$end.log finish_app "Esc in the $end window"
done
echo "PASS"
