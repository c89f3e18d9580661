#!/usr/bin/env bash
# Every writer on a full disk fails with the system's reason and leaves the previous file as it
# was. Needs a small file system of its own: mounted as root, else the test says so and passes.
set -uo pipefail
scx=$1
src=$2        # data/ of the repository
work=$(mktemp -d)
full="$work/full"
mkdir -p "$full"
if ! mount -t tmpfs -o size=64k tmpfs "$full" 2> /dev/null; then
  echo "full disk: skipped (no tmpfs can be mounted here)"
  rm -rf "$work"
  exit 0
fi
trap 'umount "$full"; rm -rf "$work"' EXIT
source "$(dirname "$0")/sample_result.sh"
sample_result "$scx" "$src" "$work" "$work/r.rst"
cp "$work/r.rst" "$full/r.rst"
"$scx" decode "$work/r.rst" > "$work/r.txt"
dd if=/dev/zero of="$full/filler" bs=1k count=128 2> /dev/null

failures=0
while IFS='|' read -r what command; do
  eval "$command" > /dev/null 2> "$work/err"
  rc=$?
  if [ $rc -ne 1 ] || ! grep -q "No space left on device" "$work/err"; then
    echo "$what: exit $rc, $(cat "$work/err")"
    failures=$((failures + 1))
  fi
done <<'CASES'
licence|"$scx" licence "$full/r.rst" --set-row 0=1
delete|"$scx" delete "$full/r.rst" --pc 0
privacy|"$scx" privacy "$full/r.rst" --user
aggregate|"$scx" aggregate --no -o "$full/a.tls" pc1.ipt
result|"$scx" result -o "$full/b.rst" "$work/all.tls"
unknown -o|"$scx" unknown -o "$full/u.tsv" "$work/all.tls"
encode|"$scx" encode "$work/r.txt" "$full/e.rst"
db build|"$scx" db build "$src/sampledb" "$full"
export|"$scx" export "$work/r.rst" --per-sw -o "$full"
export --xlsx|"$scx" export "$work/r.rst" --per-pc --xlsx -o "$full"
report|"$scx" report "$work/r.rst" -o "$full"
CASES
cmp -s "$work/r.rst" "$full/r.rst" || { echo "the result on the full disk changed"; failures=$((failures + 1)); }
[ -z "$(ls "$full" | grep -v -x -e r.rst -e filler)" ] || { echo "left on the disk: $(ls "$full")"; failures=$((failures + 1)); }
[ $failures -eq 0 ] && echo "full disk: ok"
