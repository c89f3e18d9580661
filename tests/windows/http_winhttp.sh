#!/usr/bin/env bash
# http_winhttp.sh SCX_EXE SCX PYTHON SERVER_SCRIPT SAMPLEDB MAKE_PREFIX: scx.exe update and notices
# under Wine, over WinHTTP, against the test server on a loopback port of this host: the files
# arrive whole, a failing file is named, a trickle ends at the time limit, a dropped connection
# fails, no server is "offline", the feed is read and its error status reported.
set -euo pipefail
scx_exe=$1 scx=$2 python=$3 server_script=$4 sampledb=$5 make_prefix=$6
here=$(dirname "$0")
source "$here/wine_env.sh"
source "$here/../support/test_server.sh"
need_linux_tools "$scx"
work=$(mktemp -d)
export WINEPREFIX=$work/pc
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  "$wineserver" -k 2>/dev/null || true
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
bash "$make_prefix" "$WINEPREFIX"
mkdir -p "$work/srv/files" "$work/home"
"$scx" db build "$sampledb" "$work/srv/files" > /dev/null
start_test_server "$python" "$server_script" "$work/srv" "$work/port"
host=127.0.0.1:$server_port
scx() { "$wine" "$scx_exe" --home "$(windows_path "$work/home")" "$@"; }
expect_failure() {  # WANT_TEXT ARGS...: exit 1 and the text on stderr
  local want=$1; shift
  set +e; scx "$@" > "$work/out" 2> "$work/err"; local rc=$?; set -e
  [ "$rc" = 1 ] && grep -q "$want" "$work/err" || { echo "want exit 1 and \"$want\", got $rc: $(cat "$work/err")"; exit 1; }
}

scx update --host "$host" > /dev/null
for n in windowchecklist.dat package.dat filter.dat userchecklist.dat fontchecklist.dat; do
  cmp "$work/srv/files/$n" "$work/home/$n"
done
# The server's failures, each on one file, which stays as it was.
cp "$work/home/filter.dat" "$work/filter.before"
for control in '{"status": 500}' '"drop"' '{"trickle": 0.5}'; do
  echo "{\"filter.dat\": $control}" > "$work/srv/control.json"
  SCX_DOWNLOAD_TIME_LIMIT=1 expect_failure 'filter.dat: download failed' update --host "$host"
  cmp "$work/home/filter.dat" "$work/filter.before"
done
grep -q 'timed out' "$work/err"   # the trickle ended by the time limit, not by the stall rule
rm "$work/srv/control.json"
closed=$("$python" -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
expect_failure '인터넷 연결 상태를 확인해 주세요.' update --host "127.0.0.1:$closed"

cat > "$work/srv/feed.xml" <<'XML'
<rss><channel><title>공지사항</title><link>https://notice.example/</link>
<item><title>점검 안내</title><link>https://notice.example/2</link></item></channel></rss>
XML
printf '[Server]\r\nNoticeHost=%s\r\n' "$host" > "$work/home/ScxSetting.ini"
diff <(printf '1\t공지사항\thttps://notice.example/\n2\t점검 안내\thttps://notice.example/2\n') \
     <(scx notices | tr -d '\r')
echo '{"feed": {"status": 503}}' > "$work/srv/control.json"
expect_failure 'HttpSendRequest error(503)' notices
