#!/bin/bash
# End-to-end check of the page bridge in the real web view. Run it inside its own X display and
# session bus:  xvfb-run -a dbus-run-session -- bridge_run.sh fixture|placeholder PROGRAM [UI-FOLDER]
#
# fixture:     PROGRAM embeds tests/e2e/bridge_fixture, whose page probes the bridge and reports
#              each finding through the mismatch line the bridge writes for a wrong-key call.
# placeholder: PROGRAM embeds the placeholder interface (UI-FOLDER); loading it must cause no call
#              of the bridge at all.
set -u
mode=$1
program=$2
folder=${3:-}

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Fresh web data for every run; the update check (if the program has one) goes nowhere.
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
export TALLYRA_UPDATE_URL=http://127.0.0.1:1/feed.json
"$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!

# Waits (bounded) until the command succeeds; fails if the program ends first.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -lt $deadline ]; do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

window_shown() { xdotool search --onlyvisible --name '^Tallyra$' >/dev/null 2>&1; }
# Every client window the X server shows (those with a class; GTK's own 1x1 helper windows have
# none). A message box would be one more.
visible_windows() { xdotool search --onlyvisible --class '.' 2>/dev/null | sort -u; }

if ! wait_for 60 window_shown; then
  echo "--- stderr"; cat "$work/stderr"
  fail "the window never appeared"
  exit 1
fi

if [ "$mode" = fixture ]; then
  if ! wait_for 120 grep -q 'dropped a call of fixture:done:' "$work/stderr"; then
    fail "the fixture page did not finish its probes"
  fi
  # Refusals must not have put anything on the screen either.
  sleep 1
  for probe in shape size message unknown fetch wrong-key no-key hostile alert confirm; do
    grep -q "dropped a call of fixture:$probe=ok: its key does not match this run's key" \
      "$work/stderr" || fail "probe $probe did not report ok"
  done
  grep -q "dropped a call of fixture:frame=ok" "$work/stderr" || fail "probe frame did not report ok"
  grep -q "dropped a call of fixture:wrong-key-probe: its key does not match this run's key" \
    "$work/stderr" || fail "no mismatch line for the wrong-key call"
  grep -q "dropped a call of fixture:keyless-probe: it carries no key" "$work/stderr" ||
    fail "no mismatch line for the keyless call"
  if grep -q "dropped a call of fixture:frame=ok handler" "$work/stderr"; then
    grep -q "dropped a call of fixture:frame-keyless: it carries no key" "$work/stderr" ||
      fail "the frame's keyless call was not dropped"
  fi
  grep -q "=FAIL\|fixture:crashed" "$work/stderr" && fail "a probe failed"
elif [ "$mode" = placeholder ]; then
  # The placeholder interface has no code that could call the bridge or the replaced dialogs.
  if grep -rlE --include='*.js' --include='*.mjs' --include='*.html' \
    'tallyraShell|messageHandlers|alert\(|confirm\(' "$folder" >/dev/null; then
    fail "the placeholder interface refers to the bridge or a dialog"
  fi
  # Long enough for the page to load and run its scripts.
  sleep 4
  grep -q "page bridge" "$work/stderr" && fail "the bridge wrote to standard error"
else
  fail "unknown mode $mode"
fi

kill -0 "$pid" 2>/dev/null || fail "the program ended during the run"
windows=$(visible_windows | wc -l)
[ "$windows" -eq 1 ] || fail "expected one visible window, the X server shows $windows"

if [ $failures -ne 0 ]; then
  echo "--- stderr of the program"
  cut -c1-200 "$work/stderr" | head -100
  echo "--- visible windows"
  for w in $(visible_windows); do xwininfo -id "$w" | head -3; done
  exit 1
fi
echo "bridge $mode: all checks passed"
