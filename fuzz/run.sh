#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for SECONDS seconds
# (default 10), starting from the seed corpora in fuzz/seeds/<target> and, for
# the board-file and page-import targets, from the tests' fixtures.
set -eu
seconds=${1:-10}
cd "$(dirname "$0")/.."
./tools/install-deps.sh
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDWRIGHT_FUZZ=ON \
  -DGRIDWRIGHT_SANITIZE=ON -DGRIDWRIGHT_BUILD_APP=OFF -DGRIDWRIGHT_BUILD_TESTS=OFF -DGRIDWRIGHT_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)"
mkdir -p fuzz/out
status=0
for target in build-fuzz/bin/fuzz_*; do
  name=$(basename "$target")
  corpus=fuzz/out/$name
  mkdir -p "$corpus"
  case $name in
    fuzz_board_file | fuzz_page_import) seeds=tests/data ;;
    *) seeds=fuzz/seeds/$name; [ -d "$seeds" ] || seeds="" ;;
  esac
  log=fuzz/out/$name.log
  # shellcheck disable=SC2086
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="fuzz/out/$name-" "$corpus" $seeds >"$log" 2>&1; then
    echo "$name: $(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*') runs, no finding"
  else
    echo "$name: FAILED, see $log"; tail -30 "$log"; status=1
  fi
done
exit $status
