#!/usr/bin/env bash
# Both usage reports of a large result against only loading that result, each job in a fresh
# process on the same generated file (median of five): reports / load, goal <= 1. The
# per-software export of every software is timed beside them. The machine's load average is printed
# with the figures: on a busy machine both jobs wait for the processor.
# usage: bench/report_vs_load.sh [BUILD_DIR=build/release] [PCS=10000] [PROGRAMS=3000] [RECORDS=1000000]
set -euo pipefail
build=${1:-build/release}
pcs=${2:-10000}
programs=${3:-3000}
records=${4:-1000000}
probe="$build/bench/report_vs_load"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rst="$work/big.rst"

"$probe" generate "$rst" "$pcs" "$programs" "$records"
"$probe" load "$rst" > /dev/null   # the file into the page cache
best() {  # the median of five runs of one job
  for _ in 1 2 3 4 5; do "$probe" "$@"; done | sort -n | sed -n 3p
}
before=$(cut -d' ' -f1-3 /proc/loadavg)
load=$(best load "$rst")
reports=$(best reports "$rst")
after=$(cut -d' ' -f1-3 /proc/loadavg)
export=$(best export "$rst")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "$pcs PCs, $programs programs, $records install records; result file $(du -h "$rst" | cut -f1) (median of 5)"
echo "load only        $load s"
echo "both reports     $reports s   $(ratio "$reports" "$load") x load   (goal <= 1)   pages: $(du -ch "$rst.out"/*.html | tail -1 | cut -f1)"
echo "load average     $before before, $after after the reports"
echo "export per SW    $export s   $(ratio "$export" "$load") x load"
