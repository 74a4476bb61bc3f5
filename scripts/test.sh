#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then the same suite again,
# built under AddressSanitizer and UndefinedBehaviorSanitizer. The fuzz targets' seeds are
# replayed in both (ctest's fuzz_rejoue_* entries).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Once as a bare machine, once as a French desktop.
suite() {
  for loc in C.UTF-8 fr_FR.UTF-8; do
    echo "== ctest in $1 under LC_ALL=$loc"
    (cd "$1" && LC_ALL=$loc ctest --output-on-failure -j"$(nproc)")
  done
}
suite build

echo "== sanitizer build (clang, -fsanitize=address,undefined)"
./scripts/build-sanitizers.sh
# A leak fails its test; what the browser engine, fontconfig and udev keep to the end of the
# process is not counted (tests/lsan.supp, set for each test by tests/CMakeLists.txt).
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
suite build-asan
