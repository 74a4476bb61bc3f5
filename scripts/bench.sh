#!/usr/bin/env bash
# Builds the benchmarks in ./build-bench and runs them (arguments go to each, e.g.
# --benchmark_filter=Demarrage). On a real display when DISPLAY is set: run it under
# `xvfb-run -a` for a display without a screen.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQUABRELIS_FUZZ=OFF \
  -DQUABRELIS_BENCH=ON >/dev/null
cmake --build build-bench --target quabrelis_bench quabrelis_bench_fenetres quabrelis_bench_demarrage
for b in quabrelis_bench quabrelis_bench_fenetres quabrelis_bench_demarrage; do
  echo "== $b"
  "build-bench/bench/$b" "$@"
done
