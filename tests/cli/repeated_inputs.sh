#!/usr/bin/env bash
# Inputs given twice count once, an interrupted add-ipt can be run again, a file already in
# CheckOut/IPT is added where it is, and a merge that merges nothing writes nothing.
set -euo pipefail
scx=$1
src=$2        # data/ of the repository
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ipt=$work/home/CheckOut/IPT
rst=$work/home/CheckOut/RST/r.rst
source "$(dirname "$0")/sample_result.sh"
sample_result "$scx" "$src" "$work" "$rst"
fail() { echo "$1"; shift; for f in "$@"; do cat "$f"; done; exit 1; }
run() { set +e; "$@" > "$work/out" 2> "$work/err"; rc=$?; set -e; }
section() { "$scx" dump "$2" | awk -v name="$1" '$0 ~ "^" name " " { on = 1; getline; next } /^$/ { on = 0 } on'; }
count() { section "$1" "$2" | wc -l; }

# The same file under several spellings and a link: taken once, each repeat told.
ln -s "$ipt/pc1.ipt" "$work/link.ipt"
run "$scx" aggregate -o "$work/twice.tls" pc1.ipt "$ipt/pc1.ipt" "$ipt/../IPT/pc1.ipt" "$work/link.ipt" pc2.ipt
[ $rc -eq 0 ] || fail "aggregate: want 0, got $rc" "$work/err"
[ "$(grep -c ': given again, taken once$' "$work/err")" -eq 3 ] || fail "aggregate: repeats told" "$work/err"
grep -qx '2/2 (100.00%) .*pc2.ipt' "$work/err" || fail "aggregate: progress counts each file once" "$work/err"
[ "$(count '#USERINFO' "$work/twice.tls")" -eq 2 ] || fail "aggregate: want 2 PCs"

# Rows given twice: one software row, one spreadsheet row.
run "$scx" result -o "$work/marked.rst" "$work/all.tls" --mark 0,0,0
[ $rc -eq 0 ] && [ "$(grep -c -- '--mark: row 0 given again, taken once' "$work/err")" -eq 2 ] || fail "--mark" "$work/err"
[ "$(count '#SWLIST' "$work/marked.rst")" -eq 1 ] || fail "--mark 0,0,0: want one software row"
run "$scx" export r.rst --per-sw --rows 1,1 -o "$work/once"
[ $rc -eq 0 ] && grep -qF -- '--rows: row 1 given again, taken once' "$work/err" || fail "--rows" "$work/err"
"$scx" export r.rst --per-sw --rows 1 -o "$work/single" > /dev/null 2>&1
cmp -s "$work"/once/*.xls "$work"/single/*.xls || fail "--rows 1,1: not the export of row 1"

# merge: one result given twice (and through a link) is merged once; the result itself never.
cp "$rst" "$work/other.rst"
ln -s "$work/other.rst" "$work/other-link.rst"
cp "$rst" "$work/one.rst"
"$scx" merge "$work/one.rst" "$work/other.rst" > /dev/null
run "$scx" merge r.rst "$work/other.rst" "$work/other.rst" "$work/other-link.rst"
[ $rc -eq 0 ] && [ "$(grep -c ': given again, merged once$' "$work/err")" -eq 2 ] || fail "merge twice" "$work/err"
[ "$(section '#SWLIST' "$rst")" = "$(section '#SWLIST' "$work/one.rst")" ] || fail "merge twice: counts differ from one merge"
[ "$(count '#USERINFO' "$rst")" -eq 6 ] || fail "merge twice: want 6 PCs"

# A merge that merges nothing leaves the result's bytes alone (no sort, no save).
cp "$rst" "$work/before.rst"
run "$scx" merge r.rst --no "$work/all.tls" "$rst"
[ $rc -eq 1 ] || fail "merge of nothing: want 1, got $rc" "$work/err"
grep -qF "$rst: the result itself" "$work/err" && grep -qF "2 of 2 results could not be merged; $rst not written" "$work/err" || fail "merge of nothing" "$work/err"
cmp -s "$rst" "$work/before.rst" || fail "a merge of nothing rewrote the result"
[ ! -e "$rst.bak" ] || fail "a merge of nothing left a .bak"

# add-ipt of a file in CheckOut/IPT (where scan writes): added, and it stays there.
another_pc "$scx" "$src" PC-NEW1 "$ipt/new1.ipt"
run "$scx" add-ipt r.rst "$ipt/new1.ipt" "$ipt/new1.ipt"
[ $rc -eq 0 ] && grep -qF "$rst: 1 added, 7 PCs" "$work/out" || fail "add-ipt in place" "$work/out" "$work/err"
grep -qF "$ipt/new1.ipt: given again, taken once" "$work/err" || fail "add-ipt: repeat told" "$work/err"
[ -s "$ipt/new1.ipt" ] || fail "add-ipt: the file in CheckOut/IPT went"

# An add stopped after its save and before its moves (kill -9), run again: the PCs the result
# holds are named and not counted twice; their files move in now.
mkdir -p "$work/in"
another_pc "$scx" "$src" PC-NEW2 "$work/in/new2.ipt"
another_pc "$scx" "$src" PC-NEW3 "$work/in/new3.ipt"
cp "$work/in/new2.ipt" "$work/new2.keep"
"$scx" add-ipt r.rst "$work/in/new2.ipt" > /dev/null
mv "$ipt/new2.ipt" "$work/in/new2.ipt"
cmp -s "$work/in/new2.ipt" "$work/new2.keep" || fail "setup"
# What the run should come to: the result with PC-NEW3 alone added.
cp "$rst" "$work/alone.rst"
mkdir "$work/alone"
cp "$work/in/new3.ipt" "$work/alone/new3-copy.ipt"
"$scx" add-ipt "$work/alone.rst" "$work/alone/new3-copy.ipt" > /dev/null
run "$scx" add-ipt r.rst "$work/in/new2.ipt" "$work/in/new3.ipt"
[ $rc -eq 0 ] || fail "add-ipt again: want 0, got $rc" "$work/err"
grep -qF "$work/in/new2.ipt: not added again, its PC is in the result already (개발팀, PC-NEW2, " "$work/err" \
  || fail "add-ipt again: not named" "$work/err"
grep -qF "$rst: 1 added, 1 already in the result, 9 PCs" "$work/out" || fail "add-ipt again: summary" "$work/out"
[ ! -e "$work/in/new2.ipt" ] && [ -e "$ipt/new2.ipt" ] && [ -e "$ipt/new3.ipt" ] || fail "add-ipt again: moves"
[ "$(section '#SWLIST' "$rst")" = "$(section '#SWLIST' "$work/alone.rst")" ] || fail "add-ipt again: counted twice"
run "$scx" add-ipt r.rst "$ipt/new2.ipt" "$ipt/new3.ipt"
[ $rc -eq 0 ] && grep -qF "$rst: 0 added, 2 already in the result, 9 PCs" "$work/out" || fail "third add" "$work/out"
echo "repeated inputs: ok"
