#!/usr/bin/env bash
# Caption drags in the MDI example with real pointer input: a child and the
# frame move exactly as far as the pointer (the grabbed point stays under
# it); a child dragged far past the client's bottom right keeps part of its
# caption inside the client and scroll bars show; dragged far up, its
# caption stops at the client's top edge instead of going under the menu bar.
# Usage: mdi_drag_test.sh PATH-TO-MDI_EXAMPLE
source "$(dirname "$0")/mdi_session.sh" "$1"

two=$(in_client $active)
[ -n "$two" ] || fail "no active child"
read -r x2 y2 <<<"$two"

drag() {  # FROM-X FROM-Y TO-X TO-Y: a press, moves in steps, a release
  move_to "$1" "$2"; xdotool mousedown 1
  local i
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --sync $(($1 + ($3 - $1) * i / 10)) $(($2 + ($4 - $2) * i / 10))
  done
  xdotool mouseup 1
}

# ---- a child follows the pointer ----
drag $((x2 + 120)) $((y2 + 8)) $((x2 + 220)) $((y2 + 68))
moved="$((x2 + 100)) $((y2 + 60))"
await '[ "$(in_client $active)" = "$moved" ]'
[ "$(in_client $active)" = "$moved" ] || fail "dragged 100,60, the child's strip is at '$(in_client $active)', expected '$moved'"
echo "ok: the child moved as far as the pointer"
read -r x2 y2 <<<"$moved"

# ---- past the client's bottom right: still in reach, with scroll bars ----
grab_x=$((x2 + 120)); grab_y=$((y2 + 8))
drag $grab_x $grab_y 1270 790
strip_inside() {
  local s; s=$(in_client $active); [ -n "$s" ] || return 1
  read -r sx sy <<<"$s"
  (( sx + 120 <= cx + cw - 1 && sy + 8 <= client_top + ch - 1 && sx + 120 > cx + cw - 40 ))
}
await strip_inside
strip_inside || fail "dragged past the client's bottom right, the child's caption left the client (strip at '$(in_client $active)')"
read -r x2 y2 <<<"$(in_client $active)"
echo "ok: the caption stays inside the client, strip at $x2,$y2"
# The vertical scroll bar takes the client's right edge above the child.
right_edge() { convert "$shot" -crop "1x60+$((cx + cw - 4))+$((client_top + 4))" +repage txt:- | grep -c '#9F9F9F' || true; }
(( $(right_edge) == 0 )) || fail "no scroll bar at the client's right edge"
echo "ok: scroll bars show"

# ---- far up: the caption stops at the client's top edge ----
drag $((x2 + 120)) $((y2 + 8)) $((x2 - 80)) $((WY - 30))
at_top() { local s; s=$(in_client $active); [ -n "$s" ] && [ "${s#* }" = "$((client_top + frame))" ]; }
await at_top
at_top || fail "dragged up, the child's strip is at '$(in_client $active)', expected at row $((client_top + frame))"
echo "ok: the caption stopped below the menu bar"

# ---- the frame follows the pointer ----
window_geometry "$win"; fx=$WX; fy=$WY
drag $((WX + 300)) $((WY + frame + 9)) $((WX + 400)) $((WY + frame + 109))
frame_moved() { window_geometry "$win"; [ "$WX $WY" = "$((fx + 100)) $((fy + 100))" ]; }
wait_until -t 4 frame_moved || fail "dragged 100,100, the frame moved from $fx,$fy to $WX,$WY"
echo "ok: the frame moved as far as the pointer"

click_at $((WX + WW - frame - 2 - bw / 2)) $((WY + frame + 2 + 7))
finish_app "the frame's close button"
echo "PASS"
