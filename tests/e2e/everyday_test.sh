#!/usr/bin/env bash
# Everyday trust with real X input:
# 1. palettes.json cut short by another program under a running window with
#    six palettes: Ctrl+D keeps the cut file aside and writes the window's six
#    palettes with the added colour.
# 2. Esc in each entry field (a Spaces row, the contrast background, a palette
#    colour's name editor) cancels the edit there: the program goes on and the
#    field shows what it showed; Esc on a classic control still closes.
# 3. One undo history: "Make it pass", a typed colour, then Ctrl+Z twice,
#    Ctrl+Shift+Z and Ctrl+Y walk back and forth through the colours in order.
# 4. The palette list by keyboard: Ctrl+Left moves the current colour, Delete
#    removes it, Ctrl+Z brings it back in its place.
# Usage: everyday_test.sh PATH-TO-HUEBENCH PATH-TO-TONEGRID
set -euo pipefail
app=$1
tonegrid=$2
source "$(dirname "$0")/../../tools/xsession.sh"

readonly PANEL=210 CLASSIC=269
data=$XDG_DATA_HOME/huebench
conf=$XDG_CONFIG_HOME/Huebench/huebench.conf
mkdir -p "$XDG_CONFIG_HOME/Huebench" "$data"
open_on_tab() {  # TAB COLOUR
  printf '[More]\nopen=true\ntab=%s\n' "$1" >"$conf"
  open_huebench "$app" "$2"
  window_geometry "$WIN"
  local frame=$(((WW - 855) / 2))
  CX=$((WX + frame)); CY=$((WY + WH - CLASSIC - PANEL - frame))
}
at() { xdotool mousemove --sync $((CX + $1)) $((CY + $2)); }
click_at() { at "$1" "$2"; xdotool click "${3:-1}"; }
key() { xdotool key --clearmodifiers "$@"; }
copy_hex() { click_at 380 243; }   # "Copy hex code to clipboard"
# Copies the window's hex code until it is HEX (a bounded number of looks).
expect_colour() {  # HEX WHAT
  local shown i
  for ((i = 0; i < 20; i++)); do
    shown=$(copied copy_hex)
    [ "$shown" = "$1" ] && return 0
    # Away from the button: a synced move to where the pointer already is never ends.
    xdotool mousemove 0 0
    sleep 0.25
  done
  fail "$2: the window shows $shown, expected $1"
}
# The text of the entry field that has the focus, as its own Ctrl+C copies it.
field_text() { copied key ctrl+a ctrl+c; }
field_is() { [ "$(field_text)" = "$1" ]; }
pixel() { import -window root -crop 1x1+$((CX + $1))+$((CY + $2)) -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1; }
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
fresh_store() { rm -rf "$data"; mkdir -p "$data"; }
alive() { ! _app_ended && xwininfo -id "$WIN" 2>/dev/null | grep -q 'IsViewable'; }
colours_of() { "$tonegrid" palette show "$1" | sed -n 's/^  \(#[0-9A-F]\{6\}\).*/\1/p' | tr '\n' ' '; }
palette_count() { "$tonegrid" palette show "$data/palettes.json" | grep -c '^Palette: '; }
# The colours of the first palette of palettes.json.
first_palette() { "$tonegrid" palette show "$data/palettes.json" | awk '/^Palette: /{n++} n==1 && /^  #/{print $1}' | tr '\n' ' '; }
first_palette_is() { [ "$(first_palette 2>/dev/null)" = "$1" ]; }
readonly TAB_SPACES=34 TAB_CONTRAST=104 TAB_PALETTE=234 TAB_Y=283
readonly HEX_ROW_X=197 HEX_ROW_Y=331 BACKGROUND_X=177 BACKGROUND_Y=459 MAKE_IT_PASS_X=611 MAKE_IT_PASS_Y=459
readonly PALETTE_X=24 PALETTE_Y=383

# ---- 1. A damaged palettes.json under a running window
{
  printf '{"format": "huebench-palettes", "version": 1, "palettes": [\n'
  for i in 1 2 3 4 5 6; do
    printf '  {"id": "p%d", "name": "Palette number %d", "colours": [{"name": "first of %d", "hex": "#1%d1%d1%d"}, {"name": "second of %d", "hex": "#2%d2%d2%d"}]}' \
      "$i" "$i" "$i" "$i" "$i" "$i" "$i" "$i" "$i" "$i"
    [ "$i" = 6 ] && printf '\n' || printf ',\n'
  done
  printf ']}\n'
} >"$data/palettes.json"
[ "$(palette_count)" = 6 ] || fail "the fixture does not read: $("$tonegrid" palette show "$data/palettes.json")"
open_on_tab palette '#123456'
# The tab shows the store: the window holds the six palettes.
wait_until pixel_is $PALETTE_X $PALETTE_Y '#111111' || fail "the palette shows $(pixel $PALETTE_X $PALETTE_Y)"
truncate -s 300 "$data/palettes.json"
activate "$WIN"
key ctrl+d
wait_until -t 10 first_palette_is '#111111 #212121 #123456 ' ||
  fail "after Ctrl+D on a damaged file the first palette reads '$(first_palette 2>&1)'"
[ "$(palette_count)" = 6 ] || fail "the rewritten file has $(palette_count) palettes, expected 6"
aside=$(ls "$data"/palettes.json.bad-* 2>/dev/null | head -n1)
[ -n "$aside" ] || fail "the damaged file was not kept aside: $(ls -A "$data")"
[ "$(stat -c %s "$aside")" = 300 ] || fail "the file kept aside is not the damaged one"
key Escape
finish_app "Esc after the damaged file"

# ---- 2. Esc in entry fields cancels the edit
fresh_store
open_on_tab spaces '#3366cc'
# Each row: the tab, the field's place, what to type, what the field shows again.
check_escape() {  # WHAT TAB_X FIELD_X FIELD_Y TYPED SHOWN
  click_at "$2" $TAB_Y
  sleep 0.3
  click_at "$3" "$4"
  key ctrl+a
  xdotool type --delay 20 "$5"
  wait_until -t 5 field_is "$5" || fail "$1: typing gave '$(field_text)'"
  key End
  key Escape
  ! wait_until -t 1 _app_ended || fail "$1: Esc ended the program"
  alive || fail "$1: Esc ended the program"
  wait_until -t 5 field_is "$6" || fail "$1: after Esc the field reads '$(field_text)', expected '$6'"
}
check_escape "Spaces row" $TAB_SPACES $HEX_ROW_X $HEX_ROW_Y '#ff00' '#3366CC'
check_escape "contrast background" $TAB_CONTRAST $BACKGROUND_X $BACKGROUND_Y 'abc' '#FFFFFF'
expect_colour '#3366CC' "after the Esc keys"
# A palette colour's name: F2, a name typed, Esc.
key ctrl+d
wait_until test -f "$data/palettes.json" || fail "Ctrl+D wrote no palettes.json"
click_at $TAB_PALETTE $TAB_Y
sleep 0.3
click_at $PALETTE_X $PALETTE_Y
key F2
sleep 0.3
xdotool type --delay 20 'abc'
key Escape
! wait_until -t 1 _app_ended || fail "palette name editor: Esc ended the program"
alive || fail "palette name editor: Esc ended the program"
! grep -q '"abc"' "$data/palettes.json" || fail "the cancelled name reached palettes.json"
# Esc on a classic control closes the window, as it always has.
click_at 42 46   # the "RGB" radio button
key Escape
finish_app "Esc on a classic control"

# ---- 3. One undo history, in order, with the keys
fresh_store
open_on_tab contrast '#777777'
click_at $MAKE_IT_PASS_X $MAKE_IT_PASS_Y
expect_colour '#767676' "Make it pass"
click_at $TAB_SPACES $TAB_Y
sleep 0.3
click_at $HEX_ROW_X $HEX_ROW_Y
key ctrl+a
xdotool type --delay 20 'rebeccapurple'
key Return
expect_colour '#663399' "typed rebeccapurple"
click_at $HEX_ROW_X $HEX_ROW_Y
for step in 'ctrl+z #767676' 'ctrl+z #777777' 'ctrl+shift+z #767676' 'ctrl+y #663399' 'ctrl+z #767676'; do
  key ${step% *}
  expect_colour "${step#* }" "${step% *}"
  click_at $HEX_ROW_X $HEX_ROW_Y
done

# ---- 4. The palette list by keyboard
key ctrl+y   # #663399 again
expect_colour '#663399' "redo before the palette"
click_at $TAB_PALETTE $TAB_Y
click_at 42 46   # the focus on a classic control: Ctrl+V is the window's paste
for colour in '#ff0000' '#00ff00' '#0000ff'; do
  offer_clipboard "$colour"
  key ctrl+v
  key ctrl+d
done
wait_until first_palette_is '#FF0000 #00FF00 #0000FF ' || fail "three colours added: '$(first_palette)'"
click_at $PALETTE_X $PALETTE_Y   # the first colour, current
key Right ctrl+Left
wait_until first_palette_is '#00FF00 #FF0000 #0000FF ' || fail "Right, Ctrl+Left: '$(first_palette)'"
key End Delete
wait_until first_palette_is '#00FF00 #FF0000 ' || fail "End, Delete: '$(first_palette)'"
key ctrl+z
wait_until first_palette_is '#00FF00 #FF0000 #0000FF ' || fail "Ctrl+Z after Delete: '$(first_palette)'"
key Home Delete
wait_until first_palette_is '#FF0000 #0000FF ' || fail "Home, Delete: '$(first_palette)'"
# "Clear history…" asks first, and Enter answers No.
history_count() { "$tonegrid" palette show "$data/history.json" | grep -c '^  #'; }
before=$(history_count)
[ "$before" -gt 0 ] || fail "no history to clear"
click_at 797 321
wait_until -t 10 xdotool search --onlyvisible --name '^Huebench$' >/dev/null || fail "Clear history asked nothing"
key Return
wait_until -t 10 sh -c '! xdotool search --onlyvisible --name "^Huebench\$" >/dev/null' || fail "the question stayed open"
sleep 0.5
[ "$(history_count)" = "$before" ] || fail "Enter on the question cleared the history"
click_at 42 46
key Escape
finish_app "Esc"
echo "PASS: everyday"
