#!/usr/bin/env bash
# Huebench started with LANGUAGE=de speaks German, as a screen reader hears
# it over AT-SPI: its window carries the German catalogue's title and its
# Close button the catalogue's word for "Close". Fails while the German
# catalogue lacks either text.
# Usage: language_test.sh PATH-TO-HUEBENCH PATH-TO-huebench_de.ts
set -euo pipefail
if [ -z "${HUEBENCH_E2E_DBUS:-}" ]; then
  export HUEBENCH_E2E_DBUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../../tools/xsession.sh"
app=$1
catalogue=$2
client=(/usr/bin/python3 "$(dirname "$0")/atspi_client.py")
translated=(/usr/bin/python3 "$(dirname "$0")/../translations/catalogue_text.py" "$catalogue" THBForm)

title=$("${translated[@]}" "Huebench 2 / Color coordinates") || fail "the German catalogue has no title"
close=$("${translated[@]}" Close) || fail "the German catalogue has no word for Close"
source "$(dirname "$0")/atspi_bus.sh"
export HUEBENCH_E2E_TITLE=$title
open_window "^$(printf '%s' "$title" | sed 's/[][\.*^$/]/\\&/g')\$" env LANGUAGE=de LANG=C.UTF-8 "$app"

buttons=$("${client[@]}" names "push button")
printf 'push buttons:\n%s\n' "$buttons"
grep -qxF "$close" <<<"$buttons" || fail "no push button named '$close' under LANGUAGE=de"

xdotool key --clearmodifiers Escape
finish_app "Escape"
echo "PASS"
