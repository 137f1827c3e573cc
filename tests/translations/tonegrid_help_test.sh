#!/usr/bin/env bash
# tonegrid --help under LANGUAGE=fr begins with the French catalogue's first
# line of the help; fails while the catalogue has the help unfinished.
# Usage: tonegrid_help_test.sh PATH-TO-TONEGRID PATH-TO-huebench_fr.ts
set -euo pipefail
tonegrid=$1
catalogue=$2
expected=$(python3 "$(dirname "$0")/catalogue_text.py" --first-line "$catalogue" tonegrid \
  "Usage: tonegrid [options] [COLOUR...]")
first=$(LANGUAGE=fr LANG=C.UTF-8 "$tonegrid" --help | head -n 1)
if [ "$first" != "$expected" ]; then
  echo "FAIL: tonegrid --help under LANGUAGE=fr begins '$first', expected '$expected'" >&2
  exit 1
fi
# English is what the session without a language gets.
first=$(LANGUAGE= LANG=C "$tonegrid" --help | head -n 1)
[ "$first" = "Usage: tonegrid [options] [COLOUR...]" ] || { echo "FAIL: LANG=C gives '$first'" >&2; exit 1; }
echo "PASS: $expected"
