#!/bin/sh
# cmake --install into a temporary prefix, then the installed game started from another folder:
# it finds its scenes, assets and front end from its own place. Usage: install_test.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/stairwell lib/stairwell/libstairwell_front.so share/stairwell/scenes/build.json \
    share/stairwell/assets/icons/stairwell.svg share/applications/stairwell.desktop \
    share/icons/hicolor/scalable/apps/stairwell.svg share/icons/hicolor/16x16/apps/stairwell.png \
    share/icons/hicolor/48x48/apps/stairwell.png share/icons/hicolor/256x256/apps/stairwell.png \
    share/icons/hicolor/512x512/apps/stairwell.png; do
  [ -f "$prefix/$file" ] || fail "missing $file"
done
[ ! -e "$prefix/share/stairwell/scenes/samples" ] || fail "the development samples were installed"
grep -q '^Exec=stairwell$' "$prefix/share/applications/stairwell.desktop" || fail "the menu entry does not start stairwell"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/stairwell.desktop"; fi

# Somewhere else, with no source tree in sight, through a link as a menu's PATH might hold it.
mkdir "$work/elsewhere" "$work/links"
ln -s "$prefix/bin/stairwell" "$work/links/stairwell"
cd "$work/elsewhere"
"$work/links/stairwell" check | grep -q 'stage data: no problems' || fail "check did not find the installed scenes"
printf 'load 0\nframes 3\ntap Notice/Ok\nframes 2\ntap UI/Menu/Continue\nframes 2\nshot prologue.png\n' |
  "$work/links/stairwell" run - > trace.txt || fail "run failed: $(cat trace.txt)"
grep -q ' load 1 prologue$' trace.txt || fail "the title did not start the opening"
[ -s prologue.png ] || fail "no shot: the front end or the fonts were not found"
# The window itself, for a moment, on SDL's off-screen display.
set +e
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data" timeout 3 \
  "$work/links/stairwell" play --stage 2 --renderer software > play.txt 2>&1
code=$?
set -e
[ "$code" = 124 ] || fail "play ended by itself ($code): $(cat play.txt)"
grep -q 'drawing with the software renderer' play.txt || fail "play did not open its window: $(cat play.txt)"
echo "installed to $prefix and played from $(pwd)"
