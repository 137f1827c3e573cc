#!/usr/bin/env bash
# The MDI example on a real X server with a window manager, driven by real
# pointer and key input: a click on a child activates it and the captions'
# colours follow; maximising a child puts its icon and buttons in the frame's
# menu bar and restoring takes them out; with a maximised child and the
# pointer outside the frame's strip, Close in the frame's window menu closes
# the child, not the frame, and the child left takes the maximised state
# over; a minimised child dragged by its bar follows the
# pointer and stays there, clicked without a move it opens its window menu
# below the bar, and Restore there restores it.
# Usage: mdi_test.sh PATH-TO-MDI_EXAMPLE
# The example started, its frame and client found, and the shared helpers
# (screenshots, pointer, popup menus): see mdi_session.sh.
source "$(dirname "$0")/mdi_session.sh"
active_end='#00C0FF'; inactive_end='#C8AAAA'
echo "frame ${WW}x${WH} at ${WX},${WY}"

# Pixels darker than 30 % grey in a region.
dark_pixels() {  # X Y W H
  convert "$shot" -crop "$3x$4+$1+$2" +repage -colorspace Gray -threshold 30% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Highest colour saturation (0..100) in a region: grey text has none.
saturation() {  # X Y W H
  convert "$shot" -crop "$3x$4+$1+$2" +repage -colorspace HSL -channel G -separate \
    -format '%[fx:int(maxima*100)]' info:
}
expect_at() {  # WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || fail "$1: expected at '$2', found at '$3'"
  echo "ok: $1 at $3"
}

menu_mid=$(((menu_top + client_top) / 2))
echo "menu bar ${menu_top}..${client_top}, client ${cw}x${ch}"
# The right end of the menu bar, where a maximised child's buttons go, and
# its left end, where its icon goes.
bar_buttons() { dark_pixels $((WX + WW - frame - 56)) $menu_top 52 $((client_top - menu_top)); }
bar_icon() { saturation $((WX + frame + 2)) $((menu_mid - 8)) 18 16; }

# ---- activation: a click on a child's caption ----
one=$(in_client $inactive); two=$(in_client $active)
[ -n "$one" ] && [ -n "$two" ] || fail "two children expected (found '$one' and '$two')"
echo "Document 1's strip at $one (inactive), Document 2's at $two (active)"
read -r x1 y1 <<<"$one"; read -r x2 y2 <<<"$two"
# Document 2's strip reaches past Document 1: its last band shows which
# colours it has once Document 1 is on top.
strip_end() {  # the end colours in Document 2's strip row
  local a i
  a=$(first_pixel $active_end $cx $((y2 + 2)) $cw 1); i=$(first_pixel $inactive_end $cx $((y2 + 2)) $cw 1)
  echo "${a:+active}${i:+inactive}"
}
[ "$(strip_end)" = active ] || fail "Document 2's strip does not end in the active colour"
click_at $((x1 + 90)) $((y1 + 8))
await '[ "$(in_client $active)" = "$one" ] && [ -z "$(in_client $inactive)" ] && [ "$(strip_end)" = inactive ]'
expect_at "active caption after the click" "$one" "$(in_client $active)"
[ -z "$(in_client $inactive)" ] || fail "an inactive strip start still shows"
[ "$(strip_end)" = inactive ] || fail "Document 2's strip did not turn inactive ($(strip_end))"
echo "ok: Document 2's strip now ends in the inactive colour"

# ---- maximise: the child's controls in the frame's menu bar ----
(( $(bar_buttons) == 0 )) || fail "caption buttons in the menu bar before maximising"
icon_before=$(bar_icon)
maximised='[ -z "$(in_client $active)" ] && (( $(bar_buttons) > 10 ))'
double_click_at $((x1 + 90)) $((y1 + 8))
await "$maximised && (( \$(bar_icon) > icon_before + 20 ))"
[ -z "$(in_client $active)" ] || fail "the maximised child still shows its caption in the client"
buttons=$(bar_buttons); icon_after=$(bar_icon)
echo "menu bar: $buttons dark pixels at the right; saturation at the left $icon_before -> $icon_after"
(( buttons > 10 )) || fail "no caption buttons in the menu bar of a maximised child"
(( icon_after > icon_before + 20 )) || fail "no child icon in the menu bar"
# Its restore button (the middle one) restores.
click_at $((WX + WW - frame - 2 - bw - 2 - bw / 2)) $menu_mid
await '[ "$(in_client $active)" = "$one" ] && (( $(bar_buttons) == 0 ))'
expect_at "restored child's caption" "$one" "$(in_client $active)"
(( $(bar_buttons) == 0 )) || fail "caption buttons left in the menu bar after restoring"
echo "ok: restoring takes the controls out of the menu bar"

# ---- the frame's window menu closes a maximised child ----
double_click_at $((x1 + 90)) $((y1 + 8))
await "$maximised"
eval "$maximised" || fail "Document 1 did not maximise again"
click_at $((WX + frame + 10)) $((WY + frame + 9))          # the frame's icon opens its menu
wait_until popup >/dev/null || fail "no window menu after a click on the frame's icon"
move_to $((WX + WW / 2)) $((WY + WH / 2))                  # the pointer leaves the strip
xdotool key --delay 100 Up Return                           # Close, the last item
# Document 2, activated in its place, takes the maximised state over.
await '! kill -0 "$APP_PID" 2>/dev/null || { [ -z "$(in_client $inactive)" ] && eval "$maximised"; }'
kill -0 "$APP_PID" 2>/dev/null || fail "the frame closed instead of the child"
[ -z "$(in_client $inactive)" ] || fail "Document 1 is still there"
eval "$maximised" || fail "Document 2 did not take the maximised state over"
echo "ok: Close went to the maximised child, and Document 2 is maximised now"
click_at $((WX + WW - frame - 2 - bw - 2 - bw / 2)) $menu_mid   # its restore button
await '[ "$(in_client $active)" = "$two" ] && (( $(bar_buttons) == 0 ))'
expect_at "the remaining child, restored and active" "$two" "$(in_client $active)"

# ---- a minimised child: drag, menu below the bar, Restore ----
click_at $((x2 + 10)) $((y2 + 9))                           # its icon: the window menu
wait_until popup >/dev/null || fail "no window menu after a click on Document 2's icon"
xdotool key n                                               # Minimize
await '[ -n "$(first_pixel $active $cx $((client_top + ch - 40)) 300 40)" ]'
bar=$(first_pixel $active $cx $((client_top + ch - 40)) 300 40)
[ -n "$bar" ] || fail "no minimised bar at the bottom of the client"
read -r bx by <<<"$bar"
echo "minimised bar's strip at $bar"
move_to $((bx + 70)) $((by + 8)); xdotool mousedown 1
for step in $(seq 10); do xdotool mousemove --sync $((bx + 70 + 20 * step)) $((by + 8 - 15 * step)); sleep 0.03; done
xdotool mouseup 1
moved="$((bx + 200)) $((by - 150))"
await '[ "$(in_client $active)" = "$moved" ]'
expect_at "dragged bar" "$moved" "$(in_client $active)"
sleep 0.5                                                   # it must stay, not spring back
take
expect_at "dropped bar, a moment later" "$moved" "$(in_client $active)"

read -r bx by <<<"$moved"
click_at $((bx + 70)) $((by + 8))
wait_until popup >/dev/null || fail "no window menu after a click on the bar"
read -r mw _ <<<"$(popup)"
wait_shown "$mw"
window_geometry "$win"
read -r _ mx my _ _ <<<"$(popup)"
menu="$mx $my"
# The bar's window starts 3 pixels (its dialog frame) before its strip; the
# menu opens at its left edge, below two frames and the strip.
expect_at "window menu of the bar" "$((bx - 3)) $((by - 3 + 2 * 3 + caption - 1))" "$menu"
click_at $((mx + 30)) $((my + 12))                          # Restore, the first item
await '[ "$(in_client $active)" = "$two" ]'
expect_at "restored child" "$two" "$(in_client $active)"

# ---- the frame's close button ends the program ----
click_at $((WX + WW - frame - 2 - bw / 2)) $((WY + frame + 2 + 7))
finish_app "the frame's close button"
echo "PASS"
