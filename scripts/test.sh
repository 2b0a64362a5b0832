#!/usr/bin/env bash
# Installs what the project needs, builds it with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every unit test, builds the tests in the release configuration the app ships in and
# runs them again (optimiser faults show only there), then builds the fuzz targets with clang and
# runs each one briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# Only the test programs: the benchmarks were already built by the sanitizer run.
cmake --preset release
cmake --build --preset release-tests -j "$jobs"
ctest --preset release -j "$jobs"

bash scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
