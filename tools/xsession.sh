# Sourced by the end-to-end tests and the run command: starts a virtual X server with the openbox
# window manager for this run alone and tears everything down on exit.
# Provides: DISPLAY, E2E_WORK (a scratch folder), fail MESSAGE,
# start_app CMD... (sets APP_PID), wait_window NAME (prints the window id),
# window_geometry WIN (sets WX WY WW WH), screenshot WIN FILE, wait_app.
set -euo pipefail

E2E_WORK=$(mktemp -d)
_e2e_pids=()
_e2e_cleanup() {
  local p
  for p in "${_e2e_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_WORK"
}
trap _e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

exec 9>"$E2E_WORK/display"
Xvfb -displayfd 9 -screen 0 1280x800x24 -nolisten tcp >"$E2E_WORK/xvfb.log" 2>&1 &
_e2e_pids+=($!)
for _ in $(seq 100); do [ -s "$E2E_WORK/display" ] && break; sleep 0.1; done
[ -s "$E2E_WORK/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$E2E_WORK/display")"
unset QT_QPA_PLATFORM
openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
_e2e_pids+=($!)
# openbox owns the screen once it has set its root window property.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

start_app() {
  "$@" >"$E2E_WORK/app.log" 2>&1 &
  APP_PID=$!
  _e2e_pids+=("$APP_PID")
}

wait_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1
}

window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/_g_/')"
  WX=$_g_X; WY=$_g_Y; WW=$_g_WIDTH; WH=$_g_HEIGHT
}

screenshot() {
  window_geometry "$1"
  import -window root -crop "${WW}x${WH}+${WX}+${WY}" +repage "$2"
}

# Waits up to 10 s for the program to end; sets APP_RC (its exit code, or
# "timeout"). Call it in the test's own shell, which alone may wait for its child.
wait_app() {
  for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$APP_PID" 2>/dev/null; then APP_RC=timeout; return; fi
  APP_RC=0
  wait "$APP_PID" || APP_RC=$?
}
