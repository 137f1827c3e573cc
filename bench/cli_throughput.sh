#!/usr/bin/env bash
# Whole-process throughput of `tonegrid --json` (every model of the window for
# each colour) against Little CMS's `transicc` converting the same colours
# from sRGB to XYZ alone, one colour a line through a pipe.
# Usage: bench/cli_throughput.sh BUILD-DIR [COLOURS] [RUNS]
# The random colours are made once and kept in BUILD-DIR/bench/. Prints, for
# each program, colours per second of wall time and per second of processor
# time (best of RUNS each), and the ratios. tonegrid converts standard input
# on as many threads as there are processors; on a busy machine the wall
# times say more about the load than about the programs.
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

source "$(dirname "$0")/timing.sh"

read -r wall_tonegrid cpu_tonegrid < <(best "$runs" "$hex" "$tonegrid" --json)
read -r wall_transicc cpu_transicc < <(best "$runs" "$rgb" transicc -n -i '*sRGB' -o '*XYZ')

awk -v n="$count" -v a="$wall_tonegrid" -v b="$wall_transicc" -v ca="$cpu_tonegrid" -v cb="$cpu_transicc" \
    -v runs="$runs" -v cpus="$(nproc)" 'BEGIN {
  printf "colours: %d, best of %d runs, %d processors\n", n, runs, cpus
  printf "%-38s %9s %14s %9s %16s\n", "", "wall s", "colours/s", "cpu s", "colours/cpu-s"
  printf "%-38s %9.3f %14.0f %9.3f %16.0f\n", "tonegrid --json (all models)", a, n / a, ca, n / ca
  printf "%-38s %9.3f %14.0f %9.3f %16.0f\n", "transicc -n sRGB -> XYZ (one model)", b, n / b, cb, n / cb
  printf "tonegrid / transicc: %.1fx by wall time, %.1fx by processor time\n", b / a, cb / ca
}'
