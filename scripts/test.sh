#!/usr/bin/env bash
# Installs what the project needs, builds it with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every unit test, then builds the fuzz targets with clang and runs each one briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

bash scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
