# Sourced by the Windows tests and benchmarks: wine64 quietly in the prefix $WINEPREFIX, the
# Windows spelling of a host path (Wine's Z: is the host's /), and a skip (exit 77) when a tool of
# the Linux build is missing.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
windows_path() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
need_linux_tools() {
  local tool
  for tool; do [ -x "$tool" ] || { echo "skipped: $tool is not built (build the Linux preset first)"; exit 77; }; done
}
