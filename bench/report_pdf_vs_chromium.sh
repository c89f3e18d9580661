#!/usr/bin/env bash
# The PDF of each usage report of a large result, `scx report --pdf` against headless Chromium
# printing the same HTML file (`chromium --headless --print-to-pdf`), side by side in one run, each
# a whole command in a fresh process (best of REPEAT, default 3; a run that takes longer than 20
# minutes counts as failed): scx / chromium, limit 1.2. scx's time
# includes writing the page itself; the page's generation alone (what the report dialog does on
# every change) is printed beside it.
# usage: [REPEAT=N] bench/report_pdf_vs_chromium.sh [BUILD_DIR=build/release] [PCS=1000] [PROGRAMS=3000] [PER_PC=50]
# Needs Debian's chromium and poppler-utils (pdfinfo).
set -euo pipefail
build=${1:-build/release}
pcs=${2:-1000}
programs=${3:-3000}
per_pc=${4:-50}
scx=$(realpath "$build/cli/scx")
probe=$(realpath "$build/bench/report_vs_load")
command -v chromium > /dev/null || { echo "needs chromium (apt-get install chromium)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SCX_HOME="$work/home"
mkdir -p "$SCX_HOME/CheckOut/RST"
rst="$work/big.rst"
"$probe" generate "$rst" "$pcs" "$programs" $((pcs * per_pc))

# The SW report with 유형 on lists every program (by default shareware and freeware are left out).
sw=(report "$rst" --columns 0,1,2,3,4,5,6,8)
pc=(report "$rst" --pc)
"$scx" "${sw[@]}" -o "$work/html" > /dev/null
"$scx" "${pc[@]}" -o "$work/html" > /dev/null

repeat=${REPEAT:-3}
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" > /dev/null 2>&1 || { echo failed; return; }
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}
best() {
  local times
  times=$(for _ in $(seq "$repeat"); do seconds "$@"; done | grep -v failed | sort -n)
  echo "${times%%$'\n'*}" | grep . || echo failed
}
# As root Chromium's sandbox cannot start (nor can scx's engine's); its own header and footer are
# left out, as scx's PDF has none.
chromium_flags=(--headless --disable-gpu --no-first-run --no-pdf-header-footer)
[ "$(id -u)" -ne 0 ] || chromium_flags+=(--no-sandbox)
chromium_pdf() {
  timeout 1200 chromium "${chromium_flags[@]}" --user-data-dir="$(mktemp -d -p "$work")" --print-to-pdf="$2" "file://$1"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.2f", a / b; else printf "-" }'; }

echo "$pcs PCs, $programs programs, $per_pc programs per PC (best of $repeat)"
for report in SW PC; do
  if [ $report = SW ]; then args=("${sw[@]}"); else args=("${pc[@]}"); fi
  html="$work/html/$report별 사용현황.html"
  ours=$(best timeout 1200 "$scx" "${args[@]}" -o "$work/ours" --pdf "$work/ours.pdf")
  theirs=$(best chromium_pdf "$html" "$work/chromium.pdf")
  page=$(best "$scx" "${args[@]}" -o "$work/ours")
  pages_ours=$(pdfinfo "$work/ours.pdf" | awk '/^Pages:/ { print $2 }')
  pages_theirs=$(pdfinfo "$work/chromium.pdf" | awk '/^Pages:/ { print $2 }')
  echo "$report report: html $(du -h "$html" | cut -f1), scx report (page only) $page s"
  echo "  scx report --pdf   $ours s   $pages_ours pages"
  echo "  chromium           $theirs s   $pages_theirs pages"
  echo "  ratio              $(ratio "$ours" "$theirs")   (limit 1.2)"
done
