# Sourced by the throughput scripts that race tonegrid against culori (the
# JavaScript colour library, run with node), as
#   source culori.sh JOB.mjs BUILD-DIR [COUNT] [RUNS]
# Sets build, count (a million by default), runs (3), tonegrid, data and
# culori; checks for tonegrid, node and npm, installs culori into
# BUILD-DIR/bench/culori the first time (from the npm registry) and copies
# the job script there. Then:
#   report WHAT UNIT WALL-T CPU-T WALL-C CPU-C  prints the rates and ratios.
set -euo pipefail
job=$1
build=${2:?usage: $(basename "$0") BUILD-DIR [COUNT] [RUNS]}
count=${3:-1000000}
runs=${4:-3}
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
cp "$(dirname "${BASH_SOURCE[0]}")/$job" "$culori/"

source "$(dirname "${BASH_SOURCE[0]}")/timing.sh"

report() {
  awk -v what="$1" -v unit="$2" -v n="$count" -v a="$3" -v ca="$4" -v b="$5" -v cb="$6" -v runs="$runs" \
      -v cpus="$(nproc)" 'BEGIN {
    printf "%s: %d, best of %d runs, %d processors\n", unit, n, runs, cpus
    printf "%-20s %9.0f %s/s wall, %9.0f %s per processor-second\n", what ":", n / a, unit, n / ca, unit
    printf "%-20s %9.0f %s/s wall, %9.0f %s per processor-second\n", "culori (node):", n / b, unit, n / cb, unit
    printf "ratio: %.1f times by wall time, %.1f times by processor time\n", b / a, cb / ca
  }'
}
