#!/usr/bin/env bash
# A child's window menu and keys in the MDI example, with real input: the
# child's menu names Ctrl+F4 for Close (its text is wider than the frame's
# Alt+F4), Ctrl+F6 steps to the next child and back, and a right click on a
# child's caption opens the child's window menu at the pointer.
# Usage: mdi_child_menu_test.sh PATH-TO-MDI_EXAMPLE
source "$(dirname "$0")/mdi_session.sh" "$1"

one=$(in_client $inactive); two=$(in_client $active)
[ -n "$one" ] && [ -n "$two" ] || fail "two children expected (found '$one' and '$two')"
read -r x1 y1 <<<"$one"; read -r x2 y2 <<<"$two"

# The width of the key text at the right of a menu's last item (Close).
close_key_width() {  # X Y W H of the menu
  convert "$shot" -crop "$(($3 / 2))x22+$(($1 + $3 / 2))+$(($2 + $4 - 26))" +repage \
    -colorspace Gray -threshold 40% -negate -format '%@' info: | cut -dx -f1
}
open_menu() {  # X Y WHAT: a click there opens a window menu; sets MX MY MW MH
  click_at "$1" "$2"
  wait_until popup >/dev/null || fail "no window menu after a click on $3"
  local id
  read -r id MX MY MW MH <<<"$(popup)"
  wait_shown "$id"
  window_geometry "$win"   # wait_shown measured the menu
  take
}
close_menu() { xdotool key Escape; wait_until no_popup || fail "the menu did not close"; }

# ---- Close's key: Alt+F4 for the frame, Ctrl+F4 for a child ----
open_menu $((WX + frame + 10)) $((WY + frame + 9)) "the frame's icon"
frame_key=$(close_key_width $MX $MY $MW $MH)
close_menu
open_menu $((x2 + 10)) $((y2 + 9)) "Document 2's icon"
child_key=$(close_key_width $MX $MY $MW $MH)
close_menu
echo "Close's key text: frame $frame_key px, child $child_key px wide"
(( child_key > frame_key )) || fail "the child's Close names the same key as the frame's (Alt+F4)"
echo "ok: the child's Close names its own key"

# ---- Ctrl+F6: the next child, and again back ----
xdotool key --clearmodifiers ctrl+F6
await '[ "$(in_client $active)" = "$one" ]'
[ "$(in_client $active)" = "$one" ] || fail "Ctrl+F6 did not activate Document 1 (active strip at '$(in_client $active)')"
echo "ok: Ctrl+F6 activated Document 1"
xdotool key --clearmodifiers ctrl+F6
await '[ "$(in_client $active)" = "$two" ]'
[ "$(in_client $active)" = "$two" ] || fail "a second Ctrl+F6 did not go on to Document 2"
echo "ok: a second Ctrl+F6 went on to Document 2"

# ---- a right click on a child's caption text ----
right_click_at $((x2 + 120)) $((y2 + 8))
wait_until popup >/dev/null || fail "no window menu after a right click on Document 2's caption"
read -r _ MX MY _ _ <<<"$(popup)"
[ "$MX $MY" = "$((x2 + 120)) $((y2 + 8))" ] || fail "the menu opened at $MX,$MY, not at the pointer"
echo "ok: the right click opened a menu at the pointer"
xdotool key --delay 100 Up Return                          # Close, the last item
await '[ "$(in_client $active)" = "$one" ]'
[ "$(in_client $active)" = "$one" ] || fail "Close in that menu did not close Document 2"
echo "ok: it was Document 2's menu: Close closed it"

click_at $((WX + WW - frame - 2 - bw / 2)) $((WY + frame + 2 + 7))

finish_app "the frame's close button"
echo "PASS"
