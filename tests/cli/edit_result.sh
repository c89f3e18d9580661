#!/usr/bin/env bash
# scx delete and scx privacy on the sample result: an install record, a software and a PC deleted
# with the counts following; personal columns blanked and the others kept; refused arguments
# change nothing.
set -euo pipefail
scx=$1
src=$2        # data/ of the repository
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rst=$work/home/CheckOut/RST/r.rst
source "$(dirname "$0")/sample_result.sh"
sample_result "$scx" "$src" "$work" "$rst"
fail() { echo "$1"; exit 1; }
has() { grep -qxF "$1" "$2" || { echo "missing: $1"; cat "$2"; exit 1; }; }

# Refused: no kind, two kinds, a row that is not there, no column to blank.
cp "$rst" "$work/before.rst"
set +e
for bad in "" "--software 0 --pc 0" "--software 99" "--pc x" "--install 3" "--install 3:0"; do
  # shellcheck disable=SC2086
  "$scx" delete r.rst $bad > /dev/null 2>&1; [ $? -eq 2 ] || fail "delete $bad: want exit 2"
done
"$scx" privacy r.rst > /dev/null 2>&1; [ $? -eq 2 ] || fail "privacy without a column: want exit 2"
"$scx" delete missing.rst --pc 0 > /dev/null 2>&1; [ $? -eq 1 ] || fail "missing result: want 1"
set -e
cmp -s "$rst" "$work/before.rst" || fail "a refused command changed the result"
# A selection that is not there is named: a record past the software's last, a missing row.
for bad in "--install 3:4|--install 3:4: software row 3 has 3 install records" "--install 99:1|--install 99:1: no such row: 99" \
           "--install 3:1 --install 0:9|--install 0:9: software row 0 has 1 install records"; do
  set +e
  # shellcheck disable=SC2086
  "$scx" delete r.rst ${bad%%|*} > /dev/null 2> "$work/err"; rc=$?
  set -e
  [ $rc -eq 2 ] && grep -qxF "scx delete: ${bad#*|}" "$work/err" || { echo "delete ${bad%%|*}: got $rc"; cat "$work/err"; exit 1; }
done
cmp -s "$rst" "$work/before.rst" || fail "a selection that is not there changed the result"

# One of Windows 10 Pro's three install records.
"$scx" delete r.rst --install 3:1 > "$work/out"
has "$rst: 1 install records deleted, 3 PCs, 7 software" "$work/out"
"$scx" licence r.rst > "$work/list"
has $'3\tWindows\tWindows 10 Pro\t2\t2\t0\t0' "$work/list"

# A software with its records, then a PC with its records.
"$scx" delete r.rst --software 3 > "$work/out"
has "$rst: 2 install records deleted, 3 PCs, 6 software" "$work/out"
"$scx" licence r.rst > "$work/list"
grep -q 'Windows 10 Pro' "$work/list" && fail "the software is still listed"
# A software counted without install records (typed-in counts) is none of a PC deletion's business.
"$scx" decode "$rst" | awk '{print} /^#SWLIST_START/{print "90\t1\t0\tTyped\tCounted\t0\t5\t-\t0\t-\t-\t-\t2\r"}' > "$work/typed.txt"
rm "$rst"
"$scx" encode "$work/typed.txt" "$rst"
"$scx" delete r.rst --pc 0 > /dev/null
"$scx" licence r.rst > "$work/list"
grep -q '^합계: PC 2대' "$work/list" || fail "PC count: $(tail -1 "$work/list")"
grep -qP '^\d+\tTyped\tCounted\t5\t2\t3\t60$' "$work/list" || { echo "typed counts"; cat "$work/list"; exit 1; }

# 사용자명 and IP blanked in every PC; group and PC name kept, install paths untouched.
"$scx" dump "$rst" > "$work/before"
"$scx" privacy r.rst --user --ip > "$work/out"
has "$rst: 2 PCs cleared" "$work/out"
"$scx" dump "$rst" > "$work/after"
# scx dump: a "#NAME (…)" line, the column names, the rows, an empty line.
rows() { awk -v name="$1" '$0 ~ "^" name " " { on = 1; getline; next } /^$/ { on = 0 } on' "$2"; }
rows '#USERINFO' "$work/after" | awk -F'\t' '{ if ($4 != "-" || $8 != "-" || $2 == "-" || $3 == "-") bad = 1; n++ }
  END { exit !(n == 2 && !bad) }' || fail "privacy: $(rows '#USERINFO' "$work/after")"
[ "$(rows '#PCHISTORY' "$work/before")" = "$(rows '#PCHISTORY' "$work/after")" ] || fail "install records changed"
echo "edit_result: ok"
