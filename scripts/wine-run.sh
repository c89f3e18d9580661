#!/usr/bin/env bash
# wine-run.sh PREFIX PROGRAM.exe [ARGS...]: runs a Windows program under wine64 in the Wine prefix
# PREFIX, making the prefix first (wineboot, once, whoever comes first; the others wait for it).
# Wine's own messages stay off; the program's output and exit code are its own.
set -euo pipefail
prefix=$1
shift
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
if [ ! -f "$prefix/.made" ]; then
  mkdir -p "$prefix"
  (
    flock 9
    if [ ! -f "$prefix/.made" ]; then
      "$wine" wineboot -i > /dev/null 2>&1
      touch "$prefix/.made"
    fi
  ) 9> "$prefix.lock"
fi
exec "$wine" "$@"
