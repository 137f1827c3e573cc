#!/usr/bin/env bash
# Installs a built tree into a staging folder as a packager would and checks
# what lands there: the exact file list, the desktop entry and the AppStream
# metainfo (validators), the icon sizes (from the PNG headers), the man pages
# (compressed, rendered with warnings on), the copyright files and changelogs,
# a program of someone else's built against the installed tonegrid and
# colourtext (CMake package and pkg-config), and the Debian packages (contents,
# control fields and lintian).
# Usage: install_test.sh BUILD-DIR SOURCE-DIR LIBDIR APP-ID CONFIG (lower case, e.g. release)
set -euo pipefail
build=$1 src=$2 libdir=$3 id=$4 config=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
stage=$work/stage

echo "== install --strip into $stage"
cmake --install "$build" --prefix "$stage" --strip >"$work/install.log" \
  || { cat "$work/install.log" >&2; fail "cmake --install"; }

# Every installed file, and only those.
sizes=(16 22 24 32 48 64 128 256)
{
  printf '%s\n' bin/huebench bin/tonegrid \
    include/tonegrid/colour/tonegrid.h include/tonegrid/colour/oldnamespaces.h include/tonegrid/colour/colourtext.h \
    include/tonegrid/colour/spaces.h \
    "$libdir/libtonegrid.a" "$libdir/libcolourtext.a" "$libdir/libspaces.a" \
    "$libdir/cmake/tonegrid/tonegridConfig.cmake" \
    "$libdir/cmake/tonegrid/tonegridConfigVersion.cmake" \
    "$libdir/cmake/tonegrid/tonegridTargets.cmake" \
    "$libdir/cmake/tonegrid/tonegridTargets-$config.cmake" \
    "$libdir/pkgconfig/tonegrid.pc" "$libdir/pkgconfig/colourtext.pc" "$libdir/pkgconfig/spaces.pc" \
    "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" \
    share/doc/huebench/copyright share/doc/huebench/changelog.gz \
    share/doc/libtonegrid-dev/copyright share/doc/libtonegrid-dev/changelog.gz \
    share/icons/hicolor/scalable/apps/huebench.svg \
    share/man/man1/huebench.1.gz share/man/man1/tonegrid.1.gz
  for n in "${sizes[@]}"; do echo "share/icons/hicolor/${n}x${n}/apps/huebench.png"; done
  # The catalogues, one a language, and tonegrid's module that reads them.
  for ts in "$src"/translations/huebench_*.ts; do echo "share/huebench/translations/$(basename "${ts%.ts}").qm"; done
  echo "libexec/huebench/tonegrid-catalogue.so"
  printf '%s\n' include/tonegrid/colour/contrast.h include/tonegrid/colour/vision.h \
    include/tonegrid/colour/names.h include/tonegrid/colour/passingcontrast.h "$libdir/libperception.a" "$libdir/pkgconfig/perception.pc"
} | sort >"$work/expected"
(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "installed files differ from the expected list (-expected +installed)"
echo "$(wc -l <"$work/installed") files as expected"

# The installed programs find their catalogues from where they are.
german() { python3 "$src/tests/translations/catalogue_text.py" "$@"; }
expected=$(german --first-line "$src/translations/huebench_de.ts" tonegrid "Usage: tonegrid [options] [COLOUR...]")
[ "$(LANGUAGE=de "$stage/bin/tonegrid" --help | head -n 1)" = "$expected" ] \
  || fail "the installed tonegrid does not speak German under LANGUAGE=de"
expected=$(german "$src/translations/huebench_de.ts" TCommandLine "Displays this help.")
LANGUAGE=de "$stage/bin/huebench" --help | grep -qF "$expected" \
  || fail "the installed huebench does not speak German under LANGUAGE=de"

for program in huebench tonegrid; do
  file -b "$stage/bin/$program" | grep ', stripped' >/dev/null || fail "bin/$program is not stripped: $(file -b "$stage/bin/$program")"
done
# The stripped programs still run (--version needs no display).
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$stage/bin/huebench" --version)" = "Huebench 2.0" ] || fail "installed huebench --version"
"$stage/bin/tonegrid" --version | grep -Fx 'tonegrid (Huebench 2.0)' >/dev/null || fail "installed tonegrid --version"

echo "== desktop entry and metainfo"
desktop-file-validate "$stage/share/applications/$id.desktop" >"$work/dfv.log" 2>&1 || true
[ ! -s "$work/dfv.log" ] || { cat "$work/dfv.log" >&2; fail "desktop-file-validate reported the above"; }
appstreamcli validate --no-net "$stage/share/metainfo/$id.metainfo.xml" \
  || fail "appstreamcli validate"
# The installed tree as a software centre reads it: the launchable desktop
# entry and the icon are found beside the metainfo.
appstreamcli validate-tree --no-net "$stage" || fail "appstreamcli validate-tree"

# The entry starts an installed program and names the installed icon.
entry=$stage/share/applications/$id.desktop
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$stage/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
[ "$(sed -n 's/^Icon=//p' "$entry")" = huebench ] || fail "the entry's Icon is not huebench"
# Every program the metainfo says the package provides is installed.
provided=$(sed -n 's|^ *<binary>\(.*\)</binary>$|\1|p' "$stage/share/metainfo/$id.metainfo.xml")
[ "$(echo $provided)" = "huebench tonegrid" ] || fail "the metainfo provides '$(echo $provided)'"
for program in $provided; do
  [ -x "$stage/bin/$program" ] || fail "the metainfo provides $program, which is not installed"
done

echo "== icons"
[ "$(head -c 5 "$stage/share/icons/hicolor/scalable/apps/huebench.svg")" = "<?xml" ] || fail "the scalable icon is not an SVG file"
for n in "${sizes[@]}"; do
  png=$stage/share/icons/hicolor/${n}x${n}/apps/huebench.png
  # PNG signature and IHDR chunk type, then width and height big-endian at bytes 16..23.
  [ "$(od -An -tx1 -N16 "$png" | tr -d ' \n')" = 89504e470d0a1a0a0000000d49484452 ] || fail "$png is not a PNG"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$w" = "$n" ] && [ "$h" = "$n" ] || fail "${n}x${n}/apps/huebench.png is ${w}x${h}"
done
"$src/packaging/icons/render.sh" --check || fail "the checked-in PNGs are not the SVG's rendering"
echo "${#sizes[@]} PNG sizes and the SVG"

echo "== compressed files, copyright and changelog"
# Compressed as gzip -9n does it: deflate, no file name and no time stamp in
# the header (flags 0, mtime 0), best compression (extra flags 2).
for gz in "$stage"/share/man/man1/*.gz "$stage"/share/doc/*/changelog.gz; do
  [ "$(od -An -tx1 -N10 "$gz" | tr -d ' \n')" = 1f8b0800000000000203 ] \
    || fail "${gz#"$stage"/} is not compressed as gzip -9n would: $(od -An -tx1 -N10 "$gz")"
done
for pkg in huebench libtonegrid-dev; do
  copyright=$stage/share/doc/$pkg/copyright
  # Machine-readable (DEP-5): the format line, then the stanzas naming the licence.
  [ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
    || fail "$pkg's copyright file is not machine-readable: $(head -n1 "$copyright")"
  grep -Fx 'Files: *' "$copyright" >/dev/null || fail "$pkg's copyright has no 'Files: *' stanza"
  grep -Fx 'Copyright: 2026 the Huebench authors' "$copyright" >/dev/null || fail "$pkg's copyright has no Copyright field"
  # Each Files stanza names Expat (ours, and the colour-name list's), and one
  # stand-alone paragraph holds its text.
  [ "$(grep -c '^License: Expat$' "$copyright")" = "$(( $(grep -c '^Files: ' "$copyright") + 1 ))" ] \
    || fail "$pkg's copyright does not name and hold the Expat licence"
  grep -Fx 'Files: colour/generated/colournamelist.cpp colour/generated/colournamelist.LICENSE' "$copyright" >/dev/null \
    || fail "$pkg's copyright does not name the colour-name list"
  # The licence text is the one in LICENSE (without its title and copyright line).
  diff <(sed -n '/^Permission/,$p' "$src/LICENSE" | sed '/^$/d') \
       <(sed -n '/^ Permission/,$p' "$copyright" | sed 's/^ //; /^\.$/d') \
    || fail "$pkg's copyright text differs from LICENSE"
  # A Debian changelog whose newest entry is this version.
  zcat "$stage/share/doc/$pkg/changelog.gz" >"$work/changelog"
  [ "$(dpkg-parsechangelog -l "$work/changelog" -S Source)" = huebench ] || fail "$pkg's changelog names another source"
  [ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = 2.0 ] || fail "$pkg's changelog is not for 2.0"
done

echo "== man pages"
for page in "$stage"/share/man/man1/*.1.gz; do
  MANWIDTH=80 man --warnings -l "$page" >/dev/null 2>"$work/man.log" || true
  [ ! -s "$work/man.log" ] || { cat "$work/man.log" >&2; fail "man -l $(basename "$page") warned"; }
  MANWIDTH=80 man -l "$page" 2>/dev/null | grep '^NAME' >/dev/null || fail "man -l $(basename "$page") rendered no NAME section"
done

echo "== tonegrid for other programs"
cmake -S "$src/tests/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$stage" \
      -DCMAKE_BUILD_TYPE=Release >"$work/consumer.log" 2>&1 \
  || { cat "$work/consumer.log" >&2; fail "configuring the consumer against the installed tonegrid"; }
grep -qx "tonegrid_DIR:PATH=$stage/$libdir/cmake/tonegrid" "$work/consumer/CMakeCache.txt" \
  || fail "the consumer found tonegrid elsewhere than in $stage"
cmake --build "$work/consumer" >>"$work/consumer.log" 2>&1 \
  || { cat "$work/consumer.log" >&2; fail "building the consumer (CMake package)"; }
# The namespaces' earlier top-level names still compile, and say they are deprecated.
grep -Eq "colourtext.{1,3} is deprecated: use tonegrid::colourtext" "$work/consumer.log" \
  || { cat "$work/consumer.log" >&2; fail "the earlier namespace name built without its deprecation warning"; }
"$work/consumer/consumer" | grep '^tonegrid, ver\. ' || fail "the consumer (CMake package) failed"
pc() { PKG_CONFIG_PATH="$stage/$libdir/pkgconfig" pkg-config "$@"; }
[ "$(pc --modversion tonegrid)" = 1.0.8 ] || fail "pkg-config version $(pc --modversion tonegrid)"
# shellcheck disable=SC2046
c++ -std=c++20 -o "$work/consumer-pc" "$src/tests/consumer/main.cpp" $(pc --cflags --libs colourtext) \
  || fail "building the consumer with pkg-config"
"$work/consumer-pc" >/dev/null || fail "the consumer (pkg-config) failed"
echo "consumer built through the CMake package and through pkg-config"

echo "== Debian packages"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
ls "$work/deb"/*.deb
app=$(echo "$work"/deb/huebench_*.deb) dev=$(echo "$work"/deb/libtonegrid-dev_*.deb)
[ -f "$app" ] && [ -f "$dev" ] || fail "expected huebench_*.deb and libtonegrid-dev_*.deb"
# The two packages hold the installed files between them, under /usr.
for deb in "$app" "$dev"; do dpkg-deb -c "$deb"; done | awk '$1 !~ /^d/ { print $6 }' \
  | sed 's|^\./usr/||' | sort >"$work/packaged"
diff -u "$work/expected" "$work/packaged" || fail "packaged files differ from the expected list (-expected +packaged)"
dpkg-deb -c "$dev" | grep '/libtonegrid.a$' >/dev/null || fail "libtonegrid.a is not in the development package"
dpkg-deb -c "$app" | grep '/bin/huebench$' >/dev/null || fail "bin/huebench is not in the huebench package"
dpkg-deb -c "$app" | grep '/bin/tonegrid$' >/dev/null || fail "bin/tonegrid is not in the huebench package"
field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$app" Package)" = huebench ] || fail "Package: $(field "$app" Package)"
[ "$(field "$app" Version)" = 2.0 ] || fail "Version: $(field "$app" Version)"
[ "$(field "$app" Section)" = graphics ] || fail "Section: $(field "$app" Section)"
[ "$(field "$dev" Section)" = libdevel ] || fail "libtonegrid-dev Section: $(field "$dev" Section)"
field "$app" Maintainer | grep '@' >/dev/null || fail "Maintainer: $(field "$app" Maintainer)"
field "$app" Description | sed -n 1p | grep 'colour coordinate systems' >/dev/null || fail "Description: $(field "$app" Description | head -n1)"
[ "$(field "$app" Description | wc -l)" -gt 3 ] || fail "the description has no long text"
# Dependencies from dpkg-shlibdeps: the C library and Qt's widget library.
depends=$(field "$app" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for lib in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6; do
  grep -Fqx "$lib" <<<"$names" || fail "Depends lacks $lib"
done
[ "$(field "$app" Recommends)" = fonts-liberation2 ] || fail "Recommends: $(field "$app" Recommends)"
dpkg-deb -x "$app" "$work/unpacked"
for program in huebench tonegrid; do
  file -b "$work/unpacked/usr/bin/$program" | grep ', stripped' >/dev/null || fail "the packaged $program is not stripped"
done
# Each package's copyright file and changelog sit in the doc folder named after it.
for deb in "$app" "$dev"; do
  pkg=$(field "$deb" Package)
  for doc in copyright changelog.gz; do
    dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -Fx "./usr/share/doc/$pkg/$doc" >/dev/null \
      || fail "$(basename "$deb") lacks /usr/share/doc/$pkg/$doc"
  done
done
# Debian's checker finds no error or warning. Left out: the pkg-config files
# sit in /usr/lib/pkgconfig, not in a multiarch folder, as the library does.
rc=0
lintian --fail-on error,warning --suppress-tags pkg-config-unavailable-for-cross-compilation \
  "$app" "$dev" >"$work/lintian.log" 2>&1 || rc=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$rc" = 0 ] || fail "lintian reported errors or warnings (above)"
echo "PASS"
