# Sourced by the AT-SPI end-to-end tests after tools/xsession.sh, inside a
# private D-Bus session: starts the accessibility bus and its registry and
# turns Qt's accessibility bridge on for the program started next.
# ---- the accessibility bus and its registry ----
# The bus launcher takes the name org.a11y.Bus on the session bus and starts
# the accessibility bus; the registry runs on that bus (the launcher may
# start it itself).
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_WORK/atspi-bus.log" 2>&1 &
_e2e_pids+=($!)
launcher_up() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
wait_until launcher_up || fail "the AT-SPI bus launcher did not start"
A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress | tr -d ' ')
[ -n "$A11Y_BUS" ] || fail "the AT-SPI bus has no address"
registry_up() {
  dbus-send --bus="$A11Y_BUS" --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null | grep -q true
}
if ! registry_up; then
  /usr/libexec/at-spi2-registryd >"$E2E_WORK/registry.log" 2>&1 &
  _e2e_pids+=($!)
fi
wait_until registry_up || fail "the AT-SPI registry did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
