#!/usr/bin/env bash
# The .xlsx exports as a spreadsheet program reads them: headless LibreOffice Calc converts each
# workbook and the .xls page of the same result to CSV, and the two must show the same cells; the
# workbooks' sheet XML holds numbers and dates as number cells, no formula, a frozen and filtered
# caption row and columns as wide as their text. Values with markup or a formula's look arrive as
# plain text, in the workbooks and in the pages alike, and stay text when Calc saves a page as a
# workbook. Also the usage reports' workbooks (scx report --xlsx) with their totals.
#
#   bash tests/cli/xlsx_export.sh SCX DATA_DIR [OUT_DIR]
#
# Needs soffice (libreoffice-calc-nogui); the CSV files stay in OUT_DIR when given.
set -euo pipefail
scx=$(realpath "$1")
src=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=${3:-$work/csv}
mkdir -p "$out"
fail() { echo "$1"; exit 1; }
command -v soffice > /dev/null || fail "soffice is missing (apt-get install libreoffice-calc-nogui)"

source "$here/sample_result.sh"
sample_result "$scx" "$src" "$work" "$work/sample.rst"

# A PC and software carrying markup and formula-like values in every kind of column.
formula="=cmd|' /C calc'!A0"
{
  printf '#HEADER_START\r\n2\r\n#HEADER_END\r\n#BASEINFO_START\r\n#BASEINFO_END\r\n'
  printf '#USERINFO_START\r\n0\t<i>영업부</i>\tPC-1\tA&B<img src=x>\t-\t-\t0\t+10.0.0.1\r\n'
  printf '1\t@SUM(1)\t=2*3\t-2+3\t-\t-\t1\t10.0.0.2\r\n#USERINFO_END\r\n'
  printf '#SWLIST_START\r\n0\t1\t0\tAcme & Sons\t%s\t1000\t1\t<u>OS</u>\t0\t-\t-\t-\t0\r\n#SWLIST_END\r\n' "$formula"
  printf '#PCHISTORY_START\r\n0\t0\ta<b>.exe\tC:\\\\<x>\\\\\t2026-02-30\t%s\t2025-03-02\r\n' "$formula"
  printf '1\t0\t=1+1\tD:\\\\\t2026-12-01\t007\t-\r\n#PCHISTORY_END\r\n'
} > "$work/hostile.txt"
"$scx" encode "$work/hostile.txt" "$work/hostile.rst"

mkdir -p "$work/xls" "$work/xlsx"
for doc in sample hostile; do
  for kind in sw pc; do
    xls=$("$scx" export "$work/$doc.rst" "--per-$kind" -o "$work/x" 2> /dev/null)
    xlsx=$("$scx" export "$work/$doc.rst" "--per-$kind" --xlsx -o "$work/x" 2> /dev/null)
    [[ "$xlsx" == *.xlsx ]] || fail "workbook name: $xlsx"
    mv "$xls" "$work/xls/$doc-$kind.xls"
    mv "$xlsx" "$work/xlsx/$doc-$kind.xlsx"
  done
  mv "$("$scx" report "$work/$doc.rst" --xlsx --columns 0,1,2,3,4,5,6,7,8 -o "$work/x")" "$work/xlsx/$doc-sw-report.xlsx"
  mv "$("$scx" report "$work/$doc.rst" --xlsx --pc --columns 0,1,2,3,4,5,6 -o "$work/x")" "$work/xlsx/$doc-pc-report.xlsx"
done

# Two starts of Calc for all files: the pages need the HTML filter, the workbooks must not get it.
csv='csv:Text - txt - csv (StarCalc):44,34,76,1'
profile="-env:UserInstallation=file://$work/lo"
soffice --headless "$profile" --infilter="HTML (StarCalc)" --convert-to "$csv" --outdir "$out/xls" "$work"/xls/*.xls \
  > /dev/null 2>&1
soffice --headless "$profile" --convert-to "$csv" --outdir "$out" "$work"/xlsx/*.xlsx > /dev/null 2>&1
# The pages saved as workbooks by Calc, as a user converting them would.
soffice --headless "$profile" --infilter="HTML (StarCalc)" --convert-to xlsx --outdir "$out/xls-xlsx" \
  "$work"/xls/hostile-*.xls > /dev/null 2>&1

failed=0
for doc in sample hostile; do
  for kind in sw pc; do
    python3 "$here/xlsx_cells.py" same "$out/xls/$doc-$kind.csv" "$out/$doc-$kind.csv" || failed=1
  done
done
python3 "$here/xlsx_cells.py" sheet "$work/xlsx/sample-sw.xlsx" "김철수" || failed=1
python3 "$here/xlsx_cells.py" sheet "$work/xlsx/sample-pc.xlsx" "애크미 워드 2019" || failed=1
python3 "$here/xlsx_cells.py" sheet "$work/xlsx/hostile-sw.xlsx" "$formula" "A&B<img src=x>" "+10.0.0.1" "@SUM(1)" "-2+3" \
  "a<b>.exe" "2026-02-30" "007" "=2*3" "=1+1" || failed=1
python3 "$here/xlsx_cells.py" sheet "$work/xlsx/hostile-pc.xlsx" "$formula" "Acme & Sons" "<u>OS</u>" || failed=1
python3 "$here/xlsx_cells.py" sheet "$work/xlsx/sample-sw-report.xlsx" || failed=1
python3 "$here/xlsx_cells.py" sheet "$work/xlsx/hostile-pc-report.xlsx" "$formula" || failed=1

# Calc shows the formula-like values as they are, never a result or an error: in the workbooks and
# in the pages (a quoted cell is a text cell), and in the workbooks Calc makes of the pages.
for got in "$out/hostile-sw.csv" "$out/xls/hostile-sw.csv"; do
  for value in "$formula" "@SUM(1)" "-2+3" "=2*3" "=1+1" "+10.0.0.1" "007"; do
    grep -qF "\"$value\"" "$got" || fail "$got: $value is not plain text"
  done
done
grep -q '^1,' "$out/xls/hostile-sw.csv" || fail "the page's row number is no longer a number"
for book in "$out"/xls-xlsx/hostile-*.xlsx; do
  python3 - "$book" <<'PY' || fail "$book: Calc made a formula of a page's value"
import sys, zipfile
book = zipfile.ZipFile(sys.argv[1])
sys.exit(any(b"<f>" in book.read(n) or b"<f " in book.read(n) for n in book.namelist() if n.startswith("xl/worksheets/")))
PY
done
# The usage report's totals as Calc computes nothing but reads the numbers: 11 installs, 5 licences.
grep -qF '"합 계","총 3대(PC), SW 7종, 11개",,,11,5,6,,"1,649,000",' "$out/sample-sw-report.csv" \
  || fail "SW report totals: $(grep '합 계' "$out/sample-sw-report.csv")"
grep -qF '"총 합계 : 11개"' "$out/sample-pc-report.csv" || fail "PC report total"

[ $failed -eq 0 ] || exit 1
echo "xlsx exports: $(ls "$work/xlsx" | wc -l) workbooks read by Calc"
