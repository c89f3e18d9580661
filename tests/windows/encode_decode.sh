#!/usr/bin/env bash
# encode_decode.sh SCX_EXE SCX WINE_RUN PREFIX DATA: scx.exe encode and decode under Wine give the
# same bytes as the Linux scx on the same inputs: the sample PCs' and checklists' texts, and a
# Korean text with what code page 949 lacks (an emoji, a lone surrogate's bytes, invalid UTF-8),
# bare line feeds and no final line break. Error exits match too, a Korean file name works, and a
# Windows path to a missing document is taken as a path.
set -euo pipefail
scx_exe=$1 scx=$2 wine_run=$3 prefix=$4 data=$5
source "$(dirname "$0")/wine_env.sh"
need_linux_tools "$scx"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
exe() { bash "$wine_run" "$prefix" "$scx_exe" "$@"; }

python3 - "$work/korean.txt" <<'PY'
import sys
names = ["한글 워드프로세서", "오피스 표준", "백신 프로그램", "Acme Office", "사진 편집기", "똠방각하 뷁"]
with open(sys.argv[1], "wb") as f:
    f.write("#SWLIST_START\r\n".encode())
    for i in range(3000):
        f.write(f"{i}\t{names[i % 6]} {i % 97}.0\t회사{i % 13}\t-\r\n".encode())
    f.write("이모지 😀 와 ✓ 표시\n".encode())       # characters code page 949 lacks, a bare LF
    f.write(b"\xed\xa0\x80 \xff\xfe invalid\r\n")     # a surrogate's bytes and invalid UTF-8
    f.write("#SWLIST_END 끝".encode())                # no final line break
PY
inputs=("$work/korean.txt" "$data"/samplepcs/pc1.txt "$data"/sampledb/windowchecklist.tsv)
for input in "${inputs[@]}"; do
  name=$(basename "$input")
  "$scx" encode "$input" "$work/$name.linux.dat"
  exe encode "$(windows_path "$input")" "$(windows_path "$work/$name.windows.dat")"
  cmp "$work/$name.linux.dat" "$work/$name.windows.dat"
  "$scx" decode "$work/$name.linux.dat" > "$work/$name.linux.txt"
  exe decode "$(windows_path "$work/$name.linux.dat")" > "$work/$name.windows.txt"
  cmp "$work/$name.linux.txt" "$work/$name.windows.txt"
done
# The sample's Korean survived the round trip (the comparison alone would pass two equal faults).
cmp "$data/samplepcs/pc1.txt" "$work/pc1.txt.windows.txt"

# A record file of a Korean name is read as what its content says (a path made from the C
# library's narrow names would lose the name).
cp "$work/pc1.txt.linux.dat" "$work/점검 결과.ipt"
diff <("$scx" dump "$work/점검 결과.ipt" | sed 1d) \
     <(exe dump "$(windows_path "$work/점검 결과.ipt")" | tr -d '\r' | sed 1d)

# A file that is no record file, and a missing one: exit 1 on both.
: > "$work/empty.dat"
for file in "$work/empty.dat" "$work/missing.dat"; do
  set +e
  "$scx" decode "$file" > /dev/null 2>&1; linux=$?
  exe decode "$(windows_path "$file")" > /dev/null 2>&1; windows=$?
  set -e
  [ "$linux" = 1 ] && [ "$windows" = 1 ] || { echo "decode $file: linux $linux, windows $windows"; exit 1; }
done

# A Windows path to a missing document is a path, not a name in the CheckOut folder.
set +e; exe report 'C:\nowhere\missing.rst' > /dev/null 2> "$work/err"; rc=$?; set -e
[ "$rc" = 1 ] && tr -d '\r' < "$work/err" | grep -qF 'scx report: C:\nowhere\missing.rst: cannot be read as a result'
