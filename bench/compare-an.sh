#!/usr/bin/env bash
# Times gridwright-cli's rack search against the single-word search of the
# anagram tool `an` (Debian package an) for the same seven letters over the
# same word list (`an -d`), and prints the ratio of the two. Both write into a
# pipe. Uses hyperfine (1.15 or later, for --output=pipe) when it is installed,
# else a plain loop timed with /usr/bin/time.
#
# Usage: bench/compare-an.sh [BUILD_DIR] [RUNS]     (defaults: build, 30)
set -euo pipefail

build_dir=${1:-build}
runs=${2:-30}
cli="$build_dir/bin/gridwright-cli"
dict="$build_dir/bin/twx.txt"
an=$(command -v an || echo /usr/games/an)
rack=AEINRST
target=0.05

if [[ ! -x "$cli" ]]; then
  echo "compare-an: $cli not found; build first" >&2
  exit 2
fi
if [[ ! -x "$an" ]]; then
  echo "compare-an: an not found; install it with: apt-get install an" >&2
  exit 2
fi

cli_cmd=("$cli" --dict "$dict" rack "$rack")
an_cmd=("$an" -w -d "$dict" "${rack,,}")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

if command -v hyperfine > /dev/null; then
  csv=$(mktemp)
  trap 'rm -f "$csv"' EXIT
  hyperfine -N --output=pipe --style basic --warmup 5 --runs "$runs" --export-csv "$csv" \
    "${cli_cmd[*]}" "${an_cmd[*]}"
  # Columns: command,mean,stddev,median,user,system,min,max (seconds). The
  # median and the CPU time suffer least from other work on a shared machine.
  read -r cli_median cli_cpu < <(awk -F, 'NR == 2 { print $4 * 1000, ($5 + $6) * 1000 }' "$csv")
  read -r an_median an_cpu < <(awk -F, 'NR == 3 { print $4 * 1000, ($5 + $6) * 1000 }' "$csv")
  echo
  printf 'gridwright-cli rack %s: median %.1f ms, cpu %.1f ms\n' "$rack" "$cli_median" "$cli_cpu"
  printf 'an -w -d %s:       median %.1f ms, cpu %.1f ms\n' "${rack,,}" "$an_median" "$an_cpu"
  printf 'ratio: %s of the time (cpu %s), target at most %s\n' \
    "$(ratio "$cli_median" "$an_median")" "$(ratio "$cli_cpu" "$an_cpu")" "$target"
else
  # Whole loops timed at once, since /usr/bin/time counts in hundredths.
  loop_ms() {
    local seconds
    seconds=$({ /usr/bin/time -f %e bash -c \
      'for ((i = 0; i < $0; ++i)); do "$@" 2> /dev/null | cat > /dev/null; done' "$runs" "$@"; } 2>&1 >/dev/null)
    awk -v s="$seconds" -v n="$runs" 'BEGIN { printf "%.1f", s * 1000 / n }'
  }
  "${cli_cmd[@]}" 2> /dev/null | cat > /dev/null && "${an_cmd[@]}" | cat > /dev/null  # warm the file cache
  cli_mean=$(loop_ms "${cli_cmd[@]}")
  an_mean=$(loop_ms "${an_cmd[@]}")
  printf 'gridwright-cli rack %s: %s ms\n' "$rack" "$cli_mean"
  printf 'an -w -d %s:       %s ms\n' "${rack,,}" "$an_mean"
  printf 'ratio: %s of the time, target at most %s\n' "$(ratio "$cli_mean" "$an_mean")" "$target"
fi
