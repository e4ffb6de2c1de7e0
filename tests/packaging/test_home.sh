# Sourced by the packaging tests: a temporary folder removed on exit, `fail`, and an
# environment like a player's (no content override, settings under the temporary home).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}
unset DINER_CONTENT_DIR DINER_GENERATED_DIR
export XDG_DATA_HOME=$work/xdg HOME=$work/home
