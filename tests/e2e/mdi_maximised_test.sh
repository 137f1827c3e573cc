#!/usr/bin/env bash
# The maximised state in the MDI example with real input: while a child is
# maximised, a new child (Ctrl+N), a child activated with Ctrl+F6 and the
# child left when the maximised one closes each take the maximised state
# over: no child's caption shows in the client and the menu bar keeps the
# child's buttons.
# Usage: mdi_maximised_test.sh PATH-TO-MDI_EXAMPLE
source "$(dirname "$0")/mdi_session.sh" "$1"

one=$(in_client $inactive)
[ -n "$one" ] || fail "Document 1's strip is not in sight"
read -r x1 y1 <<<"$one"
menu_mid=$(((menu_top + client_top) / 2))
bar_buttons() {
  convert "$shot" -crop "52x$((client_top - menu_top))+$((WX + WW - frame - 56))+$menu_top" +repage \
    -colorspace Gray -threshold 30% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Maximised: no caption strip in the client, the buttons in the menu bar.
maximised() { [ -z "$(in_client $active)" ] && [ -z "$(in_client $inactive)" ] && (( $(bar_buttons) > 10 )); }
# The text at the top left of the client: which child fills it.
document() { convert "$shot" -crop "200x32+$((cx + 8))+$((client_top + 8))" +repage "$E2E_WORK/$1.png"; }
changed_from() {  # NAME: the client's text differs from the one saved as NAME
  document now
  [ "$(compare -metric AE "$E2E_WORK/$1.png" "$E2E_WORK/now.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]
}
expect_maximised() {  # WHAT
  maximised || fail "$1: a caption shows in the client (active at '$(in_client $active)', inactive at '$(in_client $inactive)') or the menu bar has no buttons ($(bar_buttons))"
  echo "ok: $1 is maximised"
}

double_click_at $((x1 + 90)) $((y1 + 8))
await maximised
expect_maximised "Document 1"
document first

xdotool key --clearmodifiers ctrl+n
await 'changed_from first'
changed_from first || fail "no new child in the client"
await maximised
expect_maximised "the new child"
document second

xdotool key --clearmodifiers ctrl+F6
await 'changed_from second'
changed_from second || fail "Ctrl+F6 brought no other child"
await maximised
expect_maximised "the child Ctrl+F6 activated"
document third

click_at $((WX + WW - frame - 2 - bw / 2 - 2)) $menu_mid     # the menu bar's close button
await 'changed_from third'
changed_from third || fail "the menu bar's close button closed no child"
await maximised
expect_maximised "the child left after closing the maximised one"

# Restoring shows the children's captions again.
click_at $((WX + WW - frame - 2 - bw - 2 - bw / 2)) $menu_mid
await '[ -n "$(in_client $active)" ] && (( $(bar_buttons) == 0 ))'
[ -n "$(in_client $active)" ] || fail "restoring showed no caption"
echo "ok: restored, the captions are back"

click_at $((WX + WW - frame - 2 - bw / 2)) $((WY + frame + 2 + 7))
finish_app "the frame's close button"
echo "PASS"
