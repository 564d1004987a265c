#!/usr/bin/env bash
# Builds filterhost as people and packagers do, in a folder of its own outside the sources
# (Release, no tests), installs it under another temporary prefix, and runs the installed
# program from a third folder: the commands of the README, its studio in Chromium, then the
# Debian package (contents, lintian). Reuses ccache when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$work/build prefix=$work/prefix elsewhere=$work/elsewhere
mkdir -p "$elsewhere"

launcher=()
if command -v ccache >/dev/null; then
  # Paths under the sources hash alike from any build folder.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$source}" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT27_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install test: $*" >&2; exit 1; }
cd "$elsewhere"
host=$prefix/bin/filterhost
share=$prefix/share/filterhost

version=$("$host" --version)
for plugin in VT27_Contoura VT27_Morfle; do
  grep -qx "  $plugin *$prefix/lib/filterhost/plugins/$plugin.so" <<<"$version" ||
    fail "--version does not load $plugin from the prefix:"$'\n'"$version"
done
# A copy of the program alone finds no plug-ins, and says where it looked.
mkdir -p "$work/alone/bin" && cp "$host" "$work/alone/bin/"
if "$work/alone/bin/filterhost" contoura -o alone.svg 2>alone.txt; then fail "a lone copy ran without plug-ins"; fi
grep -q "VT27_Contoura.so is in neither $work/alone/lib/filterhost/plugins nor $work/alone/plugins" alone.txt ||
  fail "a lone copy does not say where it looked: $(cat alone.txt)"

"$host" contoura --preset Star --seed 7 -o star.svg
"$host" morfle "$share/drawing.svg" --seed 3 --preset MultiArc -o warped.svg
"$host" contoura --no-dialog --set randomFillSwatch=on --swatches "$share/palette.gpl" --seed 1 -o swatches.json
"$host" gallery -o gallery.svg
# Each drawing read back by an independent SVG reader.
for svg in star.svg warped.svg gallery.svg; do rsvg-convert "$svg" >/dev/null || fail "$svg does not read back"; done
grep -q '"swatches"' swatches.json || fail "the JSON document holds no swatches"
"$host" list presets contoura | grep -q " 59  Infinity" || fail "list presets misses Infinity"
[ -s "$prefix/share/man/man1/filterhost.1.gz" ] || fail "no manual page"
zcat "$prefix/share/man/man1/filterhost.1.gz" | grep -qF 'plugin\-dir' || fail "the manual page lacks the options"
[ -s "$prefix/share/doc/filterhost/README.md" ] && [ -s "$prefix/share/doc/filterhost/copyright" ] ||
  fail "no README or license text"

# The installed bash completion offers the program's own names: "WORDS|CANDIDATES" with the
# word being completed last (empty: after a space), the candidates exactly, in order.
completion=$prefix/share/bash-completion/completions/filterhost
while IFS='|' read -r words expected; do
  read -a args <<<"$words"   # a backslash keeps a space in its word
  [[ $words == *[^\\]" " ]] && args+=("")
  offered=$(bash "$source/tests/install/complete.bash" "$completion" "$host" "${args[@]}" | paste -sd' ')
  [ "$offered" = "$expected" ] || fail "completing '$words': '$offered', not '$expected'"
done <<'CASES'
ga|gallery
sheet |contoura morfle
list |presets fields styles placements buttons pages
list styles |contoura morfle
contoura --pre|--preset --press --preview --precision
contoura --preset Inf|Infinity\ \(...set\ even-odd\ fill\ rule\)
contoura --preset multi\ shapes\ |Multi\ shapes\ 1 Multi\ shapes\ 2
sheet morfle --set horizontalD|horizontalDistort=
morfle --press S|Shuffle
sheet contoura --page |Shape Points Direction Create Settings
studio --w|--web-dir
CASES

FILTERHOST=$host STUDIO_CWD=$elsewhere "${NODE:-node}" --test "$source/tests/install/"

# The Debian package: what it holds, and Debian's own checker.
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/filterhost_*_"$(dpkg --print-architecture)".deb)
contents=$(dpkg-deb --contents "$deb")
for file in usr/bin/filterhost usr/lib/filterhost/plugins/VT27_Contoura.so usr/lib/filterhost/plugins/VT27_Morfle.so \
            usr/share/man/man1/filterhost.1.gz usr/share/bash-completion/completions/filterhost; do
  grep -q " \./$file\$" <<<"$contents" || fail "$(basename "$deb") lacks /$file"
done
lintian --fail-on error "$deb"
echo "install test: $(basename "$deb") and the installed program pass"
