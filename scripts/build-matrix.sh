#!/usr/bin/env bash
# Builds everything (the program, the tests, the benchmarks and, with clang, the fuzz targets) in
# Release, RelWithDebInfo and Debug with GCC and with clang, warnings as errors: the compilers and
# build types a distribution may use. Build folders go under build-matrix/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
jobs="$(nproc)"
for compiler in gcc clang; do
  if [ "$compiler" = gcc ]; then cxx=g++; fuzz=OFF; else cxx=clang++; fuzz=ON; fi
  for type in Release RelWithDebInfo Debug; do
    folder="build-matrix/$compiler-$type"
    echo "== $compiler $type"
    CC="$compiler" CXX="$cxx" cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
      -DTALLYRA_WERROR=ON -DTALLYRA_BUILD_BENCHMARKS=ON -DTALLYRA_FUZZ="$fuzz" >/dev/null
    cmake --build "$folder" -j "$jobs" >"$folder/build.log" 2>&1 || {
      tail -n 60 "$folder/build.log"
      exit 1
    }
  done
done
echo "All six builds passed."
