#!/usr/bin/env bash
# The aggregation run of 1,000 inspection files x 200 programs (about 2,000 distinct programs,
# 50 packages) against iconv decoding its inputs and its output once, and the same run over
# 3,000 files against the 1,000-file run, in the same run of this script. Each job is a fresh
# process; every figure is the median of five runs.
# usage: bench/aggregate_vs_iconv.sh [BUILD_DIR=build/release]
set -euo pipefail
build=${1:-build/release}
probe="$build/bench/aggregation_vs_load"
scx="$build/cli/scx"
export SCX_HOME=$(mktemp -d)
trap 'rm -rf "$SCX_HOME"' EXIT

"$probe" generate 3000 200
"$probe" aggregate 1000 1 > /dev/null   # the files into the page cache, and the output once
ipt="$SCX_HOME/CheckOut/IPT"
{
  for f in $(seq 0 999); do "$scx" decode "$ipt/pc$f.ipt"; done
  "$scx" decode "$SCX_HOME/CheckOut/TLS/bench.tls"
} | iconv -f UTF-8 -t CP949 > "$SCX_HOME/decoded.cp949"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
seconds() {  # wall seconds of one command
  local t0 t1
  t0=$(date +%s.%N); "$@" > /dev/null; t1=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", b - a }'
}
runs=5
iconv_s=$(for _ in $(seq $runs); do seconds iconv -f CP949 -t UTF-8 "$SCX_HOME/decoded.cp949"; done | median)
agg1=$(for _ in $(seq $runs); do "$probe" aggregate 1000 1; done | median)
agg3=$(for _ in $(seq $runs); do "$probe" aggregate 3000 1; done | median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "1,000 and 3,000 files x 200 programs (median of $runs, fresh processes)"
echo "iconv of inputs + output  $iconv_s s"
echo "aggregate 1,000 files     $agg1 s   $(ratio "$agg1" "$iconv_s") x iconv   (goal <= 2.5)"
echo "aggregate 3,000 files     $agg3 s   $(ratio "$agg3" "$agg1") x 1,000 files   (goal <= 3.1)"
