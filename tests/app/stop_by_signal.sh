#!/bin/sh
# stop_by_signal.sh DINER DATA_DIR SIGNAL ARGS...: starts the game with ARGS, sends SIGNAL once
# it runs, and checks that it stops within five seconds, by that signal, saying so.
diner=$1 data=$2 signal=$3
shift 3
log=$data/stop-by-$signal.log
mkdir -p "$data"
"$diner" "$@" --data-dir "$data" >"$log" 2>&1 &
pid=$!
sleep 2
kill -"$signal" "$pid"
waited=0
while kill -0 "$pid" 2>/dev/null && [ $waited -lt 50 ]; do
  sleep 0.1
  waited=$((waited + 1))
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "still running 5 s after SIG$signal"; cat "$log"; exit 1
fi
wait "$pid"
code=$?
case $signal in INT) want=130 ;; TERM) want=143 ;; esac
if [ "$code" -ne "$want" ]; then
  echo "exit status $code, expected $want (stopped by SIG$signal)"; cat "$log"; exit 1
fi
grep -q "stopped by SIG$signal" "$log" || { echo "no word of the signal:"; cat "$log"; exit 1; }
echo "stopped by SIG$signal after $((waited * 100)) ms"
