#!/usr/bin/env bash
# Checks the floors of the sources, sets up what is missing, builds everything and runs
# every test with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/floors.sh
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
