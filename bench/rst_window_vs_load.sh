#!/usr/bin/env bash
# The result window's steps on a large result against only loading it (bench/rst_window_vs_load.cpp),
# on a file made by the report benchmark's generator.
# usage: bench/rst_window_vs_load.sh [BUILD_DIR=build/release] [PCS=10000] [PROGRAMS=3000] [RECORDS=1000000]
set -euo pipefail
build=${1:-build/release}
pcs=${2:-10000}
programs=${3:-3000}
records=${4:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rst="$work/big.rst"
"$build/bench/report_vs_load" generate "$rst" "$pcs" "$programs" "$records"
echo "result file $(du -h "$rst" | cut -f1)"
SCX_HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
  "$build/bench/rst_window_vs_load" "$rst"
