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
set -euo pipefail
build=${1:?usage: oklch_throughput.sh BUILD-DIR [COLOURS] [RUNS]}
count=${2:-1000000}
runs=${3:-3}
tonegrid=$build/tonegrid
[ -x "$tonegrid" ] || { echo "no $tonegrid: build the tonegrid_program target first" >&2; exit 1; }
command -v node >/dev/null && command -v npm >/dev/null || { echo "needs node and npm" >&2; exit 1; }

data=$build/bench
culori=$data/culori
mkdir -p "$culori"
if [ ! -d "$culori/node_modules/culori" ]; then
  echo "installing culori into $culori"
  (cd "$culori" && npm init -y >/dev/null && npm install culori@4 --no-audit --no-fund >/dev/null)
fi
cp "$(dirname "$0")/culori_oklch.mjs" "$culori/"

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

source "$(dirname "$0")/timing.sh"

read -r wall_tonegrid cpu_tonegrid < <(best "$runs" "$hex" "$tonegrid" --to oklch)
read -r wall_culori cpu_culori < <(best "$runs" "$hex" node "$culori/culori_oklch.mjs")

awk -v n="$count" -v a="$wall_tonegrid" -v b="$wall_culori" -v ca="$cpu_tonegrid" -v cb="$cpu_culori" \
    -v runs="$runs" -v cpus="$(nproc)" 'BEGIN {
  printf "colours: %d, best of %d runs, %d processors\n", n, runs, cpus
  printf "tonegrid --to oklch: %9.0f colours/s wall, %9.0f colours per processor-second\n", n / a, n / ca
  printf "culori (node):       %9.0f colours/s wall, %9.0f colours per processor-second\n", n / b, n / cb
  printf "ratio: %.1f times by wall time, %.1f times by processor time\n", b / a, cb / ca
}'
