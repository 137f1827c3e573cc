#!/usr/bin/env bash
# Move and Size from the window menu with real keys, for an MDI child and
# for the frame: arrow keys move or size in steps of 8 pixels and the
# pointer follows, Enter keeps the result, Esc puts the window back.
# Usage: mdi_move_size_test.sh PATH-TO-MDI_EXAMPLE
source "$(dirname "$0")/mdi_session.sh" "$1"

two=$(in_client $active)
[ -n "$two" ] || fail "no active child"
read -r x2 y2 <<<"$two"

# (sed reads to the end: a head that leaves early could end xdotool with SIGPIPE,
# which pipefail turns into a silent exit of the test.)
pointer() { xdotool getmouselocation --shell | sed -n 1,2p | cut -d= -f2 | tr '\n' ' ' | sed 's/ $//'; }
# Opens a window menu with a click at X Y and picks the item of KEY.
menu_item() {  # X Y KEY
  click_at "$1" "$2"
  wait_until popup >/dev/null || fail "no window menu after a click at $1,$2"
  xdotool key "$3"
  wait_until no_popup || fail "the window menu stayed open"
}
keys() { local k; for k in "$@"; do xdotool key "$k"; done; }
# The last pixel of the active strip's top row from X Y: its right end.
strip_end() {  # X Y
  convert "$shot" -crop "$((cx + cw - $1))x1+$1+$2" +repage txt:- |
    awk -v x0="$1" 'NR > 1 { split($1, p, /[,:]/); gsub(/[()]/, "", $2); split($2, c, ",");
      if (done) next; if (c[3] + 0 > c[1] + 40) last = x0 + p[1]; else if (last) done = 1 }
      END { print last }'
}

# ---- a child: Move, five steps right and three down, Enter ----
menu_item $((x2 + 10)) $((y2 + 9)) m
keys Right Right Right Right Right Down Down Down
moved="$((x2 + 40)) $((y2 + 24))"
await '[ "$(in_client $active)" = "$moved" ]'
[ "$(in_client $active)" = "$moved" ] || fail "Move with the arrows: strip at '$(in_client $active)', expected '$moved'"
grip=$(pointer)
read -r px py <<<"$grip"
(( py == y2 + 24 + caption / 2 - 1 || py == y2 + 24 + caption / 2 )) ||
  fail "the pointer did not follow the caption (at $grip, the strip at $moved)"
xdotool key Return
echo "ok: the child moved by the arrow keys, the pointer on its caption at $grip"
read -r x2 y2 <<<"$moved"

# ---- Move again, Esc: back where it was ----
menu_item $((x2 + 10)) $((y2 + 9)) m
keys Left Left Up
await '[ "$(in_client $active)" = "$((x2 - 16)) $((y2 - 8))" ]'
[ "$(in_client $active)" = "$((x2 - 16)) $((y2 - 8))" ] || fail "the second move did not move the child"
xdotool key Escape
await '[ "$(in_client $active)" = "$moved" ]'
[ "$(in_client $active)" = "$moved" ] || fail "Esc did not put the child back (strip at '$(in_client $active)')"
echo "ok: Esc put the child back"

# ---- Size: Right picks the right edge, three more widen it by 24 ----
take; wide=$(strip_end $x2 $y2)
menu_item $((x2 + 10)) $((y2 + 9)) s
keys Right Right Right Right
await '[ "$(strip_end $x2 $y2)" = "$((wide + 24))" ]'
[ "$(strip_end $x2 $y2)" = "$((wide + 24))" ] || fail "Size: the strip ends at $(strip_end $x2 $y2), expected $((wide + 24))"
xdotool key Return
echo "ok: the child is 24 px wider"
# Size with Esc: back to that width.
menu_item $((x2 + 10)) $((y2 + 9)) s
keys Left Left Left
await '[ "$(in_client $active)" = "$((x2 - 16)) $y2" ]'
[ "$(in_client $active)" = "$((x2 - 16)) $y2" ] || fail "sizing at the left edge did not move the strip's start"
xdotool key Escape
await '[ "$(in_client $active)" = "$moved" ] && [ "$(strip_end $x2 $y2)" = "$((wide + 24))" ]'
[ "$(strip_end $x2 $y2)" = "$((wide + 24))" ] && [ "$(in_client $active)" = "$moved" ] ||
  fail "Esc did not give the child its size back"
echo "ok: Esc gave the child its size back"

# ---- the frame: Move down and right, then Size taller ----
window_geometry "$win"; fx=$WX; fy=$WY; fh=$WH
menu_item $((WX + frame + 10)) $((WY + frame + 9)) m
keys Right Right Down Down Down Down
frame_at() { window_geometry "$win"; [ "$WX $WY" = "$1" ]; }
wait_until -t 4 frame_at "$((fx + 16)) $((fy + 32))" || fail "Move: the frame is at $WX,$WY, expected $((fx + 16)),$((fy + 32))"
xdotool key Return
echo "ok: the frame moved by the arrow keys"
menu_item $((WX + frame + 10)) $((WY + frame + 9)) s
keys Down Down Down
frame_height() { window_geometry "$win"; [ "$WH" = "$1" ]; }
wait_until -t 4 frame_height $((fh + 16)) || fail "Size: the frame is $WH px high, expected $((fh + 16))"
xdotool key Return
echo "ok: the frame is 16 px taller"

click_at $((WX + WW - frame - 2 - bw / 2)) $((WY + frame + 2 + 7))
finish_app "the frame's close button"
echo "PASS"
