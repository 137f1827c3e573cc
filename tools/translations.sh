#!/usr/bin/env bash
# The catalogues in translations/: tools/translations.sh update reads every
# text marked for translation in the sources of huebench and tonegrid and
# brings translations/huebench_<language>.ts up to date for each language
# of HUEBENCH_LANGUAGES in CMakeLists.txt (a new language's file is made
# there), keeping what is translated; new or changed texts come in
# unfinished, texts no longer in the sources go. The build makes the .qm
# files from them.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != update ]; then
  echo "usage: tools/translations.sh update" >&2
  exit 2
fi

lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
if [ ! -x "$lupdate" ]; then
  echo "translations: $lupdate not found (tools/setup.sh installs qt6-l10n-tools)" >&2
  exit 1
fi

# lupdate reads a \u escape greedily ("\u0394EOK" as U+394E, "OK"), so
# texts for translation write such characters as they are, in UTF-8.
# A text for translation may go on over several lines: any such escape counts.
if grep -rnE '\\u[0-9A-Fa-f]{4}[0-9A-Fa-f]' --include='*.cpp' --include='*.h' base cli i18n ui caption forms pick; then
  echo "translations: write these characters in UTF-8, not as \\u escapes (lupdate misreads them)" >&2
  exit 1
fi

languages=$(sed -n 's/^set(HUEBENCH_LANGUAGES \(.*\))$/\1/p' CMakeLists.txt)
catalogues=()
for language in $languages; do catalogues+=("translations/huebench_$language.ts"); done

# No line numbers: a catalogue then changes only where its texts do. tonegrid
# marks its texts with cli::Translate(context, text), read as translate().
"$lupdate" -silent -no-obsolete -locations none -source-language en -I . \
  -tr-function-alias translate+=Translate \
  base cli i18n ui caption forms pick -ts "${catalogues[@]}"
for catalogue in "${catalogues[@]}"; do
  echo "translations: $catalogue: $(grep -c '<source>' "$catalogue") texts," \
    "$(grep -c 'type="unfinished"' "$catalogue") unfinished"
done
