#!/usr/bin/env bash
# Whole-process throughput of `tonegrid --to oklch` against culori (the
# JavaScript colour library, run with node) doing the same job: read a line,
# parse it, convert it to OKLCh, write its CSS text. One colour a line through
# a pipe, a million random hex colours by default.
# Usage: bench/oklch_throughput.sh BUILD-DIR [COLOURS] [RUNS]
# Needs node and npm; culori is installed into BUILD-DIR/bench/culori the
# first time (from the npm registry). Prints colours per second of wall time
# and per second of processor time (best of RUNS each; node's start included),
# and the ratios.
source "$(dirname "$0")/culori.sh" culori_oklch.mjs "$@"

hex=$data/colours_$count.hex
if [ ! -s "$hex" ]; then
  echo "making $count random colours in $data"
  awk -v n="$count" 'BEGIN {
    srand(20261216)
    for (i = 0; i < n; i++) printf "#%02x%02x%02x\n", int(rand() * 256), int(rand() * 256), int(rand() * 256)
  }' >"$hex"
fi

# Both programs really convert every line.
[ "$("$tonegrid" --to oklch <"$hex" | wc -l)" = "$count" ] || { echo "tonegrid: wrong line count" >&2; exit 1; }
[ "$(node "$culori/culori_oklch.mjs" <"$hex" | wc -l)" = "$count" ] || { echo "culori: wrong line count" >&2; exit 1; }

read -r wall_tonegrid cpu_tonegrid < <(best "$runs" "$hex" "$tonegrid" --to oklch)
read -r wall_culori cpu_culori < <(best "$runs" "$hex" node "$culori/culori_oklch.mjs")
report "tonegrid --to oklch" colours "$wall_tonegrid" "$cpu_tonegrid" "$wall_culori" "$cpu_culori"
