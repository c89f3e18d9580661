# Sourced by the test scripts that talk to the test HTTP server.
# start_test_server PYTHON SERVER_SCRIPT ROOT PORT_FILE: starts the server in the background on a
# loopback port, serving ROOT/files; sets server_pid (the caller's cleanup kills it) and
# server_port. Ends the test when the server does not come up.
start_test_server() {
  "$1" "$2" --root "$3" --port-file "$4" &
  server_pid=$!
  for _ in $(seq 200); do [ -s "$4" ] && break; sleep 0.05; done
  [ -s "$4" ] || { echo "the test server did not start"; exit 1; }
  server_port=$(cat "$4")
}
