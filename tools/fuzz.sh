#!/usr/bin/env bash
# Fuzzes the colour-text parser with clang's libFuzzer under AddressSanitizer
# and UndefinedBehaviorSanitizer for a bounded time: tools/fuzz.sh [seconds]
# (default 60). The seed corpus and the kept regression inputs are copied to a
# scratch folder, so the committed corpus does not grow. An input that makes
# the target crash, fail a check, leak or hang is copied into
# tests/fuzz/regressions/colourtext/ (commit it: the ordinary tests replay
# that folder) and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
out=build/fuzz
regressions=tests/fuzz/regressions/colourtext
mkdir -p "$out" "$regressions"

compiler=(clang++)
if command -v ccache >/dev/null; then
  compiler=(ccache clang++)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1
fi
"${compiler[@]}" -std=c++20 -g -O1 -I. \
  -fsanitize=fuzzer,address,undefined,float-divide-by-zero -fno-sanitize-recover=all \
  -ffp-contract=off \
  colour/colourtext.cpp colour/colourformat.cpp colour/textforms.cpp colour/namedcolours.cpp \
  colour/spaces.cpp colour/gamut.cpp colour/difference.cpp \
  tests/fuzz/colourtext_fuzz.cpp -o "$out/colourtext_fuzz"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/corpus" "$scratch/artifacts"
cp tests/fuzz/corpus/colourtext/* "$scratch/corpus/"
find "$regressions" -maxdepth 1 -type f ! -name '.*' -exec cp {} "$scratch/corpus/" \;

status=0
"$out/colourtext_fuzz" "$scratch/corpus" \
  -dict=tests/fuzz/colourtext.dict \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$scratch/artifacts/" -print_final_stats=1 || status=$?

found=("$scratch"/artifacts/*)
if [ -e "${found[0]}" ]; then
  cp "${found[@]}" "$regressions/"
  echo "fuzz: the colour-text parser failed; input kept in $regressions:" >&2
  for f in "${found[@]}"; do echo "  $regressions/$(basename "$f")" >&2; done
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "fuzz: the fuzzer stopped with status $status" >&2
  exit "$status"
fi
echo "fuzz: no fault found in ${seconds} s"
