# Sourced by the throughput scripts. best RUNS INPUT CMD...: of RUNS runs of
# CMD with its standard input from the file INPUT, the shortest wall time and
# the shortest processor time (user + system, all threads), in seconds.
best() {
  local runs=$1 input=$2 best_wall="" best_cpu="" t wall cpu
  shift 2
  for _ in $(seq "$runs"); do
    t=$( { TIMEFORMAT='%R %U %S'; time "$@" <"$input" >/dev/null 2>&1; } 2>&1 )
    wall=$(awk '{ print $1 }' <<<"$t")
    cpu=$(awk '{ printf "%.3f", $2 + $3 }' <<<"$t")
    if [ -z "$best_wall" ] || awk -v t="$wall" -v b="$best_wall" 'BEGIN { exit !(t < b) }'; then best_wall=$wall; fi
    if [ -z "$best_cpu" ] || awk -v t="$cpu" -v b="$best_cpu" 'BEGIN { exit !(t < b) }'; then best_cpu=$cpu; fi
  done
  echo "$best_wall $best_cpu"
}
