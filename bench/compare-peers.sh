#!/usr/bin/env bash
# Times gridwright-cli against common tools on the same word list: the rack
# search against the anagram tool `an -w` (Debian package an), and the pattern
# inspection ("Inspect Possibilities") against `grep -E`. Prints each pair's
# medians and their ratio. Needs hyperfine 1.15 or later (Debian package
# hyperfine) for --output=pipe.
#
# Fair terms: every peer reads the same word list (an with -d), and every
# command writes into a pipe, since grep stops at its first match when its
# output is /dev/null.
#
# Given a second build folder (another version of the program, say), its
# gridwright-cli is timed in the same run on the same word list, in a column
# before ours.
#
# Usage: bench/compare-peers.sh [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR]   (defaults: build, 20)
set -euo pipefail

build_dir=${1:-build}
runs=${2:-20}
other_dir=${3:-}
cli="$build_dir/bin/gridwright-cli"
dict="$build_dir/bin/twx.txt"
other_cli=${other_dir:+$other_dir/bin/gridwright-cli}
an=$(command -v an || echo /usr/games/an)
for tool in "$cli" ${other_cli:+"$other_cli"} "$an" "$(command -v hyperfine || true)"; do
  if [[ -z "$tool" || ! -x "$tool" ]]; then
    echo "compare-peers: needs a built gridwright-cli, an and hyperfine (apt-get install an hyperfine)" >&2
    exit 2
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Median in milliseconds of one command, measured by hyperfine.
median_ms() {
  hyperfine -N --output=pipe --style none --warmup 3 --runs "$runs" --export-csv "$work/t.csv" \
    "$1" > /dev/null 2>&1
  awk -F, 'NR == 2 { printf "%.1f", $4 * 1000 }' "$work/t.csv"
}

compare() {  # label, gridwright-cli arguments, peer command
  local ours peer other
  if [[ -n "$other_cli" ]]; then
    other=$(median_ms "$other_cli $2")
    printf '| %s | %s ms ' "$1" "$other"
  else
    printf '| %s ' "$1"
  fi
  ours=$(median_ms "$cli $2")
  peer=$(median_ms "$3")
  printf '| %s ms | %s ms | %.2f |\n' "$ours" "$peer" "$(awk -v a="$ours" -v b="$peer" 'BEGIN { print a / b }')"
}

# A board whose row 7 reads ?T?E??? in columns 3-9, and one whose row 7 reads
# ??A??S in columns 0-5.
board() {  # file, row-7 line
  { for _ in 0 1 2 3 4 5 6; do echo ",,,,,,,,,,,,,,"; done
    echo "$2"
    for _ in 8 9 10 11 12 13 14; do echo ",,,,,,,,,,,,,,"; done; } | sed 's/$/\r/' > "$1"
}
board "$work/te.gam" ",,,,T,,E,,,,,,,,"
board "$work/as.gam" ",,A,,,S,,,,,,,,,"

if [[ -n "$other_cli" ]]; then
  echo "| search | $other_dir | gridwright-cli | peer | ratio |"
  echo "|---|---|---|---|---|"
else
  echo "| search | gridwright-cli | peer | ratio |"
  echo "|---|---|---|---|"
fi
for rack in AEINRST QUIZJAX RETAINS; do
  compare "rack $rack vs an -w -d" "--dict $dict rack $rack" "$an -w -d $dict ${rack,,}"
done
compare "?T?E??? vs grep -E" "--dict $dict inspect $work/te.gam 3,7 9,7 --possibilities X" \
  "grep -E ^.T.E...\$ $dict"
compare "??A??S vs grep -E" "--dict $dict inspect $work/as.gam 0,7 5,7 --possibilities X" \
  "grep -E ^..A..S\$ $dict"
