#!/usr/bin/env bash
# Nothing is lost and no failure passes for success: inputs that cannot be loaded are named and
# make scx fail without replacing a good file by an empty one; a file held by another program is
# said to be in use; an existing file is replaced only when the user says so and never by another
# kind of record file; add-ipt moves only what it added; lines a load passes over are told and
# their file kept as NAME.bak before a save; an unreadable package file is named.
set -euo pipefail
scx=$1
src=$2        # data/ of the repository
python=$3
work=$(mktemp -d)
holder_pid=
cleanup() { [ -z "$holder_pid" ] || kill "$holder_pid" 2> /dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
ipt=$work/home/CheckOut/IPT
rst=$work/home/CheckOut/RST/r.rst
source "$(dirname "$0")/sample_result.sh"
sample_result "$scx" "$src" "$work" "$rst"
fail() { echo "$1"; shift; for f in "$@"; do cat "$f"; done; exit 1; }
run() { set +e; "$@" > "$work/out" 2> "$work/err"; rc=$?; set -e; }
pcs() { "$scx" dump "$1" | sed -n '/^#USERINFO/,/^$/p' | grep -c '^[0-9]' || true; }

# Inputs that cannot be loaded: each named with a reason, exit 1, the good total list kept.
cp "$work/all.tls" "$work/good.tls"
printf 'random bytes' > "$work/random.ipt"
head -c 100 "$ipt/pc1.ipt" > "$work/cut.ipt"
mkdir "$work/dir.ipt"
for bad in typo.ipt "$work/random.ipt" "$work/cut.ipt" "$work/dir.ipt"; do
  run "$scx" aggregate --yes -o "$work/all.tls" "$bad"
  [ $rc -eq 1 ] || fail "$bad: want exit 1, got $rc" "$work/err"
  grep -qF "$bad: not added: " "$work/err" || fail "$bad: not named" "$work/err"
  grep -qF 'no inspection result could be loaded; nothing was written' "$work/err" || fail "$bad: saved?" "$work/err"
  cmp -s "$work/all.tls" "$work/good.tls" || fail "$bad: the total list was replaced"
done
# Beside good ones: the good ones are saved, the run still fails.
run "$scx" aggregate --yes -o "$work/two.tls" pc1.ipt typo.ipt pc2.ipt
[ $rc -eq 1 ] || fail "mixed: want exit 1, got $rc" "$work/err"
grep -qF '1 of 3 inspection results could not be added' "$work/err" || fail "mixed summary" "$work/err"
[ "$(pcs "$work/two.tls")" -eq 2 ] || fail "mixed: want 2 PCs"

# Replacing: asked (no terminal: 아니요), --yes replaces; another kind is refused even with --yes.
cp "$rst" "$work/keep.rst"
"$scx" licence "$rst" --set-row 0=1 > /dev/null
cp "$rst" "$work/counted.rst"
run "$scx" result -o "$rst" "$work/all.tls"
[ $rc -eq 1 ] || fail "result over a result without --yes: want 1, got $rc" "$work/err"
grep -qF "$rst는(은) 이미 있습니다." "$work/err" || fail "no question" "$work/err"
cmp -s "$rst" "$work/counted.rst" || fail "the result with licence counts was replaced"
run "$scx" result --yes -o "$rst" "$work/all.tls"
[ $rc -eq 0 ] || fail "result --yes: want 0, got $rc" "$work/err"
cp "$ipt/pc3.ipt" "$work/pc3.before"
run "$scx" aggregate --yes -o "$ipt/pc3.ipt" pc1.ipt
[ $rc -eq 1 ] && grep -qF 'holds a .ipt file; a .tls file is not written over it' "$work/err" \
  || fail "a total list over an inspection result" "$work/err"
cmp -s "$ipt/pc3.ipt" "$work/pc3.before" || fail "the inspection result was replaced"

# A file held by another program of the system is said to be in use, and is left alone.
coproc HOLD { "$python" -c '
import fcntl, os, struct, sys
fd = os.open(sys.argv[1], os.O_RDWR)
for byte in (0x7FFFFFFF00, 0x7FFFFFFF01):
    fcntl.fcntl(fd, fcntl.F_OFD_SETLK, struct.pack("hhqqi4x", fcntl.F_RDLCK, 0, byte, 1, 0))
print("held", flush=True)
sys.stdin.read()
' "$rst"; }
holder_pid=$HOLD_PID
read -r line <&"${HOLD[0]}"
[ "$line" = held ] || fail "holder"
cp "$rst" "$work/held.before"
run "$scx" licence "$rst" --set-row 0=1
[ $rc -eq 1 ] && grep -qF "$rst is in use by another program" "$work/err" || fail "licence on a held file" "$work/err"
run "$scx" result --yes -o "$rst" "$work/all.tls"
[ $rc -eq 1 ] && grep -qF "$rst is in use by another program" "$work/err" || fail "result over a held file" "$work/err"
cmp -s "$rst" "$work/held.before" || fail "a held file was written"
kill "$holder_pid"; wait "$holder_pid" 2> /dev/null || true; holder_pid=

# add-ipt: a file that does not load is neither moved nor counted; only added files move.
mkdir -p "$work/in"
printf 'not a record file' > "$work/in/junk.ipt"
another_pc "$scx" "$src" PC-NINE "$work/in/pc9.ipt"
cp "$ipt/pc1.ipt" "$work/in/pc1.ipt"
cp "$ipt/pc2.ipt" "$work/in/pc3.ipt"
run "$scx" add-ipt "$rst" --no "$work/in/junk.ipt" "$work/in/pc9.ipt" "$work/in/pc1.ipt" "$work/in/pc3.ipt"
[ $rc -eq 1 ] || fail "add-ipt with a bad file: want 1, got $rc" "$work/err"
grep -qF "$work/in/junk.ipt: not added: " "$work/err" || fail "junk not named" "$work/err"
grep -qF "$work/in/pc1.ipt: skipped, the same file is already in CheckOut/IPT" "$work/err" || fail "same file" "$work/err"
grep -qF "$work/in/pc3.ipt: not added, another file of that name is in CheckOut/IPT" "$work/err" \
  || fail "clash" "$work/err"
grep -qF ': 1 added, 4 PCs' "$work/out" || fail "count" "$work/out"
[ -e "$work/in/junk.ipt" ] && [ ! -e "$ipt/junk.ipt" ] || fail "junk moved"
[ ! -e "$work/in/pc9.ipt" ] && [ -e "$ipt/pc9.ipt" ] || fail "pc9 not moved"
[ -e "$work/in/pc3.ipt" ] && [ -e "$work/in/pc1.ipt" ] || fail "a file not added was moved"

# A row that does not fit is told with its file and line; the first save keeps the file as .bak.
"$scx" decode "$rst" | awk '{print} /^#SWLIST_START/{print "99\t1\t1\tX\tY\t0\t1\t-\t0\t-\t-\t-\t0\textra\r"}' \
  > "$work/extra.txt"
"$scx" encode "$work/extra.txt" "$work/extra.rst"
cp "$work/extra.rst" "$work/extra.before"
run "$scx" licence "$work/extra.rst" --set-row 0=0
[ $rc -eq 0 ] || fail "licence on a file with a long row: got $rc" "$work/err"
grep -qE "^warning: $work/extra.rst: line [0-9]+ skipped: it does not fit #SWLIST" "$work/err" || fail "no warning" "$work/err"
cmp -s "$work/extra.rst.bak" "$work/extra.before" || fail "no .bak of the previous file"
# Removing personal data leaves no copy that holds it: no new .bak, and the earlier one goes.
"$scx" encode "$work/extra.txt" "$work/private.rst"
run "$scx" privacy "$work/private.rst" --user
[ $rc -eq 0 ] || fail "privacy on a file with a long row: got $rc" "$work/err"
grep -qF "no copy is kept" "$work/err" || fail "the dropped lines are not told" "$work/err"
run "$scx" privacy "$work/extra.rst" --user
[ ! -e "$work/private.rst.bak" ] && [ ! -e "$work/extra.rst.bak" ] || fail "a .bak kept the names"

# An unreadable package file is named and asked about like a missing one.
printf 'broken' > "$SCX_HOME/package.dat"
run "$scx" aggregate --no -o "$work/nopkg.tls" pc1.ipt
[ $rc -eq 0 ] || fail "aggregate --no without packages: got $rc" "$work/err"
grep -qF "$SCX_HOME/package.dat: cannot be read as a package file" "$work/err" || fail "package file not named" "$work/err"
grep -qF '패키지 파일이 없습니다.' "$work/err" || fail "no package question" "$work/err"
echo "nothing lost: ok"
