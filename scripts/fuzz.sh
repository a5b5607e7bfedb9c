#!/usr/bin/env bash
# Builds the loader's fuzz target with clang in build-fuzz/ and runs it for the given
# number of seconds (30 by default) on a corpus seeded with the sample projects.
# A crash, a leak or undefined behaviour stops it with the failing input saved in
# build-fuzz/ (crash-*, leak-*, timeout-*) and a non-zero exit code.
set -euo pipefail
cd "$(dirname "$0")/.."
secondi="${1:-30}"
./scripts/deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIRADUX_FUZZ=ON -DMIRADUX_BUILD_TESTS=OFF
cmake --build build-fuzz -j"$(nproc)" --target fuzz_caricafile
mkdir -p build-fuzz/corpus
cd build-fuzz
# A project whose service stresses do not converge keeps the solver to its last step:
# seconds under the sanitizers, so only a minute counts as a hang.
./tests/fuzz/fuzz_caricafile -max_total_time="$secondi" -timeout=60 -rss_limit_mb=2048 \
  -dict=../tests/fuzz/tra.dict -print_final_stats=1 corpus ../tests/fixtures
