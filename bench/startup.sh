#!/usr/bin/env bash
# Start-up comparison: Huebench's window from process start to its first
# painted frame against two plain Qt windows of the same client size, one
# with a label of text (the baseline: a plain window that draws text) and one
# empty, run in turn on one virtual X server, N times each (default 20).
# Prints the median and minimum of each, the ratios of the medians to the
# baseline and to the empty window, for the time and for the peak resident
# memory (GNU time's maximum resident set size), and the load average.
# Goal: Huebench at most 1.10 times the label window, in time and in memory.
# Today (README, "Benchmarks"): 1.415 times by the main thread's instructions
# (callgrind: 100.4 M against 71.0 M) and 1.14 times by peak memory (32.8 MB
# against 28.7 MB); the goal is not met.
# Usage: bench/startup.sh BUILD-DIR [N]
set -euo pipefail
build=${1:?build directory}
runs=${2:-20}
probes=(huebench label empty)
for p in "${probes[@]}"; do
  [ -x "$build/bench/startup_$p" ] || { echo "build the targets startup_huebench, startup_label and startup_empty first" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
if [ -z "${DISPLAY:-}" ]; then
  exec 9>"$work/display"
  Xvfb -displayfd 9 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display")"
fi
# A session bus, as a desktop session has one: without any, every program's
# D-Bus library forks to launch one (tens of milliseconds in each of them).
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
  dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$work/bus" ] && break; sleep 0.1; done
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

[ -x /usr/bin/time ] || { echo "needs GNU time (/usr/bin/time) for the peak memory" >&2; exit 1; }
# One run: microseconds appended to $2, peak kilobytes appended to $3.
# GNU time's own start-up is in every program's time alike.
run() {
  local t0 t1
  t0=$(date +%s%N)
  /usr/bin/time -f %M -a -o "$3" "$1" >/dev/null 2>&1
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000)) >>"$2"
}
for p in "${probes[@]}"; do "$build/bench/startup_$p" >/dev/null 2>&1; done   # warm the file cache
load_before=$(cut -d' ' -f1 /proc/loadavg)
for _ in $(seq "$runs"); do
  for p in "${probes[@]}"; do run "$build/bench/startup_$p" "$work/$p" "$work/$p-kb"; done
done
load_after=$(cut -d' ' -f1 /proc/loadavg)

# Median and minimum of a file of numbers, divided by 1000 (ms, MB).
stats() { sort -n "$1" | awk '{v[NR]=$1} END {m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; printf "%.1f %.1f", m / 1000, v[1] / 1000}'; }
declare -A median
echo "runs each:              $runs (load average $load_before before, $load_after after)"
report() {  # WHAT UNIT SUFFIX
  local p m min
  for p in "${probes[@]}"; do
    read -r m min <<<"$(stats "$work/$p$3")"
    median[$p]=$m
    printf '%-8s %-15s median %s %s, min %s %s\n' "$p" "$1:" "$m" "$2" "$min" "$2"
  done
  awk -v h="${median[huebench]}" -v l="${median[label]}" -v e="${median[empty]}" -v what="$1" \
    'BEGIN { printf "%s ratio (medians): %.3f to the label window (goal 1.10), %.3f to the empty one\n", what, h / l, h / e }'
}
report time ms ""
# Peak memory in MB (1000 kB).
report memory MB -kb
