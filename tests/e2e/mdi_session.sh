# Sourced by the MDI example's end-to-end tests: starts the example on the
# virtual X server (tools/xsession.sh) and finds its frame and client area.
#
# Provides, besides what tools/xsession.sh gives:
#   win, WX WY WW WH        the frame window and its geometry
#   frame caption bw        the classic metrics: sizing frame, caption, button
#   menu_top client_top     the menu bar's top and the MDI client's top row
#   cx cw ch                the client's left, width and height (screen)
#   active inactive         the children's caption colours (a strip's first band)
#   take                    a screenshot into $shot
#   first_pixel C X Y W H   top-left of the pixels of colour C in a region
#   in_client C             the same over the whole client
#   move_to X Y, click_at X Y, right_click_at X Y, double_click_at X Y
#   await CONDITION         screenshots until the shell CONDITION holds
#   popup                   "ID X Y W H" of an open popup menu of the program
#   child_strips            "x y" of every child's strip start (either colour)
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"

active='#000080'; inactive='#704040'
frame=4; caption=19; bw=16

shot=$E2E_WORK/shot.png
take() { import -window root "$shot"; }
first_pixel() {  # COLOUR X Y W H
  convert "$shot" -crop "$4x$5+$2+$3" +repage -alpha off -fill black +opaque "$1" -fill white -opaque "$1" \
    -bordercolor black -border 1 -format '%@' info: 2>/dev/null |
    awk -F'[x+]' -v x0="$2" -v y0="$3" '$1 > 0 && $2 > 0 { print x0 + $3 - 1, y0 + $4 - 1 }'
}
# The pointer to X Y; mousemove --sync never returns when it is there already.
move_to() {
  [ "$(xdotool getmouselocation --shell | head -n2 | tr '\n' ' ')" = "X=$1 Y=$2 " ] ||
    xdotool mousemove --sync "$1" "$2"
}
click_at() { move_to "$1" "$2"; xdotool click 1; }
right_click_at() { move_to "$1" "$2"; xdotool click 3; }
double_click_at() { move_to "$1" "$2"; xdotool click --repeat 2 --delay 80 1; }
_shot_holds() { take; eval "$1"; }
await() { wait_until -t 4 _shot_holds "$1" || true; }
popup() {
  local w
  for w in $(xdotool search --onlyvisible --classname mdi_example 2>/dev/null); do
    [ "$w" = "$win" ] && continue
    eval "$(xdotool getwindowgeometry --shell "$w" | sed 's/^/_p_/')"
    (( _p_WIDTH > 20 && _p_HEIGHT > 20 )) && { echo "$w $_p_X $_p_Y $_p_WIDTH $_p_HEIGHT"; return 0; }
  done
  return 1
}
no_popup() { ! popup >/dev/null; }

open_window '^MDI example$' "$1"
win=$WIN
activate "$win" >/dev/null 2>&1 || true
window_geometry "$win"
take
menu_top=$((WY + frame + caption))
# (awk reads to the end: leaving early could end convert with SIGPIPE.)
client_top=$(convert "$shot" -crop "1x80+$((WX + WW - 10))+$menu_top" +repage txt:- |
  awk -v y0="$menu_top" 'NR > 1 && $3 == "#9F9F9F" && !found { split($1, p, /[,:]/); found = y0 + p[2] }
    END { if (found) print found }')
[ -n "$client_top" ] || fail "no MDI client below the menu bar"
cx=$((WX + frame)); cw=$((WW - 2 * frame)); ch=$((WY + WH - frame - client_top))
in_client() { first_pixel "$1" $cx $client_top $cw $ch; }
