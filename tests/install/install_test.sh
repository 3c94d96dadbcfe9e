#!/usr/bin/env bash
# The game installed into a temporary prefix, as a packager installs it: the layout and the
# launcher files, valid; the installed tree moved elsewhere still finds its own assets, plays
# level 1 headless on them, and --assets / TIGHTSPOT_ASSETS still override them. Then cpack's
# .deb and .tar.gz hold the same tree.
#   install_test.sh CMAKE CPACK BUILD_DIR SOURCE_ASSETS
set -euo pipefail
cmake=$1 cpack=$2 build=$3 source_assets=$4
id=example.tightspot.TightSpot
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$scratch/prefix" >/dev/null
mv "$scratch/prefix" "$scratch/moved"  # the installed tree holds no absolute path
prefix=$scratch/moved
for file in bin/tightspot share/tightspot/manifest.json share/applications/$id.desktop \
    share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the .desktop file"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "the AppStream metadata"

cd "$scratch"  # nowhere near the source tree
game() { env -u TIGHTSPOT_ASSETS -u TIGHTSPOT_PREFS "$prefix/bin/tightspot" "$@"; }
trace=$(game --headless --scene "Level 1" --press Saw --press LoadNextScene --network lan \
  --prefs "$scratch/prefs.sqlite" --trace -) || fail "the installed game did not play level 1"
grep -q '"event":"press","operation":"Saw"' <<<"$trace" || fail "Saw was not pressed"
grep -q '"scene":"Level 2","event":"scene_start"' <<<"$trace" || fail "level 2 did not start"
tail -n 1 <<<"$trace" | grep -q '"reason":"scene_replaced"' || fail "the run did not end well"

# It played on its own assets: spoiled, the installed game says so...
echo '{' >"$prefix/share/tightspot/manifest.json"
if game --list-scenes >/dev/null 2>"$scratch/err"; then fail "it read other assets"; fi
grep -q "the assets did not load" "$scratch/err" || fail "no word of the spoiled assets"
# ...and the overrides still win over them.
game --assets "$source_assets" --list-scenes >/dev/null || fail "--assets"
TIGHTSPOT_ASSETS=$source_assets "$prefix/bin/tightspot" --list-scenes >/dev/null ||
  fail "TIGHTSPOT_ASSETS"

"$cpack" --config "$build/CPackConfig.cmake" -B "$scratch/packages" >/dev/null || fail "cpack"
deb=$(echo "$scratch"/packages/tightspot_*.deb) tgz=$(echo "$scratch"/packages/tightspot-*.tar.gz)
[ -s "$deb" ] && [ -s "$tgz" ] || fail "cpack made no .deb and .tar.gz"
listing=$(dpkg-deb -c "$deb")
for file in usr/bin/tightspot usr/share/tightspot/manifest.json usr/share/applications/$id.desktop; do
  grep -q " ./$file\$" <<<"$listing" || fail "the .deb has no /$file"
done
dpkg-deb -f "$deb" Depends | grep -q libsdl2-2.0-0 || fail "the .deb does not depend on SDL2"
mkdir "$scratch/unpacked" && tar xzf "$tgz" -C "$scratch/unpacked"
env -u TIGHTSPOT_ASSETS "$scratch"/unpacked/tightspot-*/bin/tightspot --list-scenes |
  grep -q "Level 1" || fail "the unpacked .tar.gz does not run"
echo "installed, moved, played level 1; packaged as .deb and .tar.gz"
