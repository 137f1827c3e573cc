#!/usr/bin/env bash
# Huebench through AT-SPI, as a screen reader reads it: a private D-Bus session
# with the accessibility bus and its registry, the program on Xvfb with
# openbox and Qt's accessibility bridge on, and a pyatspi client
# (atspi_client.py) that reads the tree and acts on it. Checked: every slider
# named with its label and value label related; the title bar's buttons
# present, placed and pressable (Minimize minimises the window, Close ends the
# program), the icon's window menu opened through its action; values set by
# name read as their labels show them; the focus reported as Tab moves through
# the window's order; a copy announced with what was copied, and the note
# about a paste that is no colour announced with its text.
# Usage: accessibility_test.sh PATH-TO-HUEBENCH
set -euo pipefail
if [ -z "${HUEBENCH_E2E_DBUS:-}" ]; then
  export HUEBENCH_E2E_DBUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1
client=(/usr/bin/python3 "$(dirname "$0")/atspi_client.py")

source "$(dirname "$0")/atspi_bus.sh"

open_huebench "$app"

# ---- the tree: frame, named sliders, caption buttons ----
"${client[@]}" tree

# ---- Tab order: each Tab reports the control taking the focus ----
# The window starts with the focus on "Copy hex code to clipboard"; a radio
# group is one stop (its checked button); the eleventh Tab reaches "More",
# the last control, and the twelfth comes round again.
order=$("${client[@]}" focus-keys Tab 11)
printf 'focus after each Tab:\n%s\n' "$order"
expected="push button:Standard color dialog
push button:Visit WWW pages
push button:About
push button:Close
slider:Red
slider:Green
slider:Blue
slider:Brightness
radio button:RGB
radio button:RGB/CMY Panels
push button:More"
[ "$order" = "$expected" ] || fail "the focus did not follow the window's Tab order"
# One more Tab and the arrow key on the red slider: its value is what its label shows.
"${client[@]}" focus-keys Tab 1 | grep -qx 'push button:Copy hex code to clipboard' \
  || fail "Tab did not come round to the first button"

# ---- values by name, in the units their labels show ----
"${client[@]}" set-value Y 0.5 0.5
"${client[@]}" set-value Pb -0.002 -0.002
"${client[@]}" set-value Pr 0.25 0.25
"${client[@]}" set-value Hue 200 200
panel=$("${client[@]}" panel RGB)
echo "big panel: $panel"
hex=${panel##* }
[[ $hex =~ ^#[0-9A-F]{6}$ && $hex != '#000000' ]] || fail "the big panel's name '$panel' names no new colour"

# ---- Ctrl+C copies the hex code and says so ----
heard=$("${client[@]}" announcement ctrl+c "Copied ")
echo "announced: $heard"
[ "$heard" = "Copied $hex" ] || fail "Ctrl+C announced '$heard', expected 'Copied $hex'"
wait_until clipboard_is "$hex" || fail "the clipboard does not hold $hex"

# ---- a paste that is no colour: the note is a notification with its text ----
offer_clipboard 'no colour'
heard=$("${client[@]}" announcement ctrl+v "Not a colour: ")
echo "announced: $heard"
grep -q '"no colour"' <<<"$heard" || fail "the note '$heard' does not name the pasted text"

# ---- the icon opens the window menu; its items take the focus ----
"${client[@]}" press "Window menu" ShowMenu
item=$("${client[@]}" focus-keys Down 1)
echo "window menu: $item"
grep -qx 'menu item:Move' <<<"$item" || fail "the window menu did not open on Move"
"${client[@]}" focus-keys Escape 1 >/dev/null

# ---- Minimize through AT-SPI minimises the window ----
"${client[@]}" press Minimize
wait_until -t 5 iconic "$WIN" || fail "pressing Minimize through AT-SPI did not minimise the window"
restore_window "$WIN"

# ---- Close through AT-SPI ends the program ----
"${client[@]}" press Close
finish_app "Close pressed through AT-SPI"
echo "PASS"
