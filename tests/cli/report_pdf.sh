#!/usr/bin/env bash
# scx report --pdf on the sample result: an A4 PDF whose text is the report's, laid out with the
# margins of property.ini (19 mm without one), the table seen in a picture of the page, and a PDF
# that cannot be written reported as a failure. A build without the browser engine skips (77).
set -euo pipefail
scx=$1
src=$2        # data/ of the repository
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/sample_result.sh"
sample_result "$scx" "$src" "$work" "$work/home/CheckOut/RST/r.rst"
fail() { echo "$1"; exit 1; }

if ! out=$("$scx" report r.rst --pdf "$work/sw.pdf" 2> "$work/err"); then
  grep -q "built without the browser engine" "$work/err" && { echo "skipped: $(cat "$work/err")"; exit 77; }
  fail "scx report --pdf: $(cat "$work/err")"
fi
[ "$out" = "$SCX_HOME/CheckOut/RST/SW별 사용현황.html"$'\n'"$work/sw.pdf" ] || fail "printed paths: $out"
pdfinfo "$work/sw.pdf" | grep -q "^Page size: *59[45].* x 84[12].* pts (A4)" || fail "not A4: $(pdfinfo "$work/sw.pdf")"
pdftotext -layout "$work/sw.pdf" "$work/sw.txt"
for text in "SW별 사용현황" "총 3대(PC), SW 7종, 7개" "Acme Office 2019(Standard)" "영리 및 민/형사상 증거자료로 활용할 수 없습니다."; do
  grep -qF "$text" "$work/sw.txt" || fail "the PDF lacks: $text"
done

# The leftmost word starts at the left margin (plus the table's own few points).
left_edge() { pdftotext -bbox "$1" - | grep -o 'xMin="[0-9.]*"' | tr -dc '0-9.\n' | sort -n | awk 'NR == 1'; }
within() { awk -v x="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(x >= lo && x <= hi) }'; }
edge=$(left_edge "$work/sw.pdf")
within "$edge" 54 66 || fail "left edge $edge pt with the default 19 mm (53.9 pt)"
printf '[Print]\r\nmargin_left=50\r\n' > "$SCX_HOME/property.ini"
"$scx" report r.rst --pc --pdf "$work/pc.pdf" > /dev/null
edge=$(left_edge "$work/pc.pdf")
within "$edge" 141 153 || fail "left edge $edge pt with margin_left=50 (141.7 pt)"

# The PC report as a picture: its header rows are lavender (#E6E6FA), its notice red.
pdftoppm -r 40 -f 1 -l 1 -singlefile "$work/pc.pdf" "$work/pc"
python3 - "$work/pc.ppm" <<'PY' || fail "the picture of the PC report lacks its table"
import sys
data = open(sys.argv[1], "rb").read()
fields = data.split(maxsplit=4)
width, height, pixels = int(fields[1]), int(fields[2]), fields[4]
rgb = [tuple(pixels[i:i + 3]) for i in range(0, width * height * 3, 3)]
lavender = sum(1 for r, g, b in rgb if abs(r - 230) < 6 and abs(g - 230) < 6 and abs(b - 250) < 6)
red = sum(1 for r, g, b in rgb if r > 200 and g < 160 and b < 160)
sys.exit(0 if lavender > 500 and red > 20 else 1)
PY

set +e
"$scx" report r.rst --pdf "$work/missing/x.pdf" 2> "$work/err" > /dev/null; [ $? -eq 1 ] || fail "unwritable PDF"
grep -q "x.pdf" "$work/err" || fail "the failure does not name the PDF: $(cat "$work/err")"
# Only a regular file or a new name becomes the PDF, an existing one only when asked, never a result.
mkfifo "$work/fifo"
cp "$work/home/CheckOut/RST/r.rst" "$work/kept.rst"
for target in "$work/sw.pdf" "$work/fifo" "$work/kept.rst" /dev/null; do
  "$scx" report r.rst --pdf "$target" 2> "$work/err" > /dev/null; [ $? -eq 1 ] || fail "--pdf $target was written"
  grep -q "$target" "$work/err" || fail "the refusal does not name $target: $(cat "$work/err")"
done
cmp -s "$work/home/CheckOut/RST/r.rst" "$work/kept.rst" && [ -p "$work/fifo" ] || fail "a refused target changed"
"$scx" report r.rst --yes --pdf "$work/sw.pdf" > /dev/null || fail "--yes does not replace the PDF"
exit 0
