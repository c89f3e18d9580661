#!/usr/bin/env bash
# scx identify on a Wine prefix laid out by hand: the facts come from its registry, one
# "key: value" line each (escaped on a terminal); bad targets exit 1 with the reason, bad arguments 2.
set -euo pipefail
scx=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prefix=$work/prefix
mkdir -p "$prefix/drive_c/windows" "$prefix/dosdevices"
ln -s ../drive_c "$prefix/dosdevices/c:"
printf 'Data\n' > "$prefix/drive_c/.windows-label"
cat > "$prefix/system.reg" <<'REG'
WINE REGISTRY Version 2
;; All keys relative to \\Machine

[Software\\Microsoft\\Windows NT\\CurrentVersion] 1700000000
"CurrentVersion"="6.1"
"EditionID"="Enterprise"

[System\\CurrentControlSet\\Control\\ComputerName\\ComputerName] 1700000000
"ComputerName"="KIM-PC"

[System\\CurrentControlSet\\Control\\ProductOptions] 1700000000
"ProductType"="WinNT"
REG

out=$("$scx" identify --target "wine:$prefix")
echo "$out"
grep -qx "target: wine:$prefix" <<<"$out"
grep -qx "product: Windows 7(Ent)" <<<"$out"
grep -qx "pc_name: KIM-PC" <<<"$out"
grep -q "^user_name: " <<<"$out"
grep -q "^ip_address: " <<<"$out"
grep -q "^hardware_address: " <<<"$out"
grep -qE '^disk: C:\\ - Data\[[0-9]+GB\]$' <<<"$out"
[ "$(grep -c '^disk: ' <<<"$out")" -eq 1 ]

# The automatic choice follows WINEPREFIX.
WINEPREFIX=$prefix "$scx" identify | grep -qx "pc_name: KIM-PC"

# A PC name carrying terminal controls and a line break: one line still, the controls as they are
# into a pipe and escaped on a terminal (script gives the command one).
sed -i 's/"ComputerName"="KIM-PC"/"ComputerName"="KIM\\x1b]0;pwned\\x07-PC\\nX"/' "$prefix/system.reg"
out=$("$scx" identify --target "wine:$prefix")
grep -qx "pc_name: KIM"$'\e]0;pwned\a'"-PC X" <<<"$out" || { echo "piped: $out"; exit 1; }
out=$(script -qc "'$scx' identify --target 'wine:$prefix'" /dev/null | tr -d '\r')
grep -qxF 'pc_name: KIM\x1B]0;pwned\x07-PC\x0AX' <<<"$out" || { echo "on a terminal: $out"; exit 1; }
[ "$(wc -l <<<"$out")" -eq "$(grep -c '^[a-z_]*: ' <<<"$out")" ] || { echo "a value broke its line: $out"; exit 1; }

printf 'WINE REGISTRY Version 2\n[Software]\n"x"=hex:zz\n' > "$prefix/system.reg"
set +e
err=$("$scx" identify --target "wine:$prefix" 2>&1 >/dev/null); rc=$?
[ $rc -eq 1 ] || { echo "bad system.reg: want 1, got $rc"; exit 1; }
grep -q "system.reg: line 3: bad hex byte list" <<<"$err" || { echo "unclear failure: $err"; exit 1; }
"$scx" identify --target nowhere > /dev/null 2>&1; [ $? -eq 1 ] || { echo "unknown target: want 1"; exit 1; }
"$scx" identify extra > /dev/null 2>&1; [ $? -eq 2 ] || { echo "extra argument: want 2"; exit 1; }
"$scx" identify --target host > /dev/null || { echo "host target failed"; exit 1; }
echo ok
