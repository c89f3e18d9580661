#!/usr/bin/env bash
# scx report --pdf on the sample result: an A4 PDF whose text is the report's, laid out with the
# margins of property.ini (19 mm without one), the table seen in a picture of the page, and a PDF
# that cannot be written reported as a failure. The printing is scx-pdf's: scx links no Qt, finds
# scx-pdf beside itself or on PATH and passes on how it failed; scx-pdf needs no display whatever
# QT_QPA_PLATFORM says. A build without scx-pdf (no Qt) skips (77).
set -euo pipefail
scx=$1
src=$2        # data/ of the repository
printer=$3    # scx-pdf, or "none"
[ "$printer" != none ] || { echo "skipped: this build has no scx-pdf"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/sample_result.sh"
sample_result "$scx" "$src" "$work" "$work/home/CheckOut/RST/r.rst"
fail() { echo "$1"; exit 1; }

[ "$(dirname "$printer")" -ef "$(dirname "$scx")" ] || fail "scx-pdf is not built beside scx: $printer"
! ldd "$scx" | grep -i 'libQt' || fail "scx links Qt"
out=$("$scx" report r.rst --pdf "$work/sw.pdf" 2> "$work/err") || fail "scx report --pdf: $(cat "$work/err")"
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
grep -q "$work/missing" "$work/err" || fail "the failure does not name the missing folder: $(cat "$work/err")"
# Only a regular file or a new name becomes the PDF, an existing one only when asked, never a result.
mkfifo "$work/fifo"
cp "$work/home/CheckOut/RST/r.rst" "$work/kept.rst"
for target in "$work/sw.pdf" "$work/fifo" "$work/kept.rst" /dev/null; do
  "$scx" report r.rst --pdf "$target" 2> "$work/err" > /dev/null; [ $? -eq 1 ] || fail "--pdf $target was written"
  grep -q "$target" "$work/err" || fail "the refusal does not name $target: $(cat "$work/err")"
done
cmp -s "$work/home/CheckOut/RST/r.rst" "$work/kept.rst" && [ -p "$work/fifo" ] || fail "a refused target changed"
"$scx" report r.rst --yes --pdf "$work/sw.pdf" > /dev/null || fail "--yes does not replace the PDF"
set -e

# No display, and a platform that cannot start without one or does not exist: printed offscreen.
for platform in xcb wayland bogus; do
  rm -f "$work/env.pdf"
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=$platform "$scx" report r.rst --pdf "$work/env.pdf" \
    > /dev/null 2> "$work/err" || fail "QT_QPA_PLATFORM=$platform: $(cat "$work/err")"
  pdfinfo "$work/env.pdf" | grep -q "^Pages: *[1-9]" || fail "QT_QPA_PLATFORM=$platform: no PDF"
done

# scx-pdf on PATH when not beside scx; neither: a failure that names it.
mkdir "$work/lone"
cp "$scx" "$work/lone/scx"
PATH="$(dirname "$printer"):$PATH" "$work/lone/scx" report r.rst --pdf "$work/path.pdf" > /dev/null 2> "$work/err" \
  || fail "scx-pdf on PATH: $(cat "$work/err")"
[ -s "$work/path.pdf" ] || fail "scx-pdf on PATH wrote no PDF"
set +e
PATH=/usr/bin:/bin "$work/lone/scx" report r.rst --pdf "$work/none.pdf" > /dev/null 2> "$work/err"
[ $? -eq 1 ] && grep -q "scx-pdf" "$work/err" && [ ! -e "$work/none.pdf" ] || fail "without scx-pdf: $(cat "$work/err")"

# How scx-pdf ends becomes scx's failure: its reason as it is for exit code 1, else with the code.
printf '#!/bin/sh\necho "the reason" >&2\nexit $(cat "%s/code")\n' "$work" > "$work/lone/scx-pdf"
chmod +x "$work/lone/scx-pdf"
for code in 1 3; do
  echo $code > "$work/code"
  "$work/lone/scx" report r.rst --pdf "$work/none.pdf" > /dev/null 2> "$work/err"; [ $? -eq 1 ] || fail "exit $code passed"
  grep -q "the reason" "$work/err" || fail "exit $code: the reason is lost: $(cat "$work/err")"
  [ $code -eq 1 ] || grep -q "exited with code $code" "$work/err" || fail "exit $code is not said: $(cat "$work/err")"
done

# scx-pdf by itself: a missing page and a usage error.
"$printer" "$work/missing.html" "$work/x.pdf" 2> "$work/err"; [ $? -eq 1 ] || fail "scx-pdf: missing page"
grep -q "missing.html: no such file" "$work/err" || fail "scx-pdf: $(cat "$work/err")"
"$printer" --margins 1,2,3 "$work/sw.pdf" "$work/x.pdf" 2> "$work/err"; [ $? -eq 2 ] || fail "scx-pdf: three margins"
exit 0
