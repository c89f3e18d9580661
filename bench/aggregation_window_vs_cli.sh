#!/usr/bin/env bash
# 취합 from the workstation's window against `scx aggregate` of the same inspection results, each
# run in a fresh process on the same generated data, alternating (best of three each):
#   window / scx aggregate   (limit 1.1)
# The window's time runs from the command to the new total list's window being open (which scx
# does not do: the figure of the run alone, until the file is written, is printed beside it), and
# holds the run window's two pauses of 0.5 s (so its texts can be read); the figures without them
# are printed too. Also printed: the files whose progress the window showed (one per file) and
# the longest the frame went without handling events during the run.
# usage: bench/aggregation_window_vs_cli.sh [BUILD_DIR=build/release] [FILES=1000] [ROWS=200]
set -euo pipefail
build=${1:-build/release}
files=${2:-1000}
rows=${3:-200}
export SCX_HOME=$(mktemp -d)
trap 'rm -rf "$SCX_HOME"' EXIT

"$build/bench/aggregation_vs_load" generate "$files" "$rows"
"$build/bench/aggregation_vs_load" load "$files" 1 > /dev/null   # the files into the page cache
names=()
for ((f = 0; f < files; f++)); do names+=("pc$f.ipt"); done
cli_run() {
  local start end
  start=$(date +%s.%N)
  "$build/cli/scx" aggregate -o "$SCX_HOME/cli.tls" "${names[@]}" 2> /dev/null > /dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}
window_runs=()
cli_runs=()
for _ in 1 2 3; do
  rm -f "$SCX_HOME/window.tls" "$SCX_HOME/cli.tls"
  window_runs+=("$("$build/bench/aggregation_window_probe" "$SCX_HOME/window.tls")")
  cli_runs+=("$(cli_run)")
done
best_window=$(printf '%s\n' "${window_runs[@]}" | sort -n | head -1)
best_cli=$(printf '%s\n' "${cli_runs[@]}" | sort -n | head -1)
read -r window run shown worst <<< "$best_window"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
less_pauses() { awk -v a="$1" 'BEGIN { printf "%.3f", a - 1.0 }'; }
echo "$files files x $rows programs (best of 3, alternating)"
echo "scx aggregate                      $best_cli s"
echo "window, until the total list opens $window s   $(ratio "$window" "$best_cli") x scx aggregate   (limit 1.1)"
echo "  without the two 0.5 s pauses     $(less_pauses "$window") s   $(ratio "$(less_pauses "$window")" "$best_cli") x"
echo "  the run alone (file written)     $run s; without the pauses $(less_pauses "$run") s   $(ratio "$(less_pauses "$run")" "$best_cli") x"
echo "progress shown for $shown of $files files; longest the frame went without handling events: $worst ms"
