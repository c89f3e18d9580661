#!/usr/bin/env bash
# Setting the licence counts of many software in one `scx licence` run against only loading the
# result, each in a fresh process on the same generated file (median of three): set / load, goal
# <= 2 for any number of options (--set by name and --set-row alike).
# usage: bench/licence_vs_load.sh [BUILD_DIR=build/release] [PROGRAMS=100000] [OPTIONS=10000]
set -euo pipefail
build=${1:-build/release}
programs=${2:-100000}
options=${3:-10000}
probe="$build/bench/report_vs_load"
scx="$build/cli/scx"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SCX_HOME="$work/home"
mkdir -p "$SCX_HOME"
rst="$work/big.rst"

"$probe" generate "$rst" 10000 "$programs" 1000000
"$probe" load "$rst" > /dev/null   # the file into the page cache
seq 0 $((programs / options)) $((programs - 1)) | head -n "$options" | sed 's/.*/--set=제품 & 2024=0/' > "$work/by-name"
seq 0 $((programs / options)) $((programs - 1)) | head -n "$options" | sed 's/.*/--set-row=&=0/' > "$work/by-row"
timed() {  # seconds of one run of scx licence with the options in file $1
  local start end opts
  mapfile -t opts < "$1"
  start=$(date +%s.%N)
  "$scx" licence "$rst" "${opts[@]}" > /dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}
median() { sort -n | sed -n 2p; }
load=$(for _ in 1 2 3; do "$probe" load "$rst"; done | median)
byname=$(for _ in 1 2 3; do timed "$work/by-name"; done | median)
byrow=$(for _ in 1 2 3; do timed "$work/by-row"; done | median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "$programs software, 10000 PCs, 1000000 install records; $options options a run (median of 3)"
echo "load only          $load s"
echo "licence --set      $byname s   $(ratio "$byname" "$load") x load   (goal <= 2)"
echo "licence --set-row  $byrow s   $(ratio "$byrow" "$load") x load   (goal <= 2)"
