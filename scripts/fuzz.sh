#!/usr/bin/env bash
# Fuzzes the file readers with libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer):
#   scripts/fuzz.sh [seconds per target, 300 by default] [target...]
# Targets: fichierclasse ancienne classe13 carnet tabledbase ouverture (all by default).
# 0 seconds only builds and runs each target once over its seeds.
# Builds in ./build-fuzz, writes the seeds there, and grows one corpus per target in
# build-fuzz/corpus/<target>, kept from run to run. An input that fails is saved in
# build-fuzz/crashes/<target>/ and the script ends non-zero: put the input in fuzz/cas/<target>/
# (ctest replays it from then on), fix the reader, and add a test for the reader.
set -euo pipefail
cd "$(dirname "$0")/.."
secondes=${1:-300}
[ $# -gt 0 ] && shift
cibles=("$@")
[ ${#cibles[@]} -gt 0 ] || cibles=(fichierclasse ancienne classe13 carnet tabledbase ouverture)

./scripts/install-deps.sh
# Everything instrumented for coverage; only the fuzz programs carry libFuzzer's main.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DBUILD_TESTING=OFF -DQUABRELIS_BENCH=OFF -DQUABRELIS_LIBFUZZER=ON >/dev/null
cmake --build build-fuzz --target graines_fuzz "${cibles[@]/#/fuzz_}"
build-fuzz/fuzz/graines_fuzz build-fuzz/fuzz/graines

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echecs=()
for c in "${cibles[@]}"; do
  corpus=build-fuzz/corpus/$c
  mkdir -p "$corpus" "build-fuzz/crashes/$c"
  graines=(build-fuzz/fuzz/graines/"$c")
  graines+=("fuzz/cas/$c")
  if [ "$secondes" -eq 0 ]; then
    duree=(-runs=0)
  else
    duree=(-max_total_time="$secondes")
  fi
  # A class file is 32 KB; an address book of 1,300 correspondents with every field filled, 730 KB
  # (its empty records alone take 55 KB).
  longueur=65536
  [ "$c" = carnet ] && longueur=1048576
  echo "== fuzz_$c ${duree[*]} -max_len=$longueur"
  # An input that takes 10 s or 2 GB is a fault too, and so is a single allocation of 64 MB: a
  # reader's memory follows its file, never its bound.
  if ! "build-fuzz/fuzz/fuzz_$c" "${duree[@]}" -max_len=$longueur -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=64 \
       -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$c/" "$corpus" "${graines[@]}"; then
    echecs+=("$c")
  fi
done
if [ ${#echecs[@]} -gt 0 ]; then
  echo "Fuzzing failed for: ${echecs[*]} (inputs in build-fuzz/crashes/)"
  exit 1
fi
echo "Fuzzing passed: ${cibles[*]}"
