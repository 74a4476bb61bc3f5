#!/usr/bin/env bash
# Builds the suite a second time in ./build-asan, with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (any undefined behaviour stops the test), without the benchmarks or
# the libFuzzer programs (scripts/fuzz.sh builds those in build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DQUABRELIS_BENCH=OFF -DQUABRELIS_LIBFUZZER=OFF >/dev/null
cmake --build build-asan
