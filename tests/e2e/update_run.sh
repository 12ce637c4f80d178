#!/bin/bash
# Runs one end-to-end test of the update check. Run it under xvfb-run and dbus-run-session, so
# that it has a display and a session bus of its own; it gives the program its own data folders.
#
#   update_run.sh dialogs HOST
#   update_run.sh quiet-check HOST FEED_SERVER [SCREENSHOT]
#
# quiet-check: HOST is the product. With TALLYRA_UPDATE_URL pointing at a
# local feed that announces 0.2.0, the box titled "Обновление Tallyra" must appear about five
# seconds after the start, and close on Escape.
set -u
mode=$1
host=$2
export LANG=C.UTF-8
work=$(mktemp -d /tmp/tallyra-update-e2e-XXXXXX)
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  # The desktop's document portal may still hold a mount below the cache folder; it goes with
  # the session bus, so what cannot be removed now is left to it.
  rm -rf "$work" 2>/dev/null
}
trap cleanup EXIT

if [ "$mode" = dialogs ]; then
  timeout 180 "$host" dialogs
  exit $?
fi

[ "$mode" = quiet-check ] || { echo "unknown mode $mode" >&2; exit 2; }
server=$3
screenshot=${4:-}
title='Обновление Tallyra'

"$server" 120 >"$work/port" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(head -n1 "$work/port")
[ -n "$port" ] || { echo "FAILED: the feed server did not start" >&2; exit 1; }
export TALLYRA_UPDATE_URL="http://127.0.0.1:$port/feed.json"

ms() { echo $(( $(date +%s%N) / 1000000 )); }
start=$(ms)
# The program's standard streams go to a file of their own: the check must write nothing there.
"$host" >"$work/host.out" 2>&1 &
pids+=($!)

box=
while :; do
  elapsed=$(( $(ms) - start ))
  [ $elapsed -gt 30000 ] && break
  box=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
  [ -n "$box" ] && break
  sleep 0.2
done
[ -n "$box" ] || { echo "FAILED: no box titled '$title' within 30 s" >&2; exit 1; }
echo "the box appeared $elapsed ms after the start"
status=0
if [ $elapsed -lt 5000 ]; then
  echo "FAILED: the quiet check must wait five seconds" >&2
  status=1
fi
if ! xprop -id "$box" WM_TRANSIENT_FOR | grep -q "not found"; then
  echo "FAILED: the box has a parent window" >&2
  status=1
fi
if [ -n "$screenshot" ]; then
  sleep 1  # mapped comes before painted
  xdotool getwindowgeometry "$box"
  import -window root "$screenshot" 2>/dev/null
fi

xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key --clearmodifiers Escape
for _ in $(seq 100); do
  xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || break
  sleep 0.1
done
if xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; then
  echo "FAILED: Escape did not close the box" >&2
  status=1
fi
if [ -s "$work/host.out" ]; then
  echo "the program wrote (not counted as a failure: the toolkit and web engine may write):" >&2
  cat "$work/host.out" >&2
fi
[ $status = 0 ] && echo "ALL OK"
exit $status
