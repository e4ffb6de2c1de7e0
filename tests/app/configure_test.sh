#!/usr/bin/env bash
# scripts/configure runs CMake again when the arguments change, and only then.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A stand-in for cmake that writes down its arguments and makes the cache.
cat >"$work/cmake" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$CALLS"
mkdir -p "$BUILD" && touch "$BUILD/CMakeCache.txt"
STUB
chmod +x "$work/cmake"
export CMAKE=$work/cmake CALLS=$work/calls BUILD=$work/build
configure() { "$source_dir/scripts/configure" release "$BUILD" "$@"; }
expect_calls() {
  local got
  got=$(cat "$CALLS" 2>/dev/null || true)
  if [[ "$got" != "$1" ]]; then
    printf 'after %s: cmake was called as\n%s\nexpected\n%s\n' "$2" "$got" "$1"
    exit 1
  fi
}
configure
expect_calls "--preset release" "the first configure"
configure
expect_calls "--preset release" "the same arguments"
configure -DDINER_WERROR=ON
expect_calls $'--preset release\n--preset release --fresh -DDINER_WERROR=ON' "a new argument"
configure -DDINER_WERROR=ON
configure
expect_calls $'--preset release\n--preset release --fresh -DDINER_WERROR=ON\n--preset release --fresh' \
  "a dropped argument"
# A build directory from before the script: its cache is kept, the arguments applied.
rm "$BUILD/.cmake-args"
configure -DDINER_WERROR=ON
expect_calls $'--preset release\n--preset release --fresh -DDINER_WERROR=ON\n--preset release --fresh\n--preset release -DDINER_WERROR=ON' \
  "a build directory without the arguments it was configured with"
echo "configure runs when the arguments change"
