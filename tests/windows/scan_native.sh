#!/usr/bin/env bash
# scan_native.sh SCX_EXE SCX MAKE_PE SAMPLEDB MAKE_PREFIX: inside a fresh Wine prefix scx.exe
# inspects the PC it runs on, and the Linux scx inspects the same prefix from outside
# (--target wine:PREFIX) with the same database. Same rows (start time aside; the address is the
# adapter's on Windows, the host name's on Linux, so only the hardware address is compared), same
# Windows, same version texts of the prefix's program files.
set -euo pipefail
scx_exe=$1 scx=$2 make_pe=$3 sampledb=$4 make_prefix=$5
here=$(dirname "$0")
source "$here/wine_env.sh"
need_linux_tools "$scx" "$make_pe"
work=$(mktemp -d)
export WINEPREFIX=$work/pc
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
bash "$make_prefix" "$WINEPREFIX"
"$scx" db build "$sampledb" "$work/home" > /dev/null
drive_c=$WINEPREFIX/drive_c
mkdir -p "$drive_c/Program Files/Zip" "$drive_c/Program Files/Gom" "$drive_c/Tools"
"$make_pe" "$drive_c/Program Files/Zip/zipster.exe" "CompanyName=Bluefin Labs" ProductName=Zipster \
  ProductVersion=6.0.2 OriginalFilename=Zipster.exe
"$make_pe" "$drive_c/Program Files/Gom/gomzip.exe" "CompanyName=Gomdori Soft" "ProductName=Gomdori Zip" \
  "ProductVersion=9, 1, 0, 3" OriginalFilename=GomZip.exe
printf 'MZ in-house' > "$drive_c/Tools/billing.exe"
# A loop back to the drive's root: Wine shows the host's link as a plain folder, which the walk
# knows by its file index as entered already; the Linux walk knows it by its inode.
ln -s ../.. "$drive_c/Program Files/Zip/up"

# Start times and the address before the hardware address are the run's own.
comparable() { "$scx" dump "$1" | sed -E 's/^([^\t]*\t)[0-9]{8}_[0-9]{6}\t/\1TIME\t/; s/\t[0-9.]*(\([0-9A-F:]*\))$/\t\1/; /^[^ ]*\.ipt: /d'; }
# The group is Korean: scx.exe takes its arguments from the wide command line.
"$scx" --home "$work/home" scan --target "wine:$WINEPREFIX" --group 영업부 --user Kim --suffix 1 --disks C \
  -o "$work/linux.ipt" --yes --quiet > /dev/null
out=$("$wine" "$scx_exe" --home "$(windows_path "$work/home")" scan --group 영업부 --user Kim --suffix 1 --disks C \
  -o "$(windows_path "$work/windows.ipt")" --yes --quiet | tr -d '\r')
grep -qx "saved $(windows_path "$work/windows.ipt" | sed 's/\\/\\\\/g') ([0-9]* rows)" <<<"$out"
diff <(comparable "$work/linux.ipt") <(comparable "$work/windows.ipt")
grep -qP '^1\t1052\t' <(comparable "$work/windows.ipt")   # the scan found what it should

# The same Windows, PC and user; the same hardware address.
facts() { grep -E '^(product|pc_name|user_name|hardware_address): ' | tr -d '\r'; }
diff <("$scx" identify --target "wine:$WINEPREFIX" | facts) <("$wine" "$scx_exe" identify | facts)
# --user-from-logon names the console session's user: under Wine, the one Wine runs as.
user=$("$wine" "$scx_exe" identify | tr -d '\r' | sed -n 's/^user_name: //p')
[ -n "$user" ]
"$wine" "$scx_exe" --home "$(windows_path "$work/home")" scan --group G --user-from-logon --disks C --quiet --yes \
  -o "$(windows_path "$work/logon.ipt")" > /dev/null
"$scx" dump "$work/logon.ipt" | grep -qP "^G\t[^\t]*\t$user\t"
# wine: and volume: are Linux's ways to look at a Windows from outside: refused with a reason.
set +e; "$wine" "$scx_exe" identify --target "wine:$WINEPREFIX" > /dev/null 2> "$work/err"; rc=$?; set -e
[ "$rc" = 1 ] && grep -q 'does not exist on Windows' "$work/err"
"$wine" "$scx_exe" --help | tr -d '\r' | grep -q '^do not exist here: they inspect a Windows from Linux'


# Version texts: the system's reader on Windows, our own on Linux, of the same files.
files=("Program Files/Zip/zipster.exe" "Program Files/Gom/gomzip.exe" "Tools/billing.exe"
       windows/system32/kernel32.dll windows/system32/notepad.exe windows/system32/shell32.dll
       "Program Files/Internet Explorer/iexplore.exe")
linux_args=() windows_args=()
for f in "${files[@]}"; do linux_args+=("$drive_c/$f"); windows_args+=("C:\\${f//\//\\}"); done
texts() { cut -f2- | tr -d '\r'; }
"$scx" version-info "${linux_args[@]}" | texts > "$work/linux.txt"
"$wine" "$scx_exe" version-info "${windows_args[@]}" | texts > "$work/windows.txt"
diff "$work/linux.txt" "$work/windows.txt"
grep -qx $'Bluefin Labs\tZipster\t6.0.2\tZipster.exe' "$work/windows.txt"
grep -qP '^Microsoft Corporation\tWine\t' "$work/windows.txt"   # Wine's own files carry texts too
