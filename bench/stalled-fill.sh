#!/bin/sh
# The four-million-row fill of the results list, once as it is and once on a
# "stalled machine": the process is stopped and continued every few milliseconds.
# Usage: bench/stalled-fill.sh BUILD_DIR [PAUSE_SECONDS]
set -eu
build=${1:-build}
pause=${2:-0.005}
bench="$build/bin/gui_bench"
export QT_QPA_PLATFORM=offscreen
filter=--benchmark_filter=BM_FillFourMillionRows

echo "unstalled:"
"$bench" "$filter" 2>/dev/null | grep BM_
echo "stopped and continued every ${pause}s:"
out=$(mktemp)
"$bench" "$filter" >"$out" 2>/dev/null &
pid=$!
while kill -STOP "$pid" 2>/dev/null; do
  sleep "$pause"
  kill -CONT "$pid" 2>/dev/null || break
  sleep "$pause"
done
wait "$pid" || true
grep BM_ "$out"
rm -f "$out"
