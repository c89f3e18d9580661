#!/usr/bin/env bash
# scx scan on a sample PC laid out as a Wine prefix: the result file under the system's name, the
# rows as found, the name filter, the checks and the overwrite question, the registry values, and
# package folding with the edition's choice.
set -euo pipefail
scx=$1 make_target=$2 sampledb=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
home=$work/home
"$scx" db build "$sampledb" "$home" > /dev/null
"$make_target" "$work/pc" --windows10 KIM-PC \
  --exe 'C:\Program Files\Zip\zipster.exe|Bluefin Labs|Zipster|6.0.2|Zipster.exe' \
  --exe 'C:\Program Files\Gom\gomzip.exe|Gomdori Soft|Gomdori Zip|9, 1, 0, 3|GomZip.exe' \
  --file 'C:\Tools\billing.exe=MZ in-house' \
  --exe 'C:\Windows\System32\zipster.exe|Bluefin Labs|Zipster|6.0.2|Zipster.exe'
scan() { "$scx" --home "$home" scan --target "wine:$work/pc" "$@"; }

out=$(scan --group Sales --user 'Kim_Lee' --suffix 20261211 2> "$work/err")
echo "$out"
grep -q '파일 이름에는 다음 문자를 사용할 수 없습니다' "$work/err"
ipt=$home/CheckOut/IPT/Sales_KimLee_20261211.ipt
grep -qx "saved $ipt (4 rows)" <<<"$out"
grep -qP '^1\t1052\t블루핀랩스\t집스터 6\tzipster.exe\tC:\\Program Files\\Zip\\$' <<<"$out"
grep -qP '^1\t1081\t.*\tgomzip.exe\t' <<<"$out"   # key 2: "9, 1, 0, 3" is version 9
grep -qP '^2\t5002\t' <<<"$out"                   # user checklist by name
dump=$("$scx" dump "$ipt")
grep -qP '^Sales\tKIM-PC\tKimLee\t-\t-\t0\t' <<<"$dump"
grep -qP '^1\t1081\t.*\t4\t80\t곰돌이 압축\t1\t기업유료/개인무료\t' <<<"$dump"
# The four values, stored as UTF-16 text without a terminating zero ("Sales" below).
reg=$XDG_CONFIG_HOME/scrutinex/user.reg
grep -q '^\[Software\\\\Scrutinex\]' "$reg"
for value in FileName FilePath UserName; do grep -q "^\"$value\"=hex(1):" "$reg"; done
grep -qx '"GroupName"=hex(1):53,00,61,00,6c,00,65,00,73,00' "$reg"

# The file exists: --no keeps it (exit 1), --yes replaces it.
if scan --group Sales --user KimLee --suffix 20261211 --no 2> "$work/err"; then exit 1; fi
grep -q '는(은) 이미 있습니다' "$work/err"
scan --group Sales --user KimLee --suffix 20261211 --yes --quiet > "$work/out"
[ "$(wc -l < "$work/out")" = 1 ]

# Checks: no group name; a drive the target lacks; -o elsewhere.
if scan --user Kim 2> "$work/err"; then exit 1; fi
grep -q '회사(부서)명을 입력해 주세요' "$work/err"
set +e; scan --group G --disks Q > /dev/null 2>&1; rc=$?; set -e
[ "$rc" = 2 ]
scan --group G --user U --quiet -o "$work/elsewhere.ipt" | grep -qx "saved $work/elsewhere.ipt (4 rows)"
# --user-from-logon: the user logged on at the host (the terminal's login, else who runs scx);
# --user beside it is a usage error.
logon=$(logname 2>/dev/null || id -un)
scan --group G --user-from-logon --quiet -o "$work/logon.ipt" > /dev/null
"$scx" dump "$work/logon.ipt" | grep -qP "^G\tKIM-PC\t$(sed 's/[^A-Za-z0-9]//g' <<<"$logon")\t"
set +e; scan --group G --user U --user-from-logon > /dev/null 2>&1; rc=$?; set -e
[ "$rc" = 2 ]
# A folder the scanning user may not list is left out, counted and named on stderr (exit 0; with
# --strict exit 1, the result still saved); a prefix out of reach says why, not "missing". Root
# lists anything, so root runs these as nobody.
as_user() {
  if [ "$(id -u)" -eq 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi
}
chmod -R a+rwX "$work"
chmod 000 "$work/pc/drive_c/Program Files/Gom"
user_scan() { as_user "$scx" --home "$home" scan --target "wine:$work/pc" --group G --user U --quiet "$@"; }
user_scan -o "$work/partial.ipt" > "$work/out" 2> "$work/err"
grep -qx "saved $work/partial.ipt (3 rows)" "$work/out"
grep -qx 'scx scan: 점검하지 못한 폴더 1개, 파일 0개 (읽을 수 없음):' "$work/err"
grep -qx "scx scan: $work/pc/dosdevices/c:/Program Files/Gom" "$work/err"   # the path the walk took
set +e; user_scan --strict -o "$work/strict.ipt" > /dev/null 2>&1; rc=$?; set -e
[ "$rc" = 1 ] && [ -s "$work/strict.ipt" ]
chmod 755 "$work/pc/drive_c/Program Files/Gom"
chmod 000 "$work/pc"
set +e; user_scan -o "$work/none.ipt" > /dev/null 2> "$work/err"; rc=$?; set -e
chmod 755 "$work/pc"
[ "$rc" = 1 ] && grep -q "system.reg: Permission denied" "$work/err"
# The inspection options default to ScxSetting.ini: fonts only (the PC has none).
printf '[Setting]\r\nIsFontOnly=1\r\n' > "$home/ScxSetting.ini"
scan --group G --user U --quiet -o "$work/fonts.ipt" | grep -qx "saved $work/fonts.ipt (0 rows)"

# Package folding: Packaging of ScxSetting.ini only while IsClose is off, the edition asked on a
# terminal (candidates by name, one or more by number) or given by --edition, and nothing folded,
# with the reason, when there is neither.
# Two parts of the Acme Office suite, which has the editions Standard and Professional.
"$make_target" "$work/office" --windows10 LEE-PC \
  --exe 'C:\Program Files\Acme\Office17\word.exe|Acme Corporation|Acme Word|17.0.10000.2000|WORD.EXE' \
  --exe 'C:\Program Files\Acme\Office17\sheet.exe|Acme Corporation|Acme Sheet|17.0.10000.2000|SHEET.EXE'
office=(--home "$home" scan --target "wine:$work/office" --group G --user U --quiet)
scan_office() { "$scx" "${office[@]}" "$@"; }
# Runs scx scan with a terminal as standard input that has the lines of $1 typed ahead.
scan_on_terminal() {
  local typed=$1; shift
  python3 - "$typed" "$scx" "${office[@]}" "$@" <<'EOF'
import os, pty, subprocess, sys
master, slave = pty.openpty()
run = subprocess.Popen(sys.argv[2:], stdin=slave)
os.close(slave)
os.write(master, sys.argv[1].encode())
sys.exit(run.wait())
EOF
}
# The package rows of a result: PRODUCT and PRICE.
packages() { "$scx" dump "$1" | awk -F'\t' 'NF == 19 && $1 == "0" { print $4 "|" $10 }'; }
setting() { printf '[Setting]\r\nPackaging=%s\r\nIsClose=%s\r\n' "$1" "$2" > "$home/ScxSetting.ini"; }

# IsClose on: no folding; an edition given for it then is a usage error.
setting 1 1
scan_office -o "$work/close.ipt" 2> "$work/err" > /dev/null
[ -z "$(packages "$work/close.ipt")" ] || { echo "IsClose=1 folded"; exit 1; }
set +e; scan_office --edition 1 -o "$work/close2.ipt" > /dev/null 2> "$work/err"; rc=$?; set -e
[ "$rc" = 2 ] && grep -q 'nothing is folded' "$work/err" && [ ! -e "$work/close2.ipt" ]
# Where the result goes is checked before the scan: a missing folder, a FIFO.
set +e; scan_office -o "$work/missing/x.ipt" > /dev/null 2> "$work/err"; rc=$?; set -e
[ "$rc" = 1 ] && grep -q "$work/missing/x.ipt: no such folder $work/missing" "$work/err" && ! grep -q '점검' "$work/err"
mkfifo "$work/fifo.ipt"
set +e; timeout 20 "$scx" "${office[@]}" -o "$work/fifo.ipt" > /dev/null 2> "$work/err"; rc=$?; set -e
[ "$rc" = 1 ] && grep -q 'is not a regular file' "$work/err"

# No terminal and no --edition: nothing folded, and why.
setting 1 0
scan_office -o "$work/none.ipt" 2> "$work/err" > /dev/null
[ -z "$(packages "$work/none.ipt")" ] || { echo "folded without a choice"; exit 1; }
grep -q 'nothing folded: no terminal' "$work/err"

# --edition N: the N-th candidate; one beyond the candidates folds nothing.
out=$(scan_office --edition 2 -o "$work/two.ipt" 2> "$work/err")
grep -q '1 packages folded' <<<"$out"
[ "$(packages "$work/two.ipt")" = "Acme Office 2019(Professional)|520000" ]
grep -q '^  2  9001  Acme Office 2019(Professional)  520000$' "$work/err"
scan_office --edition 4 -o "$work/four.ipt" 2> "$work/err" > /dev/null
[ -z "$(packages "$work/four.ipt")" ]
grep -q 'no candidate 4' "$work/err"

# On a terminal: the candidates by name; nothing chosen is refused, 취소 asks first, then 1.
scan_on_terminal $'\nc\nn\n1\n' -o "$work/asked.ipt" 2> "$work/err" > /dev/null
grep -q '^  1  9001  Acme Office 2019(Standard)  420000$' "$work/err"
# The part row found last: folders are listed as NTFS lists them, sheet.exe before word.exe.
grep -q '^  3  1002  애크미 워드 2019  280000$' "$work/err"
grep -q '최소 1개 항목은 선택되어야 합니다.' "$work/err"
grep -q '해당 제품에 관한 패키징을 중단 하시겠습니까?' "$work/err"
[ "$(packages "$work/asked.ipt")" = "Acme Office 2019(Standard)|420000" ]
# Two chosen: two rows; 취소 answered 예: not folded.
scan_on_terminal $'1, 2\n' -o "$work/both.ipt" 2> /dev/null > /dev/null
[ "$(packages "$work/both.ipt" | wc -l)" = 2 ]
scan_on_terminal $'c\ny\n' -o "$work/cancelled.ipt" 2> /dev/null > /dev/null
[ -z "$(packages "$work/cancelled.ipt")" ]

# Values from outside: a serial number holding a TAB and a line break, a group pasted with a TAB
# and control characters keep their rows whole; a suffix that cannot make a file name, or a name
# the code page lacks, is refused before the scan (exit 1, the reason, nothing written).
"$make_target" "$work/hostile" --windows10 EVIL-PC \
  --exe 'C:\Program Files\Acme\Office17\word.exe|Acme Corporation|Acme Word|17.0.10000.2000|WORD.EXE' \
  --string $'HKEY_LOCAL_MACHINE\\SOFTWARE\\Acme\\Office\\17.0\\Registration|ProductID|A\tB\nC'
"$scx" --home "$home" scan --target "wine:$work/hostile" --group $'영업\t1팀\x1b[31m' --user Kim --quiet \
  -o "$work/hostile.ipt" | grep -qx "saved $work/hostile.ipt (2 rows)"
dump=$("$scx" dump "$work/hostile.ipt")
grep -qP '^영업 1팀 \[31m\tEVIL-PC\tKim\t' <<<"$dump"
grep -qP '^1\t1002\t.*\tA B C\t0\t10\t애크미 워드\t2\t-\t' <<<"$dump"
long=$(printf 'x%.0s' {1..200})
refused() {
  if "$scx" --home "$home" scan --target "wine:$work/hostile" "$@" > /dev/null 2> "$work/err"; then
    echo "accepted: $*"; exit 1
  fi
}
refused --group G --user U --suffix 2026/12
grep -q '결과파일명에는 다음 문자를 사용할 수 없습니다' "$work/err"
refused --group G --user 'Müller😀'
grep -q '사용자명에 저장할 수 없는 문자가 있습니다: ü😀' "$work/err"
refused --group "$long" --user "$long"
grep -q '결과파일명이 너무 깁니다' "$work/err"
[ -z "$(find "$home/CheckOut/IPT" -name 'G_U_*' -o -name 'x*')" ]
echo "scan: ok"
