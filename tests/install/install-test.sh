#!/usr/bin/env bash
# Installs the build in $1 into a temporary prefix, then starts the installed game headless from
# elsewhere, without the environment's content folder: it must find its content under the prefix,
# reach the loading screen and stop cleanly. The desktop entry and the icon must be in place, and
# the installed game stripped.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.txt" || { cat "$work/install.txt"; exit 1; }
for file in bin/brightmarch share/applications/brightmarch.desktop \
            share/icons/hicolor/scalable/apps/brightmarch.svg share/brightmarch/content/scenes/build.json; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
if readelf -S "$prefix/bin/brightmarch" | grep -qE '\.(debug_info|symtab)'; then
  echo "the installed game is not stripped"; exit 1
fi
if ldd "$prefix/bin/brightmarch" | grep -vF "$prefix/" | grep -F "$build"; then echo "the installed game links into the build tree"; exit 1; fi

cd "$work"
env -u BRIGHTMARCH_CONTENT_DIR "$prefix/bin/brightmarch" --headless --frames 1500 --seed 1 --data-dir "$work/data" \
  >"$work/output.txt" 2>&1 || { echo "the installed game failed"; cat "$work/output.txt"; exit 1; }
log=$work/data/brightmarch.log
grep -qF "content $prefix/share/brightmarch/content" "$log" || { echo "content not found under the prefix"; cat "$log"; exit 1; }
grep -qF "Scene loaded: LoadingScene" "$log" || { echo "the start-up did not reach the loading screen"; cat "$log"; exit 1; }
grep -qF "Brightmarch stopped" "$log" || { echo "no clean stop"; cat "$log"; exit 1; }
echo "installed game ran from $prefix"
