#!/usr/bin/env bash
# What scx reads it reads whatever it may only read, refuses what is no regular file at once, and a
# failure names the path and the system's reason: read-only inputs, FIFOs, missing paths.
set -euo pipefail
scx=$1
src=$2        # data/ of the repository
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rst=$work/home/CheckOut/RST/r.rst
source "$(dirname "$0")/sample_result.sh"
sample_result "$scx" "$src" "$work" "$rst"
fail() { echo "$1"; exit 1; }
# As an ordinary user: root reads and writes a mode-0444 file anyway, so root runs it as nobody.
as_user() {
  if [ "$(id -u)" -eq 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi
}
chmod -R a+rwX "$work"

# A result, a total list and an inspection result of mode 0444 in writable folders: every verb
# that only reads them works; the one that must write says why, with the path, and changes nothing.
chmod 0444 "$rst" "$work/all.tls" "$SCX_HOME/CheckOut/IPT/pc1.ipt"
mkdir -m 0777 "$work/out"
cp "$rst" "$work/before.rst"
for verb in "licence r.rst" "report r.rst -o $work/out" "report r.rst --pc -o $work/out" \
            "export r.rst --per-sw -o $work/out" "result -o $work/out/new.rst $work/all.tls" \
            "aggregate --no -o $work/out/one.tls pc1.ipt"; do
  # shellcheck disable=SC2086
  as_user "$scx" $verb > "$work/stdout" 2> "$work/err" || fail "$verb on a read-only file: $(cat "$work/err")"
done
"$scx" dump "$work/out/one.tls" | grep -q '^#USERINFO' || fail "aggregate left out the read-only input"
set +e
as_user "$scx" licence r.rst --set-row 0=1 > /dev/null 2> "$work/err"
[ $? -eq 1 ] || fail "licence --set on a read-only result: want exit 1"
set -e
grep -qF "cannot write $rst: Permission denied" "$work/err" || fail "licence --set: $(cat "$work/err")"
cmp -s "$rst" "$work/before.rst" || fail "a read-only result was changed"

# What is no regular file is refused at once (a FIFO without a writer would block the open for ever),
# and a path given as a path is never looked for in the default folder.
mkfifo "$work/pipe"
mkdir "$work/folder"
set +e
for verb in "decode $work/pipe" "dump $work/pipe --kind rst" "encode $work/pipe $work/out/e.rst" \
            "report $work/pipe" "licence $work/folder" "export /media/none/x.rst --per-sw -o $work/out" \
            "merge $work/missing.rst r.rst"; do
  # shellcheck disable=SC2086
  "$scx" $verb > /dev/null 2> "$work/err"; status=$?
  [ $status -eq 1 ] || fail "$verb: want exit 1, got $status"
  grep -qE "(pipe|folder|none/x.rst|missing.rst): (cannot be read as a result \()?(not a regular file|Is a directory|No such file or directory)" \
    "$work/err" || fail "$verb: $(cat "$work/err")"
  grep -q CheckOut "$work/err" && fail "$verb: a path glued onto the default folder: $(cat "$work/err")"
done
# A result that cannot be merged fails the verb also when --no goes on past it.
"$scx" merge --no r.rst "$work/missing.rst" > /dev/null 2> "$work/err"; status=$?
[ $status -eq 1 ] || fail "merge --no with a missing result: want exit 1, got $status"
grep -qF "$work/missing.rst: No such file or directory" "$work/err" || fail "merge: $(cat "$work/err")"
grep -qF "1 of 1 results could not be merged" "$work/err" || fail "merge: $(cat "$work/err")"

# Output that cannot be written fails every verb.
for verb in "licence r.rst" "decode $rst" "dump $rst" "report r.rst -o $work/out" "version-info $scx"; do
  # shellcheck disable=SC2086
  "$scx" $verb > /dev/full 2> "$work/err"; status=$?
  [ $status -eq 1 ] || fail "$verb > /dev/full: want exit 1, got $status"
  grep -q "cannot write to standard output" "$work/err" || fail "$verb > /dev/full: $(cat "$work/err")"
done

# A report or export that cannot be written names the path and the reason; the system's own
# message stays.
touch "$work/afile"
"$scx" report r.rst -o "$work/afile" > /dev/null 2> "$work/err"; status=$?
[ $status -eq 1 ] || fail "report into a file: want exit 1, got $status"
grep -qE "$work/afile/: (File exists|Not a directory)" "$work/err" || fail "report reason: $(cat "$work/err")"
grep -qxF "scx report: 인쇄 페이지 생성에 실패하였습니다." "$work/err" || fail "report text: $(cat "$work/err")"
mkdir -m 0555 "$work/shut"
as_user "$scx" export r.rst --per-pc -o "$work/shut" > /dev/null 2> "$work/err"; status=$?
[ $status -eq 1 ] || fail "export into a closed folder: want exit 1, got $status"
grep -qxF "엑셀 저장실패" "$work/err" || fail "export text: $(cat "$work/err")"
grep -qE "scx export: $work/shut/PC별 설치내역_.*\.xls: Permission denied" "$work/err" || fail "export reason: $(cat "$work/err")"
set -e

# Control characters from a file reach a terminal escaped, and a pipe unchanged.
chmod 0644 "$rst"
"$scx" decode "$rst" | sed $'s/\tWindows 10 Pro\t/\tWindows \e[2J10 Pro\t/' > "$work/esc.txt"
"$scx" encode "$work/esc.txt" "$work/esc.rst"
for verb in "licence $work/esc.rst" "decode $work/esc.rst" "dump $work/esc.rst"; do
  script -qec "$scx $verb" /dev/null > "$work/tty" < /dev/null || fail "$verb on a terminal"
  grep -qF 'Windows \x1B[2J10 Pro' "$work/tty" || fail "$verb: not escaped on a terminal"
  grep -q $'\e\[2J' "$work/tty" && fail "$verb: an escape sequence reached the terminal"
  # shellcheck disable=SC2086
  "$scx" $verb > "$work/piped"
  grep -q $'Windows \e\[2J10 Pro' "$work/piped" || fail "$verb: changed on a pipe"
done

echo "readable: ok"
