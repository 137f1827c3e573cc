#!/usr/bin/env bash
# Fuzzes with clang's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, each target for a bounded time:
# tools/fuzz.sh [seconds] [palette-seconds] (defaults 60 and 30). The
# targets: the colour-text parser (colourtext) and tonegrid's standard input,
# read by the colour run and the commands (tonegrid_input), for `seconds`
# each; the palette file readers (palette_gpl, palette_ase, palette_css,
# palette_json, palette_text), for `palette-seconds` each. Each target's seed corpus and kept
# regression inputs are copied to a scratch folder, so the committed corpus
# does not grow. An input that makes a target crash, fail a check, leak or
# hang is copied into tests/fuzz/regressions/TARGET/ (commit it: the ordinary
# tests replay that folder) and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
palette_seconds=${2:-30}
out=build/fuzz
mkdir -p "$out"

compiler=(clang++)
if command -v ccache >/dev/null; then
  compiler=(ccache clang++)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1
fi
# The warnings of Huebench::warnings, as errors, and the colour library's
# arithmetic model (see cmake/compileflags.cmake).
build() {  # TARGET SOURCES...
  local target=$1
  shift
  "${compiler[@]}" -std=c++20 -g -O1 -I. -DHUEBENCH_VERSION='"fuzz"' \
    -fsanitize=fuzzer,address,undefined,float-divide-by-zero -fno-sanitize-recover=all \
    -Wall -Wextra -Werror -ffp-contract=off "$@" "tests/fuzz/${target}_fuzz.cpp" -o "$out/${target}_fuzz"
}
colourtext=(colour/colourtext.cpp colour/colourmix.cpp colour/relativecolour.cpp colour/cssmath.cpp
            colour/colourformat.cpp colour/textforms.cpp colour/namedcolours.cpp
            colour/spaces.cpp colour/gamut.cpp colour/difference.cpp)
build colourtext "${colourtext[@]}"
# The small rules every part shares (no Qt).
# The small shared rules; the session's language and the program's folder
# serve the programs' start alone (and take the build's settings).
mapfile -t base < <(ls base/*.cpp | grep -v -e '^base/sessionlanguage\.cpp$' -e '^base/programfolder\.cpp$')
mapfile -t library < <(ls colour/*.cpp colour/generated/*.cpp)
# The palette file formats; the store beside them (store*.cpp) needs Qt and
# reads no outside bytes of its own (its files go through these readers).
mapfile -t palette < <(ls palette/*.cpp | grep -v '^palette/store')
# The command-line library; the program's own files (main and the loader of
# its catalogue module) stay out.
mapfile -t cli < <(ls cli/*.cpp | grep -v -e '^cli/main\.cpp$' -e '^cli/catalogueloader\.cpp$')
build tonegrid_input "${library[@]}" "${palette[@]}" "${cli[@]}" "${base[@]}"
palette_targets=(palette_gpl palette_ase palette_css palette_json palette_text)
for target in "${palette_targets[@]}"; do
  build "$target" "${palette[@]}" "${colourtext[@]}" "${base[@]}"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run() {  # SECONDS TARGET [libFuzzer options...]
  local seconds=$1 target=$2 regressions=tests/fuzz/regressions/$2 status=0 work=$scratch/$2
  shift 2
  mkdir -p "$regressions" "$work/corpus" "$work/artifacts"
  cp tests/fuzz/corpus/"$target"/* "$work/corpus/"
  find "$regressions" -maxdepth 1 -type f ! -name '.*' -exec cp {} "$work/corpus/" \;
  "$out/${target}_fuzz" "$work/corpus" "$@" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 || status=$?
  local found=("$work"/artifacts/*)
  if [ -e "${found[0]}" ]; then
    cp "${found[@]}" "$regressions/"
    echo "fuzz: $target failed; input kept in $regressions:" >&2
    for f in "${found[@]}"; do echo "  $regressions/$(basename "$f")" >&2; done
    exit 1
  fi
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $target: the fuzzer stopped with status $status" >&2
    exit "$status"
  fi
  echo "fuzz: $target: no fault found in ${seconds} s"
}
run "$seconds" colourtext -dict=tests/fuzz/colourtext.dict
run "$seconds" tonegrid_input -dict=tests/fuzz/colourtext.dict
run "$palette_seconds" palette_gpl
run "$palette_seconds" palette_ase
run "$palette_seconds" palette_css -dict=tests/fuzz/colourtext.dict
run "$palette_seconds" palette_json -dict=tests/fuzz/palette_json.dict
run "$palette_seconds" palette_text -dict=tests/fuzz/colourtext.dict
