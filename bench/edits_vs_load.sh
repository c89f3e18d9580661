#!/usr/bin/env bash
# Editing many rows of a large result in one `scx` run against only loading it, each in a fresh
# process on a fresh copy of the same generated file (median of three): edit / load, goal <= 2 for
# any number of rows. Licence counts by name and by row, and deleting software, PCs and install
# records (one record of each of many software).
# usage: bench/edits_vs_load.sh [BUILD_DIR=build/release] [PROGRAMS=100000] [ROWS=10000]
set -euo pipefail
build=${1:-build/release}
programs=${2:-100000}
rows=${3:-10000}
probe="$build/bench/report_vs_load"
scx="$build/cli/scx"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SCX_HOME="$work/home"
mkdir -p "$SCX_HOME"
original="$work/original.rst"
rst="$work/big.rst"

"$probe" generate "$original" 10000 "$programs" 1000000
"$probe" load "$original" > /dev/null   # the file into the page cache
picked() { seq 0 $((programs / rows)) $((programs - 1)) | head -n "$rows"; }
picked | sed 's/.*/--set=제품 & 2024=0/' > "$work/set"
picked | sed 's/.*/--set-row=&=0/' > "$work/set-row"
picked | sed 's/.*/--software=&/' > "$work/software"
seq 0 9999 | head -n "$rows" | sed 's/.*/--pc=&/' > "$work/pc"
# The generated records are of the first 10,000 software or so: one record of each of `rows` of them.
with_records=$((programs < 10000 ? programs : 10000))
seq 0 $((with_records / rows > 0 ? with_records / rows : 1)) $((with_records - 1)) | head -n "$rows" \
  | sed 's/.*/--install=&:1/' > "$work/install"
timed() {  # seconds of one run of `scx VERB` with the options in file $2, on a fresh copy
  local start end opts
  mapfile -t opts < "$2"
  cp "$original" "$rst"
  start=$(date +%s.%N)
  "$scx" "$1" "$rst" "${opts[@]}" > /dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}
median() { sort -n | sed -n 2p; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
load=$(for _ in 1 2 3; do "$probe" load "$original"; done | median)
echo "$programs software, 10000 PCs, 1000000 install records; $rows rows an edit (median of 3)"
echo "load only                $load s"
for job in "licence set" "licence set-row" "delete software" "delete pc" "delete install"; do
  set -- $job
  took=$(for _ in 1 2 3; do timed "$1" "$work/$2"; done | median)
  printf '%-24s %s s   %s x load   (goal <= 2)\n' "$1 --$2" "$took" "$(ratio "$took" "$load")"
done
