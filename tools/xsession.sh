# Sourced by the end-to-end tests and the run command: starts a virtual X server with the openbox
# window manager for this run alone and tears everything down on exit.
#
# Provides:
#   DISPLAY, E2E_WORK (a scratch folder), XDG_CONFIG_HOME and XDG_DATA_HOME (empty, in it),
#   fail, wait_until, patience, wait_app, finish_app, qt_warnings   see tools/e2ecommon.sh
#   start_app CMD...                     starts the program (sets APP_PID); its standard error
#                                        goes to $APP_LOG, its standard output to $E2E_WORK/app.out
#   wait_window NAME                     prints the id of the first visible window so named
#   wait_shown WIN                       waits until WIN is mapped and its picture holds still
#   expect_window TITLE                  waits until the program started last shows a window whose
#                                        name matches the pattern TITLE; sets WIN and WX WY WW WH.
#                                        Fails with the program's standard error when none comes
#                                        (at once when the program ends first)
#   open_window TITLE CMD...             start_app CMD, then expect_window TITLE
#   open_huebench CMD...                 starts Huebench (CMD is the program and its arguments),
#                                        waits until its window is shown and focused; sets WIN and
#                                        CX CY, the screen place of the 855 x 269 client area
#   activate WIN                         makes WIN the active window (or at least focuses it)
#   window_geometry WIN                  sets WX WY WW WH
#   move_window WIN X Y                  moves WIN's top-left corner to X Y and waits for the move
#   iconic WIN                           status 0 while WIN is minimised
#   restore_window WIN                   brings minimised WIN back; fails unless it is shown again
#   clipboard                            prints the text on the clipboard (status 1 when none)
#   clipboard_is TEXT                    status 0 when the clipboard holds exactly TEXT
#   slow_drag X1 Y1 X2 Y2                a left-button drag in ten steps, as a hand moves
#   copied COMMAND...                    empties the clipboard, runs COMMAND, waits for text on
#                                        the clipboard and prints it
#   offer_clipboard TEXT                 another program (xclip) owns the clipboard with TEXT
#   screenshot WIN FILE
#
# The program is never killed while a test still checks it: a script ends it through its own UI
# (Esc, the Close button, the window menu) and checks with finish_app. The clean-up on exit kills
# only what is still running when a test has already failed.
set -euo pipefail

E2E_WORK=$(mktemp -d)
APP_LOG=$E2E_WORK/app.log
_e2e_pids=()
_e2e_cleanup() {
  local p
  for p in "${_e2e_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_WORK"
}
trap _e2e_cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/e2ecommon.sh"

exec 9>"$E2E_WORK/display"
Xvfb -displayfd 9 -screen 0 1280x800x24 -nolisten tcp >"$E2E_WORK/xvfb.log" 2>&1 &
_e2e_pids+=($!)
wait_until test -s "$E2E_WORK/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$E2E_WORK/display")"
unset QT_QPA_PLATFORM
# A private runtime folder, so that Qt has no reason to warn about a missing one.
export XDG_RUNTIME_DIR=$E2E_WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# And a private config folder: the program's settings (the "More" panel) start empty and never
# touch the user's own.
export XDG_CONFIG_HOME=$E2E_WORK/config
mkdir -p "$XDG_CONFIG_HOME"
# And a private data folder: the colour history and the palettes likewise.
export XDG_DATA_HOME=$E2E_WORK/data
mkdir -p "$XDG_DATA_HOME"
# A session bus of the run's own, as a desktop session has one. Without any, the D-Bus library
# would try to autolaunch a bus by forking the program when Qt first asks for one (for the
# accessibility bridge), and a fork of a many-threaded program can hang before it execs.
# A caller that brings its own bus (dbus-run-session) keeps it.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
  dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$E2E_WORK/dbus.log" 2>&1 &
  _e2e_pids+=($!)
  wait_until test -S "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start"
fi
# The display number comes before the server always takes connections: with several sessions
# starting side by side, a client started at once was seen refused ("Failed to open the
# display"). So wait until the server answers, and start openbox again should it end anyway.
wait_until xprop -root _XKB_RULES_NAMES >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
_wm_pid=
_start_wm() {
  openbox --sm-disable >>"$E2E_WORK/openbox.log" 2>&1 &
  _wm_pid=$!
  _e2e_pids+=("$_wm_pid")
}
# openbox owns the screen once it has set its root window property.
_wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
  kill -0 "$_wm_pid" 2>/dev/null || _start_wm
  return 1
}
_start_wm
wait_until _wm_ready || { cat "$E2E_WORK/openbox.log" "$E2E_WORK/xvfb.log" >&2; fail "openbox did not start"; }

# Every message of Qt's logging begins "qt-TYPE: " (TYPE is debug, info, warning, critical or
# fatal), so that a warning is found by its kind and not by guessing at its wording.
start_app() {
  QT_MESSAGE_PATTERN='qt-%{type}: %{if-category}%{category}: %{endif}%{message}' \
    "$@" >"$E2E_WORK/app.out" 2>"$APP_LOG" &
  APP_PID=$!
  _e2e_pids+=("$APP_PID")
}

wait_window() {
  timeout "$(patience 20)" xdotool search --sync --onlyvisible --name "$1" | head -n1
}

activate() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
}

window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/_g_/')"
  WX=$_g_X; WY=$_g_Y; WW=$_g_WIDTH; WH=$_g_HEIGHT
}

screenshot() {
  window_geometry "$1"
  import -window root -crop "${WW}x${WH}+${WX}+${WY}" +repage "$2"
}

# Mapped, and two grabs of its area a tenth of a second apart are the same picture.
_shown_once() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 1
  screenshot "$1" "$E2E_WORK/shown.png" 2>/dev/null || return 1
  local differ
  if [ -f "$E2E_WORK/shown-before.png" ]; then
    differ=$(compare -metric AE "$E2E_WORK/shown-before.png" "$E2E_WORK/shown.png" null: 2>&1 || true)
    [ "${differ%% *}" = 0 ] && return 0
  fi
  mv "$E2E_WORK/shown.png" "$E2E_WORK/shown-before.png"
  return 1
}
wait_shown() {
  rm -f "$E2E_WORK/shown-before.png"
  wait_until _shown_once "$1" || fail "window $1 did not settle"
}

_window_named() { WIN=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | sed -n 1p); [ -n "$WIN" ]; }
_window_or_end() { _window_named "$1" || _app_ended; }
expect_window() {
  wait_until -t 20 _window_or_end "$1" || true
  if [ -z "$WIN" ]; then
    cat "$APP_LOG" >&2
    if _app_ended; then fail "the program ended before a window titled '$1' appeared"; fi
    fail "the program showed no window titled '$1' within $(patience 20) s"
  fi
  wait_shown "$WIN"
  window_geometry "$WIN"
}
open_window() {
  local title=$1
  shift
  start_app "$@"
  expect_window "$title"
}

# Huebench's client area sits at the bottom centre of its window, inside whatever frame the
# window draws itself: layout positions are offsets from CX CY.
open_huebench() {
  open_window '^Huebench 2 / Color coordinates$' "$@"
  activate "$WIN" || true
  window_geometry "$WIN"
  local frame=$(((WW - 855) / 2))
  CX=$((WX + frame)); CY=$((WY + WH - 269 - frame))
}

move_window() { xdotool windowmove --sync "$1" "$2" "$3"; }

# The window manager's state of a window (ICCCM WM_STATE): Normal, or Iconic while minimised.
_wm_state_is() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: $2"; }
iconic() { _wm_state_is "$1" Iconic; }
restore_window() {
  xdotool windowactivate "$1" >/dev/null 2>&1 || xdotool windowmap "$1"
  wait_until _wm_state_is "$1" Normal || fail "window $1 did not come back from the minimised state"
  wait_shown "$1"
}

clipboard() { xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
# A drag with the left button from screen point X1 Y1 to X2 Y2 in ten steps,
# slowly enough, as a hand moves, for the program to answer each position.
slow_drag() {  # X1 Y1 X2 Y2
  local step
  xdotool mousemove --sync "$1" "$2" mousedown 1
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $(($1 + step * ($3 - $1) / 10)) $(($2 + step * ($4 - $2) / 10))
    sleep 0.1
  done
  sleep 0.5
  xdotool mouseup 1
}
clipboard_filled() { [ -n "$(clipboard)" ]; }
copied() {
  printf '' | xclip -selection clipboard -i
  "$@"
  wait_until -t 5 clipboard_filled || fail "nothing copied by $*"
  clipboard
}
offer_clipboard() {
  printf '%s' "$1" | xclip -selection clipboard -i
  wait_until clipboard_is "$1" || fail "xclip did not take the clipboard for [$1]"
}
