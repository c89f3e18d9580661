#!/usr/bin/env bash
# with_test_server.sh PYTHON SERVER_SCRIPT COMMAND...: runs COMMAND (a Windows test under Wine)
# with the test HTTP server on a loopback port of this host. COMMAND finds it through
# SCX_TEST_SERVER_PORT and serves its files from SCX_TEST_SERVER_ROOT (a Windows path).
set -euo pipefail
python=$1 server_script=$2
shift 2
source "$(dirname "$0")/wine_env.sh"
root=$(mktemp -d)
server_pid=
cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$root"; }
trap cleanup EXIT
mkdir -p "$root/files"
"$python" "$server_script" --root "$root" --port-file "$root/port" &
server_pid=$!
for _ in $(seq 200); do [ -s "$root/port" ] && break; sleep 0.05; done
[ -s "$root/port" ] || { echo "the test server did not start"; exit 1; }
export SCX_TEST_SERVER_PORT=$(cat "$root/port") SCX_TEST_SERVER_ROOT=$(windows_path "$root")
"$@"
