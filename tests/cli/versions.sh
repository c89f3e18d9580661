#!/usr/bin/env bash
# --version of every program given prints "NAME X.Y.Z", the one project version for all of them.
set -euo pipefail
versions=""
for program in "$@"; do
  name=$(basename "$program")
  line=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)
  [[ "$line" =~ ^$name\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "$name --version: $line"; exit 1; }
  versions+="${line#* }"$'\n'
done
[ "$(echo -n "$versions" | sort -u | wc -l)" -eq 1 ] || { echo "versions differ: $versions"; exit 1; }
echo "versions: ok"
