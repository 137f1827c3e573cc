#!/usr/bin/env bash
# Drag and drop between two running copies of the program on a Wayland
# compositor (headless sway, real pointer and keys): a drag from the big
# colour panel of one window, dropped on the other, makes the dragged colour
# current there (its Ctrl+C then puts that hex code on the clipboard), and the
# drop leaves no warning in the target's output (Qt's Wayland plugin sends the
# colour type as "#rrggbb" text, which Qt's own reading of that type refuses
# with one). Both programs then end cleanly by Esc.
# Usage: wayland_colour_drag_test.sh PATH-TO-HUEBENCH VIRTUAL-POINTER
set -euo pipefail
VIRTUAL_POINTER=$2
source "$(dirname "$0")/../../tools/waylandsession.sh"
app=$1
title='^Huebench 2 / Color coordinates$'

# The windows, one above the other; sway knows each by its program's pid.
place() {  # PID X Y
  swaymsg "[pid=$1] move absolute position $2 $3" >/dev/null
  _placed() { _window_rect_of_pid "$1" && ((WX == $2 && WY == $3)); }
  wait_until _placed "$@" || fail "sway did not move the window of $1 to $2,$3"
}
_window_rect_of_pid() {
  local r
  r=$(swaymsg -t get_tree -r | jq -r --argjson p "$1" \
    '[recurse(.nodes[]?, .floating_nodes[]?) | select(.pid == $p and .name != null)][0] // empty |
     "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"' | grep .) || return 1
  read -r WX WY WW WH <<<"$r"
}

APP_LOG=$E2E_WORK/source.log PROTOCOL_LOG=$E2E_WORK/source.err start_app "$app" '#3366cc'
source_pid=$APP_PID
APP_LOG=$E2E_WORK/source.log PROTOCOL_LOG=$E2E_WORK/source.err expect_window "$title"
place "$source_pid" 0 0
APP_LOG=$E2E_WORK/target.log PROTOCOL_LOG=$E2E_WORK/target.err start_app "$app"
target_pid=$APP_PID
_two_windows() { _window_rect_of_pid "$target_pid"; }
wait_until -t 20 _two_windows || { cat "$E2E_WORK/target.err" >&2; fail "no target window"; }
place "$target_pid" 0 400

# Panel1 (the big colour panel) is at 488,72 size 161x81 in the client area,
# which sits at the bottom centre of the window inside its frame.
panel_centre() {  # PID
  _window_rect_of_pid "$1"
  local frame=$(((WW - 855) / 2))
  PX=$((WX + frame + 488 + 80)) PY=$((WY + WH - 269 - frame + 72 + 40))
}
panel_centre "$source_pid"; from_x=$PX from_y=$PY
panel_centre "$target_pid"; to_x=$PX to_y=$PY

# The drag: past the drag distance in small steps, then over to the other
# window and along it a little, as a hand moves (the pauses pace the motion).
pointer_to "$from_x" "$from_y"
press 1
for step in 1 2 3 4 5 6 7 8 9 10; do
  pointer_to "$from_x" $((from_y + step * (to_y - from_y) / 10))
  sleep 0.05
done
for step in 1 2 3; do pointer_to $((to_x + step)) "$to_y"; sleep 0.1; done
release 1

clipboard_is() { [ "$(wl-paste --no-newline 2>/dev/null)" = "$1" ]; }
focus() { swaymsg "[pid=$1] focus" >/dev/null; }
copied_from_target() {
  focus "$target_pid"
  keys -M ctrl -k c -m ctrl
  wait_until -t 2 clipboard_is '#3366CC'
}
wait_until -t 20 copied_from_target ||
  fail "after the drop the target's Ctrl+C gave [$(wl-paste --no-newline 2>/dev/null || true)], expected [#3366CC]"
echo "ok: dragged #3366CC from one window into the other"

for end in target source; do
  pid_var=${end}_pid
  focus "${!pid_var}"
  keys -k Escape
  APP_PID=${!pid_var} APP_LOG=$E2E_WORK/$end.log PROTOCOL_LOG=$E2E_WORK/$end.err finish_app "Esc in the $end window"
done
echo "PASS"
