#!/usr/bin/env bash
# Formats the project's C++ files with clang-format 14 and the .clang-format
# at the top of the tree: tools/format.sh rewrites them in place;
# tools/format.sh --check changes nothing, lists each file that is not
# formatted and fails if there is one. The files are the .cpp and .h files
# git knows of (tracked, or new and not ignored), less generated ones.
set -euo pipefail
cd "$(dirname "$0")/.."

# Generated files, written by their generators and never by hand.
excluded=(
  colour/generated/colournamelist.cpp  # tools/generate_colour_names.mjs
)

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: tools/format.sh [--check]" >&2; exit 2 ;;
esac

# Another major version formats some constructs differently, so the check
# would fail on files that are fine.
formatter=${CLANG_FORMAT:-}
if [ -z "$formatter" ]; then
  formatter=clang-format-14
  command -v "$formatter" >/dev/null || formatter=clang-format
fi
if ! command -v "$formatter" >/dev/null; then
  echo "format: $formatter not found (tools/setup.sh installs clang-format)" >&2
  exit 2
fi
version=$("$formatter" --version)
if [[ ! $version =~ version\ 14\. ]]; then
  echo "format: needs clang-format 14, $formatter is: $version" >&2
  exit 2
fi

# A broken .clang-format would otherwise show as every file unformatted.
"$formatter" --style=file --dump-config >/dev/null

files=()
while IFS= read -r f; do
  for x in "${excluded[@]}"; do [ "$f" = "$x" ] && continue 2; done
  [ -f "$f" ] && files+=("$f")
done < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | sort -u)

if ((check == 0)); then
  printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" "$formatter" -i --style=file
  exit 0
fi

unformatted=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" sh -c '"$0" --dry-run -Werror --style=file "$1" >/dev/null 2>&1 || echo "$1"' \
    "$formatter" | sort)
if [ -n "$unformatted" ]; then
  echo "format: these files need tools/format.sh:" >&2
  while IFS= read -r f; do echo "  $f" >&2; done <<<"$unformatted"
  exit 1
fi
echo "format: ${#files[@]} files formatted"
