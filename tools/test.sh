#!/usr/bin/env bash
# Builds Huebench and runs every test twice: an optimised build, then the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
# First the layout of the sources is checked against .clang-format; both
# builds treat compiler warnings as errors. Any failure, warning, unformatted
# file or sanitizer report fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

echo "== format check (tools/format.sh formats what it lists)"
tools/format.sh --check

# The tests read the program's English texts: messages in the source
# language whatever the session's (the language tests set their own).
unset LANGUAGE LC_ALL
export LC_MESSAGES=C.UTF-8

jobs=$(nproc)
source tools/buildcache.sh
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

echo "== optimised build (warnings are errors)"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUEBENCH_BENCH=ON \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${CACHE_ARGS[@]}"
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== sanitizer build (address, undefined, float-cast-overflow, float-divide-by-zero)"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DHUEBENCH_SANITIZE=ON -DHUEBENCH_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${CACHE_ARGS[@]}"
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

echo "== fuzzing the colour-text parser, tonegrid's standard input and the palette file readers"
tools/fuzz.sh 60

echo "== all tests passed"
