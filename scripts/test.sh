#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
# Once as a bare machine, once as a French desktop.
for loc in C.UTF-8 fr_FR.UTF-8; do
  echo "== ctest under LC_ALL=$loc"
  LC_ALL=$loc ctest --output-on-failure -j"$(nproc)"
done
