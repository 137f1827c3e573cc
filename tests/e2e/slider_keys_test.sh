#!/usr/bin/env bash
# Keys on a slider through the window system: on the CMY(K) page of the
# starting black, a click gives the cyan slider the focus and Home moves it
# to 0, which makes the colour red. Letting the key go ends the interaction
# and notifies once more, as a drag's release does, so the K label catches up
# with the new colour (170) instead of keeping black's 255.
# Usage: slider_keys_test.sh PATH-TO-HUEBENCH
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1

open_huebench "$app"
win=$WIN; cx=$CX; cy=$CY

# The model pages are at 112,16; on the CMY(K) page the cyan slider is at 64,16
# (241 x 17, its thumb at the right end for 255) and the K label at 320,136.
# In the client area: the slider at 176,32, the K label at 432,152.
crop() {  # W H X Y FILE: a part of the client area
  import -window root -crop "$1x$2+$((cx + $3))+$((cy + $4))" +repage "$5"
}
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" = 0 ]; }

# The CMY(K) page: the page book's picture changes when it shows.
crop 369 169 112 16 "$E2E_WORK/rgb-page.png"
xdotool mousemove --sync $((cx + 16 + 16 + 7)) $((cy + 14 + 48 + 8)) click 1
page_shown() { crop 369 169 112 16 "$E2E_WORK/page.png"; ! same "$E2E_WORK/rgb-page.png" "$E2E_WORK/page.png"; }
wait_until page_shown || fail "the CMY(K) page did not show"

# Focus by a click on the cyan slider's thumb, then the K label as it reads.
xdotool mousemove --sync $((cx + 112 + 64 + 236)) $((cy + 16 + 16 + 6)) click 1
label_steady() {
  crop 40 16 432 152 "$E2E_WORK/k-now.png"
  if [ -f "$E2E_WORK/k-before.png" ] && same "$E2E_WORK/k-before.png" "$E2E_WORK/k-now.png"; then return 0; fi
  mv "$E2E_WORK/k-now.png" "$E2E_WORK/k-before.png"; return 1
}
wait_until label_steady || fail "the K label did not settle"

xdotool key --clearmodifiers Home
# The colour turns red: the hex code copied to the clipboard says so.
xdotool mousemove --sync $((cx + 288 + 92)) $((cy + 231 + 12)) click 1
wait_until clipboard_is '#FF0000' || fail "Home on the cyan slider did not make the colour red (clipboard: $(clipboard))"

# The K label no longer reads what it read for black.
k_changed() { crop 40 16 432 152 "$E2E_WORK/k-after.png"; ! same "$E2E_WORK/k-before.png" "$E2E_WORK/k-after.png"; }
wait_until -t 3 k_changed || fail "the K label kept black's value after the key was let go"
if [ -n "${HUEBENCH_E2E_SHOT:-}" ]; then screenshot "$win" "$HUEBENCH_E2E_SHOT"; fi

xdotool key --clearmodifiers Escape
finish_app "Esc"
echo "PASS"
