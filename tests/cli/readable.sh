#!/usr/bin/env bash
# What scx reads it reads whatever it may only read, and a failure names the path and the system's
# reason: read-only inputs.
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

echo "readable: ok"
