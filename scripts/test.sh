#!/usr/bin/env bash
# Installs what the project needs, builds it with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every unit test, builds the tests in the release configuration the app ships in and
# runs them again (optimiser faults show only there), then builds the fuzz targets with clang and
# runs each one briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

# A PulseAudio server with a silent null sink for the tests that play sound, in a runtime folder
# of its own; ended by its process id when the script exits, also on failure.
start_audio_server() {
  audio_dir=$(mktemp -d)
  mkdir -p "$audio_dir/runtime"
  chmod 700 "$audio_dir" "$audio_dir/runtime"
  HOME="$audio_dir" XDG_RUNTIME_DIR="$audio_dir/runtime" pulseaudio --daemonize=no --system=false \
    --exit-idle-time=-1 -n --load="module-null-sink sink_name=test_null" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$audio_dir/native" \
    >"$audio_dir/log" 2>&1 &
  audio_pid=$!
  trap stop_audio_server EXIT
  export PULSE_SERVER="unix:$audio_dir/native"
  for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "test: no audio server (see below); the tests that play sound will skip" >&2
  cat "$audio_dir/log" >&2
}
stop_audio_server() {
  kill "$audio_pid" 2>/dev/null || true
  wait "$audio_pid" 2>/dev/null || true
  rm -rf "$audio_dir"
}
start_audio_server

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# Only the test programs: the benchmarks were already built by the sanitizer run.
cmake --preset release
cmake --build --preset release-tests -j "$jobs"
ctest --preset release -j "$jobs"

# The app as a newcomer starts it: on the scripted devices, offscreen, saving a picture of its
# window.
app_picture=$(mktemp -d)/window.png
QT_QPA_PLATFORM=offscreen bash scripts/run.sh -- --scripted-devices --grab "$app_picture"
if [ ! -s "$app_picture" ]; then echo "app: no picture of the window" >&2; exit 1; fi
echo "app: the window opened on the scripted devices"

bash scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
