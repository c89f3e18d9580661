#!/usr/bin/env bash
# with_test_server.sh PYTHON SERVER_SCRIPT COMMAND...: runs COMMAND (a Windows test under Wine)
# with the test HTTP server on a loopback port of this host. COMMAND finds it through
# SCX_TEST_SERVER_PORT and serves its files from SCX_TEST_SERVER_ROOT (a Windows path).
set -euo pipefail
python=$1 server_script=$2
shift 2
source "$(dirname "$0")/wine_env.sh"
source "$(dirname "$0")/../support/test_server.sh"
root=$(mktemp -d)
server_pid=
cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$root"; }
trap cleanup EXIT
mkdir -p "$root/files"
start_test_server "$python" "$server_script" "$root" "$root/port"
export SCX_TEST_SERVER_PORT=$server_port SCX_TEST_SERVER_ROOT=$(windows_path "$root")
"$@"
