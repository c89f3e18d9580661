#!/usr/bin/env bash
# package_zip.sh BUILD_DIR CPACK OBJDUMP SCX MAKE_PE MAKE_PREFIX: makes the Windows ZIP of this
# build with CPack, unpacks it into a fresh folder and uses it as a user would, under wine64 in a
# fresh Wine prefix: --help, the sample database built from the package's sources into the data
# folder beside scx.exe, a silent scan of the PC itself. The Linux scx reads the result.
set -euo pipefail
build=$1 cpack=$2 objdump=$3 scx=$4 make_pe=$5 make_prefix=$6
here=$(dirname "$0")
source "$here/wine_env.sh"
need_linux_tools "$scx" "$make_pe"
command -v "$wine" > /dev/null || { echo "skipped: wine64 is not installed"; exit 77; }
unset SCX_HOME
work=$(mktemp -d)
export WINEPREFIX=$work/pc
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT

(cd "$build" && "$cpack" -G ZIP -B "$work/cpack" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
zips=("$work"/cpack/*.zip)
[ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || { echo "expected one .zip"; ls "$work/cpack"; exit 1; }
echo "${zips[0]##*/}: $(stat -c %s "${zips[0]}") bytes"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "${zips[0]}")
top=("$work"/unpacked/*)
[ ${#top[@]} -eq 1 ] && [ "${top[0]##*/}" = "$(basename "${zips[0]}" .zip)" ]
app=${top[0]}

# What the ZIP holds, nothing more.
diff <(cd "$app" && find . -type f | sort) - <<'EOF'
./README.txt
./sampledb/README.md
./sampledb/filter.tsv
./sampledb/fontchecklist.tsv
./sampledb/package.tsv
./sampledb/userchecklist.tsv
./sampledb/windowchecklist.tsv
./scx.exe
EOF
# The README opens in Notepad as Korean text: UTF-8 with a byte order mark, CR LF lines.
[ "$(head -c 3 "$app/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ]
if grep -q $'[^\r]$' "$app/README.txt"; then echo "README.txt has lines without CR LF"; exit 1; fi
grep -q '종료 코드' "$app/README.txt"
# One file: the C++ runtime is linked in, no MinGW library (libstdc++-6.dll, libgcc_s_seh-1.dll,
# libwinpthread-1.dll) is imported.
if command -v "$objdump" > /dev/null; then
  imports=$("$objdump" -p "$app/scx.exe" | sed -n 's/^\s*DLL Name: //p')
  grep -qi '^kernel32\.dll$' <<<"$imports"
  if grep -i '^lib' <<<"$imports"; then echo "scx.exe needs the DLLs above beside it"; exit 1; fi
fi

bash "$make_prefix" "$WINEPREFIX"
mkdir -p "$WINEPREFIX/drive_c/Program Files/Zip"
"$make_pe" "$WINEPREFIX/drive_c/Program Files/Zip/zipster.exe" "CompanyName=Bluefin Labs" ProductName=Zipster \
  ProductVersion=6.0.2 OriginalFilename=Zipster.exe
# Wine links user folders out of the prefix (into $HOME); a program there is not on drive C:.
mkdir "$work/outside"
"$make_pe" "$work/outside/gomzip.exe" "CompanyName=Gomdori Soft" "ProductName=Gomdori Zip" ProductVersion=9.1 \
  OriginalFilename=GomZip.exe
ln -s "$work/outside" "$WINEPREFIX/drive_c/users/Public/Outside"

# Run from the unpacked folder, as after unzipping on a PC; its data folder is that folder.
cd "$app"
"$wine" scx.exe --help | tr -d '\r' > "$work/help"
grep -q '^usage: scx ' "$work/help"
"$wine" scx.exe db build sampledb > /dev/null
for db in windowchecklist fontchecklist userchecklist package filter; do [ -s "$db.dat" ]; done
out=$("$wine" scx.exe scan --group Audit --user Kim --suffix 1 --disks C --yes --quiet 2> "$work/scan.err" | tr -d '\r')
# Silent: nothing on standard error, not even Wine's word on a drive the scan does not look at.
[ ! -s "$work/scan.err" ] || { echo "a silent scan wrote to standard error:"; cat "$work/scan.err"; exit 1; }
ipt=$app/CheckOut/IPT/Audit_Kim_1.ipt
[ -f "$ipt" ]
grep -qxE 'saved .*[\\/]CheckOut[\\/]IPT[\\/]Audit_Kim_1\.ipt \([1-9][0-9]* rows\)' <<<"$out" || { echo "one line expected, got: $out"; exit 1; }
"$scx" dump "$ipt" > "$work/dump"
grep -qP '^1\t1052\t' "$work/dump"   # Zipster 6 from the package's sample database
grep -qP '^Audit\t[^\t]*\tKim\t' "$work/dump"
if grep -P '^1\t1081\t' "$work/dump"; then echo "the scan left drive C: through a link"; exit 1; fi
