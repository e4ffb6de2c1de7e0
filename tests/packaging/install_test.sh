#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a game that runs from there with no content
# override, from any folder, and still after the prefix is moved; its desktop entry, icon and
# AppStream metadata are valid and name one another.
# usage: install_test.sh BUILD_DIR CMAKE
set -euo pipefail
build=$1
cmake=$2
source "$(dirname "$0")/test_home.sh"

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" || {
  cat "$work/install.log"
  fail "cmake --install"
}

# Runs PREFIX/bin/diner for a second from / and expects a clean run.
runs_from() {
  local prefix=$1 out
  out=$(cd / && "$prefix/bin/diner" --headless --seconds 1 2>&1) || fail "$prefix/bin/diner exited with $?: $out"
  [[ $out == *"ran 60 frames"* ]] || fail "$prefix/bin/diner: $out"
  # Nothing it needs is missing: content, sounds, textures, the font's glyph list.
  if grep -E "cannot be read|no glyph list|not found" <<<"$out"; then
    fail "$prefix/bin/diner missed a file"
  fi
}
runs_from "$work/prefix"
# Settings go to the player's data folder, never beside the game.
[[ -f $XDG_DATA_HOME/roadside-diner/settings.json ]] || fail "no settings in \$XDG_DATA_HOME/roadside-diner"
if find "$work/prefix" -name settings.json | grep .; then fail "settings stored in the prefix"; fi

id=org.example.zorvik.RoadsideDiner
share=$work/prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
icon=$share/icons/hicolor/128x128/apps/$id.png
for f in "$desktop" "$metainfo" "$icon"; do [[ -f $f ]] || fail "not installed: ${f#"$work/"}"; done
for tool in desktop-file-validate appstreamcli; do
  command -v $tool >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net --explain "$metainfo" >"$work/appstream.log" || {
  cat "$work/appstream.log"
  fail "appstreamcli validate"
}
# What the validators do not check: the entry starts the installed program with its icon,
# and the metadata launches this entry.
grep -qx "Exec=diner" "$desktop" || fail "the desktop entry does not start diner"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $id.desktop"
# A PNG of 128 by 128 pixels, as its folder says.
size=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
[[ $size == 0000008000000080 ]] || fail "the icon is not 128x128 (IHDR size $size)"

# A moved copy finds its data where it now is.
mv "$work/prefix" "$work/moved"
runs_from "$work/moved"
# ...and only there: a copy without its content says where it looked, and does not fall back
# on the source tree it was built from.
mv "$work/moved/share/roadside-diner/content" "$work/content-aside"
out=$("$work/moved/bin/diner" --headless --seconds 1 2>&1) && fail "ran without its content: $out"
[[ $out == *"$work/moved/share/roadside-diner/content/project_settings.json: cannot be read"* ]] ||
  fail "a copy without content: $out"
# The override still comes first for an installed copy.
DINER_CONTENT_DIR=$work/content-aside runs_from "$work/moved"
echo "installed, ran, moved and ran again"
