#!/usr/bin/env bash
# Renders huebench.svg into the PNG sizes of the hicolor icon theme, which are
# checked in beside it: the window's own icon is compiled from them, so a build
# needs no SVG renderer. Run it after changing the SVG (needs librsvg2-bin).
# With --check it renders into a scratch folder and fails if a PNG is stale.
set -euo pipefail
cd "$(dirname "$0")"
sizes=(16 22 24 32 48 64 128 256)
out=.
if [ "${1:-}" = --check ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
for n in "${sizes[@]}"; do
  rsvg-convert --width "$n" --height "$n" --format png huebench.svg --output "$out/huebench-$n.png"
  if [ "$out" != . ] && ! cmp -s "$out/huebench-$n.png" "huebench-$n.png"; then
    echo "huebench-$n.png differs from huebench.svg rendered at $n x $n: run $0" >&2
    exit 1
  fi
done
