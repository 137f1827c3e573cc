#!/usr/bin/env bash
# Whole-process throughput of `tonegrid mix` against culori (the JavaScript
# colour library, run with node) doing the same job: read a line of two
# colours, parse both, mix them half and half in OKLab, write the mix as a hex
# code. A million random pairs of hex colours through a pipe by default.
# Usage: bench/mix_throughput.sh BUILD-DIR [PAIRS] [RUNS]
# Needs node and npm; culori is installed into BUILD-DIR/bench/culori the
# first time (from the npm registry). Prints pairs per second of wall time
# and per second of processor time (best of RUNS each; node's start
# included), and the ratios.
source "$(dirname "$0")/culori.sh" culori_mix.mjs "$@"

pairs=$data/pairs_$count.txt
if [ ! -s "$pairs" ]; then
  echo "making $count random pairs in $data"
  awk -v n="$count" 'BEGIN {
    srand(20261217)
    for (i = 0; i < n; i++)
      printf "#%02x%02x%02x #%02x%02x%02x\n", int(rand() * 256), int(rand() * 256), int(rand() * 256),
             int(rand() * 256), int(rand() * 256), int(rand() * 256)
  }' >"$pairs"
fi

# Both programs really mix every line, and agree but for rounding and
# culori's clipping where tonegrid gamut-maps (a mix of two sRGB colours in
# OKLab stays close to sRGB).
[ "$("$tonegrid" mix <"$pairs" | wc -l)" = "$count" ] || { echo "tonegrid: wrong line count" >&2; exit 1; }
[ "$(node "$culori/culori_mix.mjs" <"$pairs" | wc -l)" = "$count" ] || { echo "culori: wrong line count" >&2; exit 1; }
head -n 1000 "$pairs" >"$data/pairs_1000.txt"
differ=$(paste -d ' ' <("$tonegrid" mix <"$data/pairs_1000.txt") <(node "$culori/culori_mix.mjs" <"$data/pairs_1000.txt") |
  awk 'function byte(s) { return (index("0123456789abcdef", substr(s, 1, 1)) - 1) * 16 + index("0123456789abcdef", substr(s, 2, 1)) - 1 }
       { a = tolower($1); b = tolower($2); d = 0
         for (i = 0; i < 3; i++) {
           x = byte(substr(a, 2 + 2 * i, 2)) - byte(substr(b, 2 + 2 * i, 2))
           if (x < 0) x = -x
           if (x > d) d = x
         }
         if (d > 1) n++ } END { print n + 0 }')
echo "of the first 1000 mixes, $differ differ from culori's by more than one step"

read -r wall_tonegrid cpu_tonegrid < <(best "$runs" "$pairs" "$tonegrid" mix)
read -r wall_culori cpu_culori < <(best "$runs" "$pairs" node "$culori/culori_mix.mjs")
report "tonegrid mix" pairs "$wall_tonegrid" "$cpu_tonegrid" "$wall_culori" "$cpu_culori"
