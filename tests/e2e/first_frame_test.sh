#!/usr/bin/env bash
# The window as it first shows is the same picture, pixel for pixel, as the
# reference images under tests/e2e/firstframe: with the "More" panel closed,
# and open from the settings file of an earlier run. The fonts are pinned (a
# fontconfig configuration of its own with only Liberation and DejaVu, fixed
# rendering settings) and so is the resolution (96 dpi), so that the picture
# depends on the program alone. Work on start-up must leave it unchanged.
# Usage: first_frame_test.sh PATH-TO-HUEBENCH
# With HUEBENCH_FIRST_FRAME_UPDATE=1 it writes the reference images instead.
set -euo pipefail
app=$1
references=$(cd "$(dirname "$0")" && pwd)/firstframe
source "$(dirname "$0")/../../tools/xsession.sh"

fonts=(/usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/dejavu)
for dir in "${fonts[@]}"; do [ -d "$dir" ] || fail "the test's fonts are missing: $dir"; done
export FONTCONFIG_FILE=$E2E_WORK/fonts.conf
cat >"$FONTCONFIG_FILE" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  $(printf '<dir>%s</dir>' "${fonts[@]}")
  <cachedir>$E2E_WORK/fontconfig</cachedir>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
EOF
export QT_FONT_DPI=96
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME

# One start: the pointer away from the window (no control under it is
# hovered), the window shown and focused, its picture against the reference.
first_frame() {  # NAME
  xdotool mousemove --sync 0 0
  open_huebench "$app"
  local shot=$E2E_WORK/$1.png reference=$references/$1.png
  screenshot "$WIN" "$shot"
  if [ "${HUEBENCH_FIRST_FRAME_UPDATE:-}" = 1 ]; then
    mkdir -p "$references"
    cp "$shot" "$reference"
    echo "wrote $reference"
  else
    [ -f "$reference" ] || fail "no reference image $reference"
    local differ
    differ=$(compare -metric AE "$reference" "$shot" null: 2>&1 || true)
    if [ "${differ%% *}" != 0 ]; then
      cp "$shot" "${TMPDIR:-/tmp}/first_frame_$1.png" || true
      fail "$1: the first frame differs from $reference ($differ pixels; the picture is ${TMPDIR:-/tmp}/first_frame_$1.png)"
    fi
    echo "$1: identical to the reference"
  fi
  xdotool key --clearmodifiers Escape
  finish_app "Esc"
}

first_frame closed
mkdir -p "$XDG_CONFIG_HOME/Huebench"
printf '[More]\nopen=true\ntab=spaces\n' >"$XDG_CONFIG_HOME/Huebench/huebench.conf"
first_frame panel_open
echo "PASS: first frame"
