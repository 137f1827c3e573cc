#!/usr/bin/env bash
# Start-up comparison: Huebench's window from process start to its first
# painted frame against an empty Qt window of the same client size, run
# alternately on one virtual X server, N times each (default 20).
# Prints the median and minimum of each and the ratio of the medians, for the
# time and for the peak resident memory (GNU time's maximum resident set size).
# Usage: bench/startup.sh BUILD-DIR [N]
set -euo pipefail
build=${1:?build directory}
runs=${2:-20}
hue=$build/bench/startup_huebench
empty=$build/bench/startup_empty
[ -x "$hue" ] && [ -x "$empty" ] || { echo "build the targets startup_huebench and startup_empty first" >&2; exit 1; }

work=$(mktemp -d)
xpid=
trap '[ -n "$xpid" ] && kill $xpid 2>/dev/null; rm -rf "$work"' EXIT
if [ -z "${DISPLAY:-}" ]; then
  exec 9>"$work/display"
  Xvfb -displayfd 9 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display")"
fi

[ -x /usr/bin/time ] || { echo "needs GNU time (/usr/bin/time) for the peak memory" >&2; exit 1; }
# One run: microseconds to standard output, peak kilobytes appended to $2.
# GNU time's own start-up is in both programs' times alike.
run() { local t0 t1; t0=$(date +%s%N); /usr/bin/time -f %M -a -o "$2" "$1" >/dev/null 2>&1; t1=$(date +%s%N); echo $(( (t1 - t0) / 1000 )); }
"$hue" >/dev/null 2>&1; "$empty" >/dev/null 2>&1   # warm the file cache
for _ in $(seq "$runs"); do
  run "$hue" "$work/hue-kb" >>"$work/hue"
  run "$empty" "$work/empty-kb" >>"$work/empty"
done

stats() { sort -n "$1" | awk '{v[NR]=$1} END {m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; printf "%.1f %.1f", m / 1000, v[1] / 1000}'; }
read -r hm hmin <<<"$(stats "$work/hue")"
read -r em emin <<<"$(stats "$work/empty")"
echo "runs each:              $runs"
echo "Huebench window:        median ${hm} ms, min ${hmin} ms"
echo "empty Qt window:        median ${em} ms, min ${emin} ms"
awk -v a="$hm" -v b="$em" 'BEGIN { printf "ratio (median):         %.3f\n", a / b }'
# Peak memory in MB (1000 kB): the same statistics over the kilobyte figures.
read -r hk hkmin <<<"$(stats "$work/hue-kb")"
read -r ek ekmin <<<"$(stats "$work/empty-kb")"
echo "Huebench peak memory:   median ${hk} MB, min ${hkmin} MB"
echo "empty peak memory:      median ${ek} MB, min ${ekmin} MB"
awk -v a="$hk" -v b="$ek" 'BEGIN { printf "memory ratio (median):  %.3f\n", a / b }'
