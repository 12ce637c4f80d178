#!/usr/bin/env bash
# Builds everything and runs the whole test suite: first the unit tests and the quit-during-check
# test in an AddressSanitizer + UndefinedBehaviorSanitizer build; then every build type with GCC
# and with clang, warnings as errors; then the Debian package from a plain Release build, checked
# and installed in a clean Debian root; last every test (unit and end-to-end in real windows under
# Xvfb) in the normal build. ctest's summary of that last run closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
jobs="$(nproc)"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

scripts/build-matrix.sh

scripts/package.sh build-release
ctest --test-dir build-release -L unit -j "$jobs" --output-on-failure

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
