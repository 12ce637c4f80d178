#!/usr/bin/env bash
# Builds the host and starts it. Without a display it runs under Xvfb, waits for the window,
# saves a screenshot of the screen to tallyra-screenshot.png (or $1) and stops the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target tallyra

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/src/tallyra
fi

shot="$(realpath -m "${1:-tallyra-screenshot.png}")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" \
  scripts/in-session.sh bash -c '
    build/src/tallyra 2>"$2" &
    host=$!
    for _ in $(seq 1 60); do
      if xdotool search --onlyvisible --name "^Tallyra$" >/dev/null 2>&1; then break; fi
      sleep 0.5
    done
    sleep 4  # let the page finish loading and painting
    import -window root "$1"
    kill "$host"
    wait "$host" 2>/dev/null || true
  ' run "$shot" "$scratch/host-stderr" >/dev/null 2>&1
# The session bus and Xvfb are noisy on their own; show only what the host itself wrote.
if [ -s "$scratch/host-stderr" ]; then
  echo "The host wrote to standard error:"
  cat "$scratch/host-stderr"
fi
echo "Screenshot saved to $shot"
