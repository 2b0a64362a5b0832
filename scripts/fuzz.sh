#!/usr/bin/env bash
# Builds every libFuzzer target and runs each for a bounded time (seconds, default 15), one target
# per core at a time.
# Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# Each target runs on a core of its own, as many at once as the machine has cores; its log and
# the status it ended with go beside its corpus.
run_target() {
  local target=$1
  local name=${target##*/}
  local corpus=build/fuzz/corpus/$name
  rm -f "build/fuzz/$name.status"
  mkdir -p "$corpus"
  local seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
       "$corpus" "${seeds[@]}" >"build/fuzz/$name.log" 2>&1; then
    echo ok >"build/fuzz/$name.status"
  else
    echo failed >"build/fuzz/$name.status"
  fi
}

targets=()
for target in build/fuzz/fuzz/*Fuzz; do
  [ -x "$target" ] && targets+=("$target")
done
cores=$(nproc)
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$cores" ]; then
    wait -n
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
wait

failed=0
for target in "${targets[@]}"; do
  name=${target##*/}
  if [ "$(cat "build/fuzz/$name.status" 2>/dev/null)" = ok ]; then
    echo "fuzz: $name ok"
  else
    echo "fuzz: $name FAILED"; tail -n 40 "build/fuzz/$name.log"; failed=$((failed + 1))
  fi
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
