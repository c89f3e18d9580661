#!/usr/bin/env bash
# scx.exe scan of a Wine prefix from inside (the PC inspects itself, under wine64) against the
# Linux scx scan --target wine:PREFIX of the same prefix, in the same run (warm cache, median of
# seven, the two taking turns so that the load of a shared machine falls on both alike). The
# prefix is a real one made by wineboot, with 20,000 files in 400 program folders added (400
# *.exe, 100 of them checklist programs of the sample database).
#
#   bash bench/scan_windows_vs_linux.sh [WINDOWS_BUILD] [LINUX_BUILD]   (build/windows, build/release)
#   SCX_BENCH_PROGRAMS=2000 bash bench/scan_windows_vs_linux.sh   (a larger prefix: 100,000 files
#                                                                  added, where Wine's start weighs less)
#
# Prints both medians and their ratio (goal <= 1.5), and what Wine itself costs: starting a
# program (scx.exe --version) and the least walk of the same drive (bench/walk_floor_win32.c:
# FindFirstFileExW through every folder, nothing else) against find, the part of the difference
# that is Wine's process start and file-system layer rather than scx. The prefix is kept under /tmp.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=${1:-build/windows} linux=${2:-build/release}
scx_exe=$windows/cli/scx.exe scx=$linux/cli/scx make_pe=$linux/tests/support/scx-make-pe
cmake --build "$linux" --target scx scx-make-pe > /dev/null
cmake --build "$windows" --target scx > /dev/null
source tests/windows/wine_env.sh
programs=${SCX_BENCH_PROGRAMS:-400}
tree=/tmp/scx-bench-winscan
[ "$programs" = 400 ] || tree=$tree-$programs
export WINEPREFIX=$tree/pc
if [ ! -f "$tree/ready" ]; then
  rm -rf "$tree"
  mkdir -p "$tree"
  bash tests/support/make_wine_prefix.sh "$WINEPREFIX"
  "$make_pe" "$tree/zipster.exe" CompanyName="Bluefin Labs" ProductName=Zipster ProductVersion=6.1 \
    OriginalFilename=Zipster.exe --pad 100000
  python3 - "$tree" "$programs" <<'PY'
import os, sys
tree, programs = sys.argv[1], int(sys.argv[2])
root = os.path.join(tree, "pc", "drive_c", "Program Files")
known = open(os.path.join(tree, "zipster.exe"), "rb").read()
other = os.urandom(64 * 1024)
small = b"x" * 512
for f in range(programs):
    folder = os.path.join(root, "Vendor%02d" % (f // 20), "App%03d" % f)
    os.makedirs(folder)
    for i in range(50):
        if i == 0:
            name, data = ("zipster.exe", known) if f % 4 == 0 else ("tool%03d.exe" % f, other)
        else:
            name, data = ("part%02d.dll" % i if i % 3 else "readme%02d.txt" % i), small
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)
PY
  "$scx" db build data/sampledb "$tree/home" > /dev/null
  touch "$tree/ready"
fi
walk_exe=$tree/walk_floor.exe
x86_64-w64-mingw32-gcc-posix -O2 -municode -static -o "$walk_exe" bench/walk_floor_win32.c
trap '"$wineserver" -k 2>/dev/null || true' EXIT
# One Wine server for every run, as on a PC where Windows is already up; it must not hold this
# script's output open.
"$wineserver" -p > /dev/null 2>&1 < /dev/null || true   # (one may be running already)

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
seconds() {  # wall seconds of one command
  local t0 t1
  t0=$(date +%s.%N); "$@" > /dev/null 2>&1 < /dev/null; t1=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", b - a }'
}
runs=7
linux_scan() { "$scx" --home "$tree/home" scan --target "wine:$WINEPREFIX" --group B --user U --disks C --quiet --yes -o "$tree/linux.ipt"; }
windows_scan() {
  "$wine" "$scx_exe" --home "$(windows_path "$tree/home")" scan --group B --user U --disks C --quiet --yes \
    -o "$(windows_path "$tree/windows.ipt")"
}
windows_start() { "$wine" "$scx_exe" --version; }
windows_walk() { "$wine" "$walk_exe" 'C:'; }
linux_walk() { find "$WINEPREFIX/drive_c/"; }
for run in linux_scan windows_scan windows_start windows_walk linux_walk; do "$run" > /dev/null 2>&1 < /dev/null; done  # caches warm
declare -A times
for _ in $(seq $runs); do
  for run in linux_scan windows_scan windows_start windows_walk linux_walk; do times[$run]+="$(seconds "$run") "; done
done
m() { tr ' ' '\n' <<<"${times[$1]}" | grep . | median; }
rows() { "$scx" dump "$1" | grep -c $'^[12]\t'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a - b }'; }
linux_s=$(m linux_scan) windows_s=$(m windows_scan) start_s=$(m windows_start) walk_s=$(m windows_walk) find_s=$(m linux_walk)
echo "prefix of $(find "$WINEPREFIX/drive_c/" -type f | wc -l) files, $("$wine" "$walk_exe" 'C:' 2>/dev/null | tr -d '\r'); median of $runs; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "rows: Linux $(rows "$tree/linux.ipt"), Windows $(rows "$tree/windows.ipt")"
echo "Linux scx scan --target wine:   $linux_s s"
echo "scx.exe scan under wine64       $windows_s s   $(ratio "$windows_s" "$linux_s") x Linux   (goal <= 1.5)"
echo "  Wine's program start          $start_s s   (scx.exe --version)"
echo "  Wine's walk of the drive      $(minus "$walk_s" "$start_s") s   (walk_floor.exe less a start; find: $find_s s)"
echo "  scx.exe's own work            $(minus "$windows_s" "$walk_s") s   (the scan less the bare walk with its start)"
echo "  scx.exe without Wine's start  $(minus "$windows_s" "$start_s") s   $(ratio "$(minus "$windows_s" "$start_s")" "$linux_s") x Linux"
