#!/usr/bin/env bash
# Whole-process throughput of `tonegrid --json` (every model of the window for
# each colour) against Little CMS's `transicc` converting the same colours
# from sRGB to XYZ alone, one colour a line through a pipe.
# Usage: bench/cli_throughput.sh BUILD-DIR [COLOURS] [RUNS]
# The random colours are made once and kept in BUILD-DIR/bench/. Prints
# colours per second for each program (best of RUNS) and the ratio.
set -euo pipefail
build=${1:?usage: cli_throughput.sh BUILD-DIR [COLOURS] [RUNS]}
count=${2:-1000000}
runs=${3:-3}
tonegrid=$build/tonegrid
[ -x "$tonegrid" ] || { echo "no $tonegrid: build the tonegrid_program target first" >&2; exit 1; }
command -v transicc >/dev/null || { echo "no transicc: run tools/setup.sh (liblcms2-utils)" >&2; exit 1; }

data=$build/bench
mkdir -p "$data"
hex=$data/colours_$count.hex
rgb=$data/colours_$count.rgb
if [ ! -s "$hex" ] || [ ! -s "$rgb" ]; then
  echo "making $count random colours in $data"
  # One fixed seed: the same colours on every run, as "#rrggbb" and "r g b".
  awk -v n="$count" -v hex="$hex" -v rgb="$rgb" 'BEGIN {
    srand(20261216)
    for (i = 0; i < n; i++) {
      r = int(rand() * 256); g = int(rand() * 256); b = int(rand() * 256)
      printf "#%02x%02x%02x\n", r, g, b > hex
      printf "%d %d %d\n", r, g, b > rgb
    }
  }'
fi

# Both programs really convert every line.
[ "$("$tonegrid" --json <"$hex" | wc -l)" = "$count" ] || { echo "tonegrid: wrong line count" >&2; exit 1; }
[ "$(transicc -n -i '*sRGB' -o '*XYZ' <"$rgb" 2>/dev/null | wc -l)" = "$count" ] ||
  { echo "transicc: wrong line count" >&2; exit 1; }

# best_seconds CMD...: the shortest wall time of RUNS runs, input from $input.
best_seconds() {
  local best="" start end t
  for _ in $(seq "$runs"); do
    start=$(date +%s.%N)
    "$@" <"$input" >/dev/null 2>&1
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
  done
  echo "$best"
}

input=$hex; t_tonegrid=$(best_seconds "$tonegrid" --json)
input=$rgb; t_transicc=$(best_seconds transicc -n -i '*sRGB' -o '*XYZ')

awk -v n="$count" -v a="$t_tonegrid" -v b="$t_transicc" 'BEGIN {
  printf "colours: %d, best of '"$runs"' runs\n", n
  printf "tonegrid --json (all models):        %8.3f s  %12.0f colours/s\n", a, n / a
  printf "transicc -n sRGB -> XYZ (one model): %8.3f s  %12.0f colours/s\n", b, n / b
  printf "tonegrid / transicc: %.1fx\n", b / a
}'
