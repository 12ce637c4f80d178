#!/usr/bin/env bash
# Runs a command on a virtual X display with a session bus of its own, as the windowed tests and
# the run script need:
#
#   scripts/in-session.sh [--screen WIDTHxHEIGHTxDEPTH] command [argument...]
#
# The bus starts services on demand (the desktop portal, the accessibility bus), and some of them
# outlive it: a desktop portal still starting when the bus goes away stays for good. They inherit
# the bus's output, so a caller that reads the command's output to its end, as ctest does, would
# wait for them until it gives up. Here everything runs in a session of its own whose output goes
# through a file, shown as it grows; once the command has ended, what is left of the session is
# ended too. The exit status is the command's.
set -u

screen="1600x1200x24"
if [ "${1:-}" = "--screen" ]; then
  screen="$2"
  shift 2
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--screen WIDTHxHEIGHTxDEPTH] command [argument...]" >&2
  exit 2
fi

log="$(mktemp "${TMPDIR:-/tmp}/tallyra-session.XXXXXX")"

# Started from a script, the child is not a process group leader, so setsid makes it the leader of
# a new session in place: its process id names the group that everything below it joins.
setsid -w xvfb-run -a -s "-screen 0 $screen" dbus-run-session -- "$@" >"$log" 2>&1 </dev/null &
session=$!

end_session() {
  kill -TERM -- "-$session" 2>/dev/null || return 0
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 -- "-$session" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL -- "-$session" 2>/dev/null || true
}
trap 'end_session; rm -f "$log"; exit 143' TERM INT HUP

# Shows the output as it comes; stops once the session's leader has ended and the file is read.
tail -n +1 -s 0.2 --pid="$session" -f "$log" &
shown=$!

wait "$session"
status=$?
wait "$shown"
end_session
rm -f "$log"
exit "$status"
