#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh check
cmake -S . -B build -G Ninja -DOHMIRA_BUILD_TESTS=ON -DOHMIRA_BUILD_BENCH=ON
cmake --build build
cd build
ctest --output-on-failure
