#!/usr/bin/env bash
# scx unknown on total lists aggregated from sample PCs: the ranking and its counts, the table's
# columns lined up with Korean names (names with terminal controls or a line break on their own
# line, escaped on a terminal), the proposal file filled in and built into the database so
# that the next scan identifies those programs, and a total list with nothing unknown.
set -euo pipefail
scx=$1 make_target=$2 sampledb=$3 python=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
home=$work/home
"$scx" db build "$sampledb" "$home" > /dev/null

# Three PCs: Nova Paint on all three, 까치 메모 on one, Zipster (in the checklist) on two.
nova='C:\Program Files\Nova\novapaint.exe'
memo='C:\Program Files\Kkachi\kmemo.exe'
zip='C:\Program Files\Zip\zipster.exe'
"$make_target" "$work/pc1" --windows10 PC-1 \
  --exe "$nova|Nova Works|Nova Paint|4.2.1|NovaPaint.exe" --app-path "novapaint.exe|$nova" \
  --exe "$memo|Kkachi Soft|까치 메모|2.0|KMemo.exe" --app-path "kmemo.exe|$memo" \
  --exe "$zip|Bluefin Labs|Zipster|6.0.2|Zipster.exe"
"$make_target" "$work/pc2" --windows10 PC-2 \
  --exe "$nova|Nova Works|Nova Paint|4.3.0|NovaPaint.exe" --app-path "novapaint.exe|$nova" \
  --exe "$zip|Bluefin Labs|Zipster|6.0.2|Zipster.exe"
"$make_target" "$work/pc3" --windows10 PC-3 \
  --exe "$nova|NOVA WORKS|NOVA PAINT|5.0|NovaPaint.exe" --app-path "novapaint.exe|$nova"
scan() { "$scx" --home "$home" scan --target "wine:$work/$1" --group G --user "$1" --quiet -o "$work/$1.ipt" > /dev/null; }
for pc in pc1 pc2 pc3; do scan $pc; done
# Two total lists, PC-2 in both. A total list keeps the version-resource values of a program as it
# first met it, so the versions gather across lists (PC-3 comes first in the second).
aggregate() { "$scx" --home "$home" aggregate -o "$work/$1.tls" "${@:2}" > /dev/null 2>&1; }
aggregate first "$work/pc1.ipt" "$work/pc2.ipt"
aggregate second "$work/pc3.ipt" "$work/pc2.ipt"
unknown() { "$scx" --home "$home" unknown "$@"; }

# Ranked by PCs; letter case aside, NOVA PAINT is Nova Paint; versions are the major parts the
# scan keeps; PC-2's install is one install.
unknown "$work/first.tls" "$work/second.tls" > "$work/table"
cat "$work/table"
[ "$(wc -l < "$work/table")" = 3 ]
grep -qP '^순위\s+PC수\s+설치수\s+저작권사\s+프로그램명\s+원본파일명\s+버전\s+DB\s+경로 예$' "$work/table"
grep -qP '^1\s+3\s+3\s+Nova Works\s+Nova Paint\s+NovaPaint.exe\s+4, 5\s+-\s+C:\\Program Files\\Nova\\novapaint.exe$' "$work/table"
grep -qP '^2\s+1\s+1\s+Kkachi Soft\s+까치 메모\s+KMemo.exe\s+2\s+-\s+' "$work/table"
# Every column starts at the same terminal column on every line, Hangul being two columns wide.
"$python" - "$work/table" <<'PY'
import re, sys, unicodedata
def width(s): return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in s)
starts = [[width(line[:m.start()]) for m in re.finditer(r"\S+(?: \S+)*", line)]
          for line in open(sys.argv[1], encoding="utf-8").read().splitlines()]
assert all(s == starts[0] for s in starts), starts
PY
# A total list from elsewhere whose names carry terminal controls and a line break: every program
# keeps one line of the table, the controls as they are into a pipe and escaped on a terminal
# (script gives the command one), and the proposal rows hold the names made safe cells.
"$scx" decode "$work/first.tls" | "$python" -c '
import sys
text = sys.stdin.buffer.read().decode("utf-8")
sys.stdout.buffer.write(text.replace("Kkachi Soft", "Kkachi\x1b]0;pwned\x07Soft").replace("까치 메모", "까치\n메모").encode())
' > "$work/evil.txt"
"$scx" encode "$work/evil.txt" "$work/evil.tls"
unknown "$work/evil.tls" > "$work/table"
[ "$(wc -l < "$work/table")" = 3 ]
grep -qP '^2\s+1\s+1\s+Kkachi\e\]0;pwned\aSoft\s+까치 메모\s+KMemo.exe\s' "$work/table"
script -qc "'$scx' --home '$home' unknown '$work/evil.tls'" /dev/null | tr -d '\r' > "$work/table"
[ "$(wc -l < "$work/table")" = 3 ]
grep -qP '^2\s+1\s+1\s+Kkachi\\x1B\]0;pwned\\x07Soft\s+까치\\x0A메모\s+KMemo.exe\s' "$work/table"
"$python" - "$work/table" <<'PY'
import re, sys, unicodedata
def width(s): return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in s)
starts = [[width(line[:m.start()]) for m in re.finditer(r"\S+(?: \S+)*", line)]
          for line in open(sys.argv[1], encoding="utf-8").read().splitlines()]
assert all(s == starts[0] for s in starts), starts
PY
unknown -o "$work/evil.tsv" "$work/evil.tls" > /dev/null
grep -qP '^-\tKkachi \]0;pwned Soft\t까치 메모\t2\tKMemo.exe\tkmemo.exe(\t-){8}$' "$work/evil.tsv"
if grep -qP '[\x00-\x08\x0b-\x1f\x7f]' "$work/evil.tsv"; then echo "control characters in the proposals"; exit 1; fi

unknown --min-pcs 2 "$work/first.tls" "$work/second.tls" | grep -c 'Paint\|메모' | grep -qx 1
set +e; unknown --min-pcs 0 "$work/first.tls" "$work/second.tls" > /dev/null 2>&1; rc=$?; set -e
[ "$rc" = 2 ]
set +e; unknown "$work/missing.tls" > /dev/null 2> "$work/err"; rc=$?; set -e
[ "$rc" = 1 ] && grep -q 'missing.tls' "$work/err"

# The proposals: one row per version, the maintainer's columns "-".
unknown -o "$work/proposals.tsv" "$work/first.tls" "$work/second.tls" | grep -qx "$work/proposals.tsv: 2 programs proposed"
grep -qP '^-\tNova Works\tNova Paint\t4\tNovaPaint.exe\tnovapaint.exe(\t-){8}$' "$work/proposals.tsv"
grep -qP '^-\tNova Works\tNova Paint\t5\tNovaPaint.exe\tnovapaint.exe(\t-){8}$' "$work/proposals.tsv"
grep -qP '^-\tKkachi Soft\t까치 메모\t2\tKMemo.exe\tkmemo.exe(\t-){8}$' "$work/proposals.tsv"
# The file is there now: replaced only when asked; never a device, a FIFO or a record file.
mkfifo "$work/fifo"
for target in "$work/proposals.tsv" /dev/null "$work/fifo" "$work/first.tls"; do
  set +e; unknown -o "$target" "$work/first.tls" > /dev/null 2> "$work/err"; rc=$?; set -e
  [ "$rc" = 1 ] && grep -q "$target" "$work/err"
done
[ -p "$work/fifo" ] && [ -c /dev/null ] && "$scx" dump "$work/first.tls" > /dev/null
unknown --yes -o "$work/proposals.tsv" "$work/first.tls" "$work/second.tls" | grep -q "2 programs proposed"
# Filled in as a maintainer would (their own IDs, names, prices, types and groups), appended to the
# checklist's source, built.
cp -r "$sampledb" "$work/db"
id=2000
sed -n '/^DB_ID\t/,$p' "$work/proposals.tsv" | tail -n +2 | while IFS=$'\t' read -r dbid co pr ver orig exe rest; do
  case $dbid in '#'*) echo "$dbid$co"; continue;; esac
  id=$((id + 1))
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' \
    "$id" "$co" "$pr" "$ver" "$orig" "$exe" "$co" "$pr $ver" 10000 0 200 "$pr" "$ver" -
done >> "$work/db/windowchecklist.tsv"
"$scx" db build "$work/db" "$home" > /dev/null

# The old total list's programs are now known; the next scan identifies them.
unknown "$work/first.tls" "$work/second.tls" | grep -cP '\s확인됨\s' | grep -qx 2
unknown -o "$work/none.tsv" "$work/first.tls" "$work/second.tls" | grep -qx "$work/none.tsv: 0 programs proposed"
out=$("$scx" --home "$home" scan --target "wine:$work/pc1" --group G --user again -o "$work/again.ipt")
grep -qP '^1\t200[1-3]\tNova Works\tNova Paint 4\tnovapaint.exe\t' <<<"$out"
grep -qP '^1\t200[1-3]\tKkachi Soft\t까치 메모 2\tkmemo.exe\t' <<<"$out"
if grep -qP '^2\t' <<<"$out"; then exit 1; fi
aggregate again "$work/again.ipt"
[ "$(unknown "$work/again.tls" | wc -l)" = 1 ]

# A total list whose #KEYLIST is empty: the captions only, exit 0.
"$make_target" "$work/known" --windows10 PC-K --exe "$zip|Bluefin Labs|Zipster|6.0.2|Zipster.exe"
scan known
aggregate known "$work/known.ipt"
"$scx" dump "$work/known.tls" | sed -n '/#KEYLIST/,$p' | grep -c . | grep -qx 2   # section and columns only
unknown "$work/known.tls" > "$work/table"
[ "$(wc -l < "$work/table")" = 1 ] && grep -q '^순위' "$work/table"
echo ok
