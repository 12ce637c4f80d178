#!/usr/bin/env bash
# The windowed tests' runner: a service the session bus started on demand, which ignores the end
# of the bus and its own termination, neither keeps the runner's output open nor outlives it, and
# the command's exit status comes through.
set -euo pipefail
runner="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

services="$scratch/data/dbus-1/services"
mkdir -p "$services"
cat >"$scratch/straggler.sh" <<SCRIPT
#!/usr/bin/env bash
trap '' TERM HUP
echo \$\$ >"$scratch/straggler.pid"
while :; do echo "straggler still here"; sleep 0.2; done
SCRIPT
chmod +x "$scratch/straggler.sh"
cat >"$services/org.tallyra.Straggler.service" <<SERVICE
[D-BUS Service]
Name=org.tallyra.Straggler
Exec=$scratch/straggler.sh
SERVICE

# The command asks the bus for the service, waits until it runs, then fails with 7. The pipe into
# cat stays open as long as anything holds the runner's output.
status=0
XDG_DATA_HOME="$scratch/data" "$runner" bash -c '
  # The service never answers on the bus; the request only has to start it.
  dbus-send --session --print-reply --reply-timeout=10000 --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.StartServiceByName \
    string:org.tallyra.Straggler uint32:0 >/dev/null 2>&1 &
  for _ in $(seq 1 100); do [ -s "$1/straggler.pid" ] && break; sleep 0.1; done
  exit 7
' check "$scratch" | cat >"$scratch/output" || status=$?
cat "$scratch/output"

fail=0
if [ ! -s "$scratch/straggler.pid" ]; then
  echo "FAIL: the bus never started the service"
  fail=1
else
  pid="$(cat "$scratch/straggler.pid")"
  state="$(ps -o stat= -p "$pid" || true)"
  if [ -n "$state" ] && [ "${state:0:1}" != "Z" ]; then  # a zombie has ended
    echo "FAIL: the service started on the bus outlived the runner (pid $pid)"
    kill -KILL "$pid" 2>/dev/null || true
    fail=1
  fi
fi
if [ "$status" -ne 7 ]; then
  echo "FAIL: the runner ended with $status, not the command's 7"
  fail=1
fi
[ "$fail" -eq 0 ] && echo "PASS"
exit "$fail"
