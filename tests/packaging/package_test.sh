#!/usr/bin/env bash
# The Debian package holds the game laid out under /usr, declares the libraries and the font
# it needs, and runs as unpacked.
# usage: package_test.sh BUILD_DIR CPACK
set -euo pipefail
build=$1
cpack=$2
source "$(dirname "$0")/test_home.sh"

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  fail "cpack"
}
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}

[[ $(dpkg-deb -f "$deb" Package) == roadside-diner ]] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for want in libc6 libsdl2-2.0-0 libopenal1 libbullet fonts-wqy-microhei; do
  [[ $depends == *"$want"* ]] || fail "Depends lacks $want: $depends"
done
files=$(dpkg-deb -c "$deb")
for want in ./usr/bin/diner ./usr/share/roadside-diner/content/scenes/diner.scene.json \
  ./usr/share/roadside-diner/generated/sounds/bell.wav \
  ./usr/share/roadside-diner/generated/textures/Icon.png \
  ./usr/share/roadside-diner/generated/ui/glyphs.txt \
  ./usr/share/applications/org.example.zorvik.RoadsideDiner.desktop \
  ./usr/share/metainfo/org.example.zorvik.RoadsideDiner.metainfo.xml; do
  grep -q " $want\$" <<<"$files" || fail "the package lacks $want"
done
if grep -E "/\.stamp$|^d.* \./usr/local" <<<"$files"; then fail "the package holds build leftovers"; fi

dpkg-deb -x "$deb" "$work/root"
out=$(cd / && "$work/root/usr/bin/diner" --headless --seconds 1 2>&1) || fail "unpacked diner: $out"
[[ $out == *"ran 60 frames"* ]] || fail "unpacked diner: $out"
echo "packaged $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB; it runs unpacked"
