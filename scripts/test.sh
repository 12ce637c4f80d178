#!/usr/bin/env bash
# Builds everything and runs the whole test suite: first the unit tests in an
# AddressSanitizer + UndefinedBehaviorSanitizer build, then every test (unit and end-to-end in
# real windows under Xvfb) in the normal build. ctest's summary of that last run closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
jobs="$(nproc)"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
