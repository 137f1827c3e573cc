#!/usr/bin/env bash
# The built programs as a user runs them: tonegrid's options, errors, exit
# statuses and batch input, and huebench's options and its refusal to start
# without a display (a message and status 1, not an abort).
# Usage: programs_test.sh PATH-TO-TONEGRID PATH-TO-HUEBENCH
set -uo pipefail
tonegrid=$1
huebench=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run NAME STDIN CMD...: runs CMD with STDIN as its input; sets rc, out, err.
run() {
  local name=$1 input=$2
  shift 2
  printf '%s' "$input" | "$@" >"$work/out" 2>"$work/err"
  rc=${PIPESTATUS[1]}
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  echo "-- $name: status $rc"
}
expect_rc() { [ "$rc" = "$1" ] || fail "$2: status $rc, expected $1 (stderr: $err)"; }
expect_out() { [ "$out" = "$1" ] || fail "$2: stdout [$out], expected [$1]"; }
expect_err_line() {  # exactly one line on stderr, starting with the prefix
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$2: stderr is not one line: [$err]"
  [[ "$err" == "$1"* ]] || fail "$2: stderr [$err] does not start with [$1]"
}

# ---- tonegrid
run "tonegrid --help" "" "$tonegrid" --help
expect_rc 0 "--help"
[[ "$out" == "Usage: tonegrid [options] [COLOUR...]"* ]] || fail "--help: [$out]"

run "tonegrid --version" "" "$tonegrid" --version
expect_rc 0 "--version"
[ "$(head -n1 "$work/out")" = "tonegrid (Huebench 2.0)" ] || fail "--version: [$out]"
grep -q '^tonegrid, ver\. ' "$work/out" || fail "--version lacks the library version: [$out]"

for args in "--frobnicate" "--wavelength" "--wavelength 379" "--wavelength 781" "--kelvin 999" \
            "--kelvin 11001" "--kelvin hot" "--gamma 0"; do
  # shellcheck disable=SC2086
  run "tonegrid $args" "#000000" "$tonegrid" $args
  expect_rc 2 "$args"
  expect_err_line "tonegrid: " "$args"
  expect_out "" "$args"
done

run "tonegrid not-a-colour" "" "$tonegrid" '#12345' red
expect_rc 1 "a bad colour argument"
expect_err_line "tonegrid: not a colour: #12345: " "a bad colour argument"
grep -q '^HTML hex: *#FF0000$' "$work/out" || fail "the good argument after the bad one: [$out]"

# Batch from standard input: blank lines skipped, the bad line reported, the
# others printed in order.
run "tonegrid --json batch" $'#ff0000\n\n   \t\nnot-a-colour\r\n  rgb(0 255 0)  \n#0000ff' "$tonegrid" --json
expect_rc 1 "batch with a bad line"
expect_err_line "tonegrid: not a colour: not-a-colour: " "batch with a bad line"
[ "$(wc -l <"$work/out")" = 3 ] || fail "batch: expected 3 lines: [$out]"
hexes=$(grep -o '"hex":"#[0-9A-F]*"' "$work/out" | tr '\n' ' ')
[ "$hexes" = '"hex":"#FF0000" "hex":"#00FF00" "hex":"#0000FF" ' ] || fail "batch hex codes: [$hexes]"
grep -q '^{"input":"rgb(0 255 0)",' "$work/out" || fail "batch: input not trimmed: [$out]"

run "tonegrid batch all good" $'#000\nwhite\n' "$tonegrid"
expect_rc 0 "good batch"
[ -z "$err" ] || fail "good batch wrote to stderr: [$err]"

# The spectral pages' colours (580 nm is yellow, 380 nm (76, 0, 76)).
run "tonegrid --wavelength" "" "$tonegrid" --json --wavelength 580 --wavelength=380 --kelvin 6500
expect_rc 0 "spectral"
hexes=$(grep -o '"hex":"#[0-9A-F]*"' "$work/out" | head -n2 | tr '\n' ' ')
[ "$hexes" = '"hex":"#FFFF00" "hex":"#4C004C" ' ] || fail "spectral hex codes: [$hexes]"
[ "$(wc -l <"$work/out")" = 3 ] || fail "spectral: expected 3 lines: [$out]"

# Today's forms: --to, the input's own coordinates outside sRGB, delta-e.
run "tonegrid --to oklch" $'#3366cc\n\ncolor(display-p3 1 0 0)' "$tonegrid" --to oklch
expect_rc 0 "--to oklch"
expect_out $'oklch(0.532 0.168 262.293)\noklch(0.648574 0.299485 28.958133)' "--to oklch"
run "tonegrid --to=display-p3" "" "$tonegrid" --to=display-p3 red 'lab(50% 0 0)'
expect_out $'color(display-p3 0.9175 0.2003 0.1386)\ncolor(display-p3 0.466327 0.466327 0.466327)' "--to=display-p3"
run "tonegrid --json outside sRGB" "" "$tonegrid" --json 'color(display-p3 1 0 0)'
grep -q '"hex":"#FF0B0C".*"display_p3":\[1,[^,]*,0\],"in_srgb":false}$' "$work/out" ||
  fail "outside sRGB: mapped hex, own P3 coordinates, in_srgb false: [$out]"
for args in "--to" "--to cmyk" "--to hex --json"; do
  # shellcheck disable=SC2086
  run "tonegrid $args" "red" "$tonegrid" $args
  expect_rc 2 "$args"
  expect_err_line "tonegrid: " "$args"
done
# An empty argument and a bare three-digit hex are not colours.
for arg in "" "   " "123" "cafe"; do
  run "tonegrid '$arg'" "" "$tonegrid" "$arg"
  expect_rc 1 "argument [$arg]"
  expect_err_line "tonegrid: not a colour: " "argument [$arg]"
  expect_out "" "argument [$arg]"
done
# Sharma, Wu and Dalal's first pair (published 2.0425).
run "tonegrid delta-e" "" "$tonegrid" delta-e 'lab(50 2.6772 -79.7751)' 'lab(50 0 -82.7485)'
expect_rc 0 "delta-e"
[[ "$out" == 2.0424* ]] || fail "delta-e: [$out]"
run "tonegrid delta-e --method 76 --json" "" "$tonegrid" delta-e --method 76 --json 'lab(50 3 4)' 'lab(50 0 0)'
expect_out '{"a":"lab(50 3 4)","b":"lab(50 0 0)","method":"76","delta_e":5}' "delta-e --json"
for args in "delta-e red" "delta-e --method 94 red blue" "delta-e red blue green"; do
  # shellcheck disable=SC2086
  run "tonegrid $args" "" "$tonegrid" $args
  expect_rc 2 "$args"
  expect_err_line "tonegrid: " "$args"
  grep -q '(see tonegrid delta-e --help)$' "$work/err" || fail "$args: [$err]"
done
# Pairs from standard input, as contrast reads them: one a line, white space
# or a comma between; a line that is no pair or no colour is said and the rest go on.
run "tonegrid delta-e from standard input" $'lab(50 3 4) lab(50 0 0)\n\nlab(50 0 0),lab(50 0 8)\nred\nred lab(1 2\n' \
  "$tonegrid" delta-e --method 76
expect_rc 1 "delta-e from standard input"
expect_out $'5\n8' "delta-e from standard input"
[ "$(wc -l <"$work/err")" = 2 ] || fail "delta-e from standard input: stderr [$err]"
grep -q '^tonegrid: not a colour pair: red: expected two colours, found 1$' "$work/err" || fail "delta-e stdin: [$err]"
grep -q '^tonegrid: not a colour: lab(1 2: ' "$work/err" || fail "delta-e stdin: [$err]"
run "tonegrid delta-e not a colour" "" "$tonegrid" delta-e red 'lab(1 2'
expect_rc 1 "delta-e with a bad colour"
expect_err_line "tonegrid: not a colour: lab(1 2: " "delta-e with a bad colour"

# palette: a GIMP palette through standard input and a file, a damaged file,
# a usage error.
gimp=$'GIMP Palette\nName: Warm\nColumns: 0\n#\n255   0   0\tBright red\n  0 128 255\n'
run "tonegrid palette convert - file" "$gimp" "$tonegrid" palette convert --from gpl - "$work/warm.ase"
expect_rc 0 "palette convert to .ase"
run "tonegrid palette show" "" "$tonegrid" palette show "$work/warm.ase"
expect_rc 0 "palette show"
expect_out $'Palette: Warm (2 colours)\n  #FF0000  Bright red\n  #0080FF' "palette show"
run "tonegrid palette convert file -" "" "$tonegrid" palette convert --to gpl "$work/warm.ase" -
expect_out "${gimp%$'\n'}" "palette convert back to .gpl"
[ -z "$(find "$work" -name '.warm*')" ] || fail "palette convert left a temporary file"
run "tonegrid palette damaged" $'GIMP Palette\n1 2\n' "$tonegrid" palette show --from gpl -
expect_rc 1 "palette show of a damaged file"
expect_err_line "tonegrid: standard input: line 2: expected the blue value" "palette show of a damaged file"
run "tonegrid palette no format" "" "$tonegrid" palette show -
expect_rc 2 "palette show - without --from"
expect_err_line "tonegrid: '-' needs --from" "palette show - without --from"

# ---- tonegrid's commands
grep -q '^  tonegrid contrast ' <("$tonegrid" --help) || fail "--help does not list the commands"

run "tonegrid contrast" "" "$tonegrid" contrast '#777' white
expect_rc 0 "contrast"
grep -q '^Contrast ratio:  4\.47:1$' "$work/out" || fail "contrast of #777 on white: [$out]"
grep -q '^AA normal text:  fail' "$work/out" || fail "contrast: #777 on white passes AA: [$out]"

run "tonegrid contrast --json batch" $'black white\nred\n#fff #888\n' "$tonegrid" contrast --json
expect_rc 1 "contrast batch with a bad line"
expect_err_line "tonegrid: not a colour pair: red: " "contrast batch with a bad line"
[ "$(wc -l <"$work/out")" = 2 ] || fail "contrast batch: expected 2 lines: [$out]"
grep -q '"ratio":21,' "$work/out" || fail "contrast batch: black on white is not 21: [$out]"

for args in "contrast #000" "contrast --bogus #000 #fff" "simulate red" "simulate --deficiency blue red" \
            "simulate --deficiency protan --severity 2 red"; do
  # shellcheck disable=SC2086
  run "tonegrid $args" "" "$tonegrid" $args
  expect_rc 2 "$args"
  expect_err_line "tonegrid: " "$args"
  expect_out "" "$args"
done

run "tonegrid simulate" "" "$tonegrid" simulate --json --deficiency achroma red
expect_rc 0 "simulate"
grep -q '"hex":"#FF0000","deficiency":"achroma","severity":1,"simulated":"#7F7F7F"' "$work/out" ||
  fail "simulate achroma red: [$out]"

run "tonegrid name" $'#ff0000\n#12345\n' "$tonegrid" name --json
expect_rc 1 "name batch with a bad line"
expect_err_line "tonegrid: not a colour: #12345: " "name batch with a bad line"
grep -q '"css":{"name":"red","hex":"#FF0000","delta_e_ok":0,"exact":true}' "$work/out" || fail "name red: [$out]"

# ---- huebench without a display
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
run "huebench --help" "" "${nodisplay[@]}" "$huebench" --help
expect_rc 0 "huebench --help"
grep -q '^Usage: .*huebench' "$work/out" || fail "huebench --help: [$out]"
grep -q 'colour' "$work/out" || fail "huebench --help does not mention the colour argument: [$out]"
grep -q -- '--pick' "$work/out" || fail "huebench --help does not mention --pick: [$out]"

run "huebench --version" "" "${nodisplay[@]}" "$huebench" --version
expect_rc 0 "huebench --version"
expect_out "Huebench 2.0" "huebench --version"

run "huebench with no display" "" "${nodisplay[@]}" "$huebench"
expect_rc 1 "no display"
expect_err_line "huebench: no display" "no display"
grep -q 'xvfb-run' "$work/err" || fail "no display: no hint how to start it: [$err]"

# A display that names no server.
unused=99
while [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done
run "huebench on :$unused" "" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$unused" "$huebench" '#3366cc'
expect_rc 1 "unreachable display"
expect_err_line "huebench: cannot open the X display ':$unused'" "unreachable display"

# Qt's -display argument names the display to check.
run "huebench -display :$unused" "" "${nodisplay[@]}" "$huebench" -display ":$unused"
expect_rc 1 "unreachable -display"
expect_err_line "huebench: cannot open the X display ':$unused'" "unreachable -display"

# Mistakes are usage errors, found before the display is looked at.
for args in "not-a-colour" "--bogus" "#000 #fff" "--pick #000"; do
  # shellcheck disable=SC2086
  run "huebench $args" "" "${nodisplay[@]}" "$huebench" $args
  expect_rc 2 "huebench $args"
  expect_err_line "huebench: " "huebench $args"
done
[[ "$("${nodisplay[@]}" "$huebench" 'rgb(1,2' 2>&1)" == "huebench: not a colour: rgb(1,2: "* ]] ||
  fail "huebench: the bad colour's message"

run "huebench --pick with no display" "" "${nodisplay[@]}" "$huebench" --pick
expect_rc 1 "--pick with no display"
expect_err_line "huebench: no display" "--pick with no display"

# Where the screen cannot be read, --pick says so at once: no window, status 1.
# (A runtime folder of its own, so that Qt's only line is not a note about it.)
mkdir -m 700 "$work/runtime"
run "huebench --pick offscreen" "" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
  XDG_RUNTIME_DIR="$work/runtime" HUEBENCH_PICKER=x11 timeout 10 "$huebench" --pick
expect_rc 1 "--pick offscreen"
expect_out "" "--pick offscreen"
expect_err_line "huebench: cannot pick from the screen: " "--pick offscreen"

# An explicit platform is trusted: with offscreen the program starts and runs.
run "huebench offscreen" "" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 5 "$huebench" red
expect_rc 124 "offscreen platform (still running when stopped)"

ls "$work"/core* >/dev/null 2>&1 && fail "a core file was written"
if [ "$failures" -ne 0 ]; then echo "$failures failure(s)" >&2; exit 1; fi
echo "PASS"
