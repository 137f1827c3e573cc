# Sourced by the end-to-end tests on Wayland: starts a headless sway for this run alone, with a
# pointer of the test's own (the wlroots virtual-pointer protocol), and tears everything down on
# exit. sway refuses to run as root: as root it runs as the unprivileged user huebench-e2e (made
# here when missing), in a runtime folder of its own that the program reaches by the socket's
# absolute path. Every window floats, without borders, where sway places it.
#
# Needs: VIRTUAL_POINTER, the path of the test's pointer client (tests/e2e/wayland).
# Provides:
#   WAYLAND_DISPLAY (an absolute path), SWAYSOCK, QT_QPA_PLATFORM=wayland, E2E_WORK,
#   XDG_RUNTIME_DIR, XDG_CONFIG_HOME, XDG_DATA_HOME (private, in E2E_WORK)
#   SCREEN_W SCREEN_H                    the size of the one output
#   fail, wait_until, patience, wait_app, finish_app, qt_warnings   see tools/e2ecommon.sh
#   start_app CMD...                     starts the program (sets APP_PID) with the protocol it
#                                        speaks logged: its standard error, protocol lines and
#                                        all, goes to $PROTOCOL_LOG; finish_app reads the rest
#   expect_window TITLE                  waits until a window whose title matches the pattern
#                                        TITLE is shown; sets WX WY WW WH (from swaymsg)
#   window_rect TITLE                    prints "X Y W H" of the window so titled (status 1: none)
#   pointer_to X Y, press [B], release [B], click_at X Y [B], double_click_at X Y
#                                        the virtual pointer (B: 1 left, 2 middle, 3 right); each
#                                        returns once sway has it
#   drag_by X Y DX DY                    a left-button drag from X Y by DX DY, as a hand moves
#   keys ARGS...                         wtype ARGS (keys to the focused window; the seat keeps
#                                        a keyboard meanwhile)
#   grab X Y W H FILE                    a picture of that part of the screen (grim)
#   requested PATTERN                    status 0 once the program has sent a request matching
#                                        PATTERN (an extended regular expression)
# E2E_KEEP=1 keeps the scratch folder (pictures, logs, the protocol) after the run, and says where.
set -euo pipefail

: "${VIRTUAL_POINTER:?the path of the virtual pointer client}"
E2E_WORK=$(mktemp -d)
APP_LOG=$E2E_WORK/app.log
PROTOCOL_LOG=$E2E_WORK/protocol.log
SCREEN_W=1280 SCREEN_H=800
_e2e_pids=()
_e2e_cleanup() {
  local p
  exec 7>&- 8<&- || true
  for p in "${_e2e_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -z "${E2E_KEEP:-}" ]; then rm -rf "$E2E_WORK"; else echo "kept $E2E_WORK" >&2; fi
}
trap _e2e_cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/e2ecommon.sh"

# ---- the compositor ----
_sway_user=()
chmod 711 "$E2E_WORK"
_sway_runtime=$E2E_WORK/sway-runtime
mkdir -m 700 "$_sway_runtime"
if [ "$(id -u)" -eq 0 ]; then
  _user=huebench-e2e
  # Another test may be making the user at the same time: what counts is that it exists.
  id -u "$_user" >/dev/null 2>&1 ||
    useradd --system --no-create-home --shell /usr/sbin/nologin "$_user" >/dev/null 2>&1 ||
    id -u "$_user" >/dev/null 2>&1 || fail "no user $_user to run sway as"
  chown "$_user" "$_sway_runtime"
  _sway_user=(runuser -u "$_user" --)
fi
cat >"$E2E_WORK/sway.config" <<EOF
xwayland disable
output * mode ${SCREEN_W}x${SCREEN_H} position 0 0
default_border none
default_floating_border none
for_window [app_id=".*"] floating enable
focus_follows_mouse no
EOF
chmod 644 "$E2E_WORK/sway.config"
env -i PATH="$PATH" HOME=/ XDG_RUNTIME_DIR="$_sway_runtime" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  "${_sway_user[@]}" sway -c "$E2E_WORK/sway.config" >"$E2E_WORK/sway.log" 2>&1 &
_e2e_pids+=($!)
_sway_socket() {
  SWAYSOCK=$(find "$_sway_runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit 2>/dev/null)
  [ -n "$SWAYSOCK" ] && swaymsg -s "$SWAYSOCK" -t get_version >/dev/null 2>&1
}
wait_until -t 20 _sway_socket || { cat "$E2E_WORK/sway.log" >&2; fail "sway did not start"; }
export SWAYSOCK
WAYLAND_DISPLAY=$(find "$_sway_runtime" -maxdepth 1 -name 'wayland-*' -type s -print -quit)
[ -n "$WAYLAND_DISPLAY" ] || fail "sway made no Wayland socket"
export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
unset DISPLAY
# The program's own runtime, config and data folders, as in tools/xsession.sh.
export XDG_RUNTIME_DIR=$E2E_WORK/runtime XDG_CONFIG_HOME=$E2E_WORK/config XDG_DATA_HOME=$E2E_WORK/data
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
  dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$E2E_WORK/dbus.log" 2>&1 &
  _e2e_pids+=($!)
  wait_until test -S "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start"
fi

# ---- the pointer: commands through a pipe, each answered "ok" once sway has it ----
mkfifo "$E2E_WORK/pointer.in" "$E2E_WORK/pointer.out"
"$VIRTUAL_POINTER" "$SCREEN_W" "$SCREEN_H" <"$E2E_WORK/pointer.in" >"$E2E_WORK/pointer.out" \
  2>"$E2E_WORK/pointer.err" &
_e2e_pids+=($!)
exec 7>"$E2E_WORK/pointer.in" 8<"$E2E_WORK/pointer.out"
_answer=
read -r -t "$(patience 20)" -u 8 _answer || true
[ "$_answer" = ready ] || { cat "$E2E_WORK/pointer.err" >&2; fail "no virtual pointer"; }
_pointer() {
  echo "$*" >&7
  _answer=
  read -r -t "$(patience 10)" -u 8 _answer || true
  [ "$_answer" = ok ] || fail "the pointer did not answer '$*'"
}
pointer_to() { _pointer move "$1" "$2"; }
press() { _pointer down "${1:-1}"; }
release() { _pointer up "${1:-1}"; }
click_at() { pointer_to "$1" "$2"; press "${3:-1}"; release "${3:-1}"; }
double_click_at() { click_at "$1" "$2"; press 1; release 1; }
drag_by() {  # X Y DX DY
  local step
  pointer_to "$1" "$2"
  press 1
  for step in 1 2 3 4 5 6 7 8 9 10; do
    pointer_to $(($1 + step * $3 / 10)) $(($2 + step * $4 / 10))
    sleep 0.05
  done
  release 1
}
# A keyboard for as long as the run lasts: a wtype that only waits. Each wtype below brings a
# keyboard of its own and takes it away when done; with no keyboard left the seat would lose
# its keyboard, and the program its focus (closing any menu open then).
wtype -s 3600000 &
_e2e_pids+=($!)
_seat_has_keyboard() { swaymsg -t get_seats -r | jq -e '.[0].capabilities | . % 4 >= 2' >/dev/null; }
wait_until _seat_has_keyboard || fail "no keyboard on the seat"
keys() { wtype "$@"; }
grab() { grim -g "$1,$2 $3x$4" "$5"; }

# ---- the program ----
# Qt's logging as in tools/xsession.sh; the protocol (WAYLAND_DEBUG) shows what the program asked
# of the compositor, and is kept apart from the rest of its standard error.
# Leak checking is off for the program here (address and undefined-behaviour checks stay on): Qt's
# Wayland plugin keeps the clipboard's and a drag's data at exit, and their allocation stacks end in
# Qt's own frames, which no suppression can name without hiding every leak; the same code paths are
# leak-checked on X11.
start_app() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" QT_MESSAGE_PATTERN='qt-%{type}: %{if-category}%{category}: %{endif}%{message}' WAYLAND_DEBUG=client \
    "$@" >"$E2E_WORK/app.out" 2>"$PROTOCOL_LOG" &
  APP_PID=$!
  _e2e_pids+=("$APP_PID")
}
requested() { grep -q -E "$1" "$PROTOCOL_LOG"; }
# The program's standard error without the protocol lines.
_app_log() { grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$PROTOCOL_LOG" >"$APP_LOG" || true; }
_e2e_collect_log() { _app_log; }

# "X Y W H" of the first window whose title matches the pattern.
window_rect() {
  swaymsg -t get_tree -r | jq -r --arg t "$1" \
    '[recurse(.nodes[]?, .floating_nodes[]?) | select(.name != null and (.name | test($t))) |
      select(.pid != null)][0] // empty | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"' |
    grep .
}
_window_or_end() { _window_rect_now "$1" || _app_ended; }
_window_rect_now() {
  local r
  r=$(window_rect "$1") || return 1
  read -r WX WY WW WH <<<"$r"
}
# Shown, and two pictures of it a tenth of a second apart are the same.
_settled() {
  _window_rect_now "$1" || return 1
  grab "$WX" "$WY" "$WW" "$WH" "$E2E_WORK/shown.png" 2>/dev/null || return 1
  if [ -f "$E2E_WORK/shown-before.png" ] && cmp -s "$E2E_WORK/shown-before.png" "$E2E_WORK/shown.png"; then
    return 0
  fi
  mv "$E2E_WORK/shown.png" "$E2E_WORK/shown-before.png"
  return 1
}
expect_window() {
  WX=
  wait_until -t 20 _window_or_end "$1" || true
  if [ -z "$WX" ]; then
    _app_log
    cat "$APP_LOG" >&2
    if _app_ended; then fail "the program ended before a window titled '$1' appeared"; fi
    fail "the program showed no window titled '$1' within $(patience 20) s"
  fi
  rm -f "$E2E_WORK/shown-before.png"
  wait_until -t 10 _settled "$1" || fail "window '$1' did not settle"
}
