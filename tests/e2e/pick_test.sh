#!/usr/bin/env bash
# Picking from the screen with real X input, from a window of known pixels
# (pick_target: a #3366CC square and a square where every pixel differs).
# In the window: Ctrl+Shift+P (and the colour panel's menu) starts the
# magnifier; the pointer moved with
# xdotool and then with the arrow keys, one screen pixel a press; the
# magnifier's enlarged cells are the screen's 11 x 11 pixels around the
# pointer; Enter and a left click make that pixel the window's colour (read
# back with Ctrl+C); Esc and a right click leave the colour as it was.
# huebench --pick prints the clicked pixel's hex and ends with status 0, and
# ends with 1 on Esc, and when another program holds the pointer it gives up
# in a few seconds with status 1. With SCALE (2) only --pick runs, under that scale
# factor: the cells are SCALE times larger, an arrow key still moves one
# screen pixel and the colour is that pixel's.
# Usage: pick_test.sh PATH-TO-HUEBENCH PATH-TO-PICK-TARGET [SCALE]
set -euo pipefail
app=$1
target=$2
scale=${3:-1}
source "$(dirname "$0")/../../tools/xsession.sh"

# The target's place: under the window, near the screen's bottom, so that the
# magnifier shows above the pointer there.
readonly TX=40 TY=650 SIDE=64
readonly SOLID=#3366CC
# The magnifier's geometry in screen pixels (screenpicker.cpp): a border, then
# 11 cells a side.
readonly BORDER=$scale CELL=$((11 * scale))

pixel_at() { import -window root -crop 1x1+$1+$2 -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1; }
pixel_is() { [ "$(pixel_at "$1" "$2")" = "$3" ]; }
# The colour of pixel X Y of the target's second square.
varied() { printf '#%02X%02X99' $((16 + 3 * $1)) $((16 + 3 * $2)); }
varied_at() { echo $((TX + SIDE + $1)) $((TY + $2)); }
pointer_is() { [ "$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | tr '\n' ' ')" = "$1 $2 " ]; }
magnifier() { xdotool search --onlyvisible --name '^Huebench magnifier$' 2>/dev/null | head -n1; }
magnifier_shown() { [ -n "$(magnifier)" ]; }
magnifier_gone() { [ -z "$(magnifier)" ]; }
hex_of() { awk '/^[0-9]/ { for (i = 1; i <= NF; i++) if ($i ~ /^#[0-9A-F]+$/) { split($1, p, /[,:]/); print p[1], p[2], $i } }'; }
# One screenshot: the screen's 11 x 11 pixels around the pointer at X Y, and
# the middle pixel of each of the magnifier's cells, must be the same.
magnifier_shows_screen() {
  local win
  win=$(magnifier)
  [ -n "$win" ] || return 1
  window_geometry "$win"
  import -window root "$E2E_WORK/picking.png"
  convert "$E2E_WORK/picking.png" -crop 11x11+$(($1 - 5))+$(($2 - 5)) +repage -depth 8 txt:- |
    hex_of >"$E2E_WORK/screen.txt"
  convert "$E2E_WORK/picking.png" -crop "${WW}x${WH}+${WX}+${WY}" +repage -depth 8 txt:- | hex_of |
    awk -v b="$BORDER" -v c="$CELL" '{ x = $1 - b; y = $2 - b
      if (x >= 0 && y >= 0 && x < 11 * c && y < 11 * c && x % c == int(c / 2) && y % c == int(c / 2))
        print int(x / c), int(y / c), $3 }' >"$E2E_WORK/cells.txt"
  [ "$(wc -l <"$E2E_WORK/screen.txt")" -eq 121 ] && cmp -s "$E2E_WORK/screen.txt" "$E2E_WORK/cells.txt"
}
# Moves the pointer to X Y, then by the arrow keys given (one pixel each).
point_at() {
  local x=$1 y=$2
  shift 2
  xdotool mousemove --sync "$x" "$y"
  local key
  for key in "$@"; do
    xdotool key "$key"
    case $key in
    Left) x=$((x - 1)) ;; Right) x=$((x + 1)) ;; Up) y=$((y - 1)) ;; Down) y=$((y + 1)) ;;
    esac
    wait_until -t 5 pointer_is "$x" "$y" || fail "after $key the pointer is not at $x $y"
  done
  PX=$x PY=$y
}

"$target" "$TX" "$TY" &
_e2e_pids+=($!)
wait_until pixel_is $((TX + 1)) $((TY + 1)) "$SOLID" || fail "the pick target did not show"

window_colour() {
  printf '' | xclip -selection clipboard -i
  xdotool key --clearmodifiers ctrl+c
  wait_until -t 5 clipboard >/dev/null || fail "Ctrl+C copied nothing"
  clipboard
}
start_picking() {
  xdotool key --clearmodifiers ctrl+shift+p
  wait_until magnifier_shown || fail "Ctrl+Shift+P showed no magnifier"
}
picked() {
  wait_until magnifier_gone || fail "the magnifier stayed after $1"
  local colour
  colour=$(window_colour)
  [ "$colour" = "$2" ] || fail "after $1 the window shows $colour, expected $2"
}

if [ "$scale" = 1 ]; then
  open_huebench "$app"

  # Moved with xdotool, then three pixels right and one down with the keys.
  start_picking
  point_at $(varied_at 10 20) Right Right Right Down
  expected=$(varied 13 21)
  wait_until -t 5 magnifier_shows_screen "$PX" "$PY" || {
    cp "$E2E_WORK/picking.png" /tmp/pick_failure.png 2>/dev/null || true
    diff "$E2E_WORK/screen.txt" "$E2E_WORK/cells.txt" | head -n 10 >&2
    fail "the magnifier's cells are not the screen's pixels around $PX $PY"
  }
  # The pixels under the magnifier are not among those it shows.
  window_geometry "$(magnifier)"
  [ $((WY + WH)) -le $((PY - 5)) ] || [ "$WY" -gt $((PY + 5)) ] || [ $((WX + WW)) -le $((PX - 5)) ] ||
    fail "the magnifier at $WX $WY ${WW}x$WH covers the pixels around $PX $PY"
  xdotool key Return
  picked Enter "$expected"

  # From the big colour panel's menu (its last item); a left click takes the
  # pixel under the pointer.
  xdotool mousemove --sync $((CX + 488 + 80)) $((CY + 72 + 40)) click 3
  wait_until xdotool search --onlyvisible --class huebench >/dev/null
  sleep 0.3
  xdotool key Up Return
  wait_until magnifier_shown || fail "the panel menu's \"Pick from screen\" showed no magnifier"
  point_at $((TX + 20)) $((TY + 30))
  xdotool click 1
  picked "a click" "$SOLID"

  # Esc and a right click cancel: the colour stays.
  start_picking
  point_at $(varied_at 40 5) Left
  xdotool key Escape
  picked Esc "$SOLID"
  start_picking
  point_at $(varied_at 7 7)
  xdotool click 3
  picked "a right click" "$SOLID"

  activate "$WIN"
  xdotool key --clearmodifiers Escape
  finish_app "Esc after picking"

  # Another program holds pointer and keyboard: --pick gives up in a few
  # seconds with status 1 and says why, nothing hangs.
  "$target" "$TX" $((TY - SIDE)) grab >"$E2E_WORK/grab.out" &
  grabber=$!
  _e2e_pids+=("$grabber")
  wait_until grep -qx grabbed "$E2E_WORK/grab.out" || fail "the grabbing target did not get its grabs"
  start_app "$app" --pick
  wait_app 10
  [ "$APP_RC" = 1 ] || fail "--pick ended with status $APP_RC while another program held the pointer"
  [ "$(cat "$APP_LOG")" = "huebench: cannot pick from the screen: another program holds the pointer or the keyboard" ] ||
    fail "--pick's standard error while the pointer was held: $(cat "$APP_LOG")"
  kill "$grabber"
  wait "$grabber" 2>/dev/null || true
fi

# huebench --pick: the hex of the clicked pixel on standard output, status 0.
QT_SCALE_FACTOR=$scale start_app "$app" --pick
wait_until magnifier_shown || { cat "$APP_LOG" >&2; fail "--pick showed no magnifier"; }
point_at $(varied_at 30 40) Left Up Up
wait_until -t 5 magnifier_shows_screen "$PX" "$PY" || fail "--pick: the magnifier's cells are not the screen's pixels"
xdotool click 1
wait_app
[ "$APP_RC" = 0 ] || { cat "$APP_LOG" >&2; fail "--pick ended with status $APP_RC after a click"; }
printed=$(cat "$E2E_WORK/app.out")
[ "$printed" = "$(varied 29 38)" ] || fail "--pick printed [$printed], expected $(varied 29 38)"
if warnings=$(qt_warnings "$APP_LOG"); then fail "--pick wrote warnings: $warnings"; fi

# Esc: nothing on standard output, status 1, one line on standard error.
QT_SCALE_FACTOR=$scale start_app "$app" --pick
wait_until magnifier_shown || fail "--pick showed no magnifier the second time"
xdotool key Escape
wait_app
[ "$APP_RC" = 1 ] || fail "--pick ended with status $APP_RC after Esc, expected 1"
[ ! -s "$E2E_WORK/app.out" ] || fail "--pick printed $(cat "$E2E_WORK/app.out") after Esc"
[ "$(wc -l <"$APP_LOG")" = 1 ] || fail "--pick's standard error after Esc: $(cat "$APP_LOG")"
echo PASS
