#!/usr/bin/env bash
# Picking through the desktop portal (HUEBENCH_PICKER=portal) against the
# stand-in portal on the session's own bus, with real X input: huebench --pick
# prints the portal's colour and ends with status 0; cancelled in the portal,
# or with no portal on the bus, it ends at once with status 1 and says why in
# one line. In the window, Ctrl+Shift+P takes the portal's colour (Ctrl+C
# copies its hex); a cancel or no portal shows a notice, the colour stays and
# the window keeps answering. Esc then ends the program cleanly.
# Ends with 77 (skipped) where the session bus could start a real portal.
# Usage: portal_pick_test.sh PATH-TO-HUEBENCH PATH-TO-FAKE-PORTAL
set -euo pipefail
app=$1
fake=$2
source "$(dirname "$0")/../../tools/xsession.sh"
export HUEBENCH_PICKER=portal

readonly PORTAL=org.freedesktop.portal.Desktop
bus_says() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "org.freedesktop.DBus.$1" \
    ${2:+"string:$2"}
}
portal_gone() { ! bus_says NameHasOwner "$PORTAL" | grep -q 'boolean true'; }
# "No portal" must mean none at all: a machine whose session bus can start a
# real one would put its picker on this screen.
if bus_says ListActivatableNames | grep -qF "\"$PORTAL\""; then
  echo "SKIP: a desktop portal can be started on this machine's session bus"
  exit 77
fi

start_portal() {
  "$fake" "$@" >"$E2E_WORK/portal.out" 2>"$E2E_WORK/portal.log" &
  PORTAL_PID=$!
  _e2e_pids+=("$PORTAL_PID")
  wait_until grep -qx ready "$E2E_WORK/portal.out" || { cat "$E2E_WORK/portal.log" >&2; fail "the stand-in portal did not start"; }
}
stop_portal() {
  kill "$PORTAL_PID"
  wait "$PORTAL_PID" || true
  wait_until portal_gone || fail "the stand-in portal did not leave the bus"
}

# huebench --pick with a bound of 4 s, under the portal call's own 5 s limit:
# sets APP_RC and PRINTED, and REASON, the program's one line on stderr.
pick_on_command_line() {
  start_app "$app" --pick
  wait_app 4
  [ "$APP_RC" != timeout ] || fail "huebench --pick $1 did not end within 4 s"
  PRINTED=$(cat "$E2E_WORK/app.out")
  REASON=$(grep -v '^qt-' "$APP_LOG" || true)
  if warnings=$(qt_warnings "$APP_LOG"); then
    printf '%s\n' "$warnings" >&2
    fail "huebench --pick $1 wrote warnings"
  fi
}
expect_refusal() {
  [ "$APP_RC" = 1 ] || fail "huebench --pick $1: status $APP_RC, expected 1"
  [ -z "$PRINTED" ] || fail "huebench --pick $1 printed [$PRINTED]"
  [ "$(wc -l <<<"$REASON")" = 1 ] && [ -n "$REASON" ] || fail "huebench --pick $1: stderr [$REASON], expected one line"
  echo "ok: --pick $1 -> status 1, [$REASON]"
}

start_portal --colour 0.2,0.4,0.6
pick_on_command_line "with a colour"
[ "$APP_RC" = 0 ] || { cat "$APP_LOG" >&2; fail "huebench --pick: status $APP_RC, expected 0"; }
[ "$PRINTED" = '#336699' ] || fail "huebench --pick printed [$PRINTED], expected #336699"
echo "ok: --pick -> #336699, status 0"

# The window: Ctrl+Shift+P takes the portal's colour.
# Empties the clipboard, presses Ctrl+C, and compares what comes within 1 s.
clipboard_filled() { [ -n "$(clipboard)" ]; }
copies() {
  printf '' | xclip -selection clipboard -i
  xdotool key --clearmodifiers ctrl+c
  wait_until -t 1 clipboard_filled && clipboard_is "$1"
}
open_huebench "$app" '#123456'
xdotool key --clearmodifiers ctrl+shift+p
wait_until -t 3 copies '#336699' || fail "after Ctrl+Shift+P Ctrl+C copies [$(clipboard)], expected #336699"
echo "ok: Ctrl+Shift+P took #336699"
stop_portal

# A cancel and no portal: a notice over the window, the colour stays, and the
# window still answers the keyboard.
shot() { screenshot "$WIN" "$E2E_WORK/$1.png"; }
same_as() {
  shot now
  [ "$(compare -metric AE "$E2E_WORK/$1.png" "$E2E_WORK/now.png" null: 2>&1 | cut -d' ' -f1)" = 0 ]
}
differs_from() { ! same_as "$1"; }
pick_in_window_refused() {
  shot before
  xdotool key --clearmodifiers ctrl+shift+p
  wait_until -t 4 differs_from before || fail "$1: no notice appeared"
  copies '#336699' || fail "$1: Ctrl+C copies [$(clipboard)], expected the unchanged #336699"
  wait_until -t 15 same_as before || fail "$1: the notice did not go away"
  echo "ok: $1 in the window -> a notice, #336699 kept"
}
start_portal --cancel
pick_in_window_refused "a cancel in the portal"
stop_portal
pick_in_window_refused "no portal"

xdotool key --clearmodifiers Escape
finish_app "Esc after picking through the portal"

start_portal --cancel
pick_on_command_line "cancelled in the portal"
expect_refusal "cancelled in the portal"
stop_portal
pick_on_command_line "with no portal"
expect_refusal "with no portal"
echo "PASS"
