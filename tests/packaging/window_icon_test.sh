#!/usr/bin/env bash
# The game's window carries its icon, 128 by 128, as the desktop entry's (run under Xvfb).
# usage: window_icon_test.sh DINER
set -euo pipefail
diner=$1
work=$(mktemp -d)
command -v xprop >/dev/null || {
  echo "FAILED: xprop is missing (scripts/install-deps installs x11-utils)"
  exit 1
}
"$diner" --seconds 30 --data-dir "$work/data" >"$work/diner.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  if xprop -name "Roadside Diner" _NET_WM_ICON 2>/dev/null | grep -q "Icon (128 x 128)"; then
    echo "the window shows the 128x128 icon"
    exit 0
  fi
  kill -0 $pid 2>/dev/null || break
  sleep 0.2
done
echo "FAILED: no 128x128 icon on the window; the game said:"
cat "$work/diner.log"
exit 1
