#!/usr/bin/env bash
# Installs what the project needs, builds it with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every unit test, builds the tests and the benchmarks in the release configuration the
# app ships in and runs the tests again (optimiser faults show only there), then builds the fuzz
# targets with clang and runs each one briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)
# The sanitizer, release and fuzz builds together outgrow ccache's default size.
ccache --max-size=20G >/dev/null

# What the script starts for the tests is ended when it exits, also on failure.
audio_pid=""
discovery_dir=""
stop_test_servers() {
  stop_discovery_daemons
  stop_audio_server
}
trap stop_test_servers EXIT

# A PulseAudio server with a silent null sink for the tests that play sound, in a runtime folder
# of its own; ended by its process id.
start_audio_server() {
  audio_dir=$(mktemp -d)
  mkdir -p "$audio_dir/runtime"
  chmod 700 "$audio_dir" "$audio_dir/runtime"
  HOME="$audio_dir" XDG_RUNTIME_DIR="$audio_dir/runtime" pulseaudio --daemonize=no --system=false \
    --exit-idle-time=-1 -n --load="module-null-sink sink_name=test_null" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$audio_dir/native" \
    >"$audio_dir/log" 2>&1 &
  audio_pid=$!
  export PULSE_SERVER="unix:$audio_dir/native"
  for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "test: no audio server (see below); the tests that play sound will skip" >&2
  cat "$audio_dir/log" >&2
}
stop_audio_server() {
  [ -n "$audio_pid" ] || return 0
  kill "$audio_pid" 2>/dev/null || true
  wait "$audio_pid" 2>/dev/null || true
  rm -rf "$audio_dir"
}
start_audio_server

# A system bus and an Avahi daemon for the discovery tests, in a network namespace of their own
# (only loopback, brought up, so no announcement leaves the machine) and a mount namespace with a
# private /run (so nothing meets a daemon of the machine). The tests reach that bus through
# VENTARO_TEST_SYSTEM_BUS; both daemons are ended by their process ids.
start_discovery_daemons() {
  discovery_dir=$(mktemp -d)
  cat >"$discovery_dir/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$discovery_dir/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <deny own="*"/>
    <deny send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_requested_reply="true" send_type="method_return"/>
    <allow send_requested_reply="true" send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
    <allow receive_type="signal"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus.Introspectable"/>
  </policy>
  <includedir>/usr/share/dbus-1/system.d</includedir>
</busconfig>
EOF
  cat >"$discovery_dir/avahi.conf" <<EOF
[server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
EOF
  # shellcheck disable=SC2016  # expanded inside the namespace
  unshare --net --mount bash -c '
    set -e
    dir=$1
    ip link set lo up
    ip link set lo multicast on
    mount -t tmpfs -o mode=755 tmpfs /run
    dbus-daemon --config-file="$dir/bus.conf" --nofork --nopidfile >"$dir/bus.log" 2>&1 &
    echo $! >"$dir/bus.pid"
    for _ in $(seq 50); do [ -S "$dir/bus" ] && break; sleep 0.1; done
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/bus" avahi-daemon -f "$dir/avahi.conf" --no-drop-root \
      --no-chroot --no-rlimits >"$dir/avahi.log" 2>&1 &
    echo $! >"$dir/avahi.pid"
    wait
  ' bash "$discovery_dir" >"$discovery_dir/namespace.log" 2>&1 &
  discovery_pid=$!
  for _ in $(seq 100); do
    if grep -q "Server startup complete" "$discovery_dir/avahi.log" 2>/dev/null; then
      export VENTARO_TEST_SYSTEM_BUS="unix:path=$discovery_dir/bus"
      return 0
    fi
    sleep 0.1
  done
  echo "test: no Avahi daemon (see below); the discovery tests will skip" >&2
  cat "$discovery_dir"/*.log >&2 || true
}
stop_discovery_daemons() {
  [ -n "$discovery_dir" ] || return 0
  local pid_file
  for pid_file in "$discovery_dir/avahi.pid" "$discovery_dir/bus.pid"; do
    if [ -s "$pid_file" ]; then kill "$(cat "$pid_file")" 2>/dev/null || true; fi
  done
  if [ -n "${discovery_pid:-}" ]; then wait "$discovery_pid" 2>/dev/null || true; fi
  rm -rf "$discovery_dir"
}
start_discovery_daemons

# A test that fails is run once more before the run fails: PulseAudio's client library now and
# then aborts in its own thread while a test program that played sound exits, after its tests
# passed. Both tries stay in the log.
retry=(--repeat until-pass:2)

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" "${retry[@]}"

# The test programs and the benchmarks, which are built here only: under the sanitizers they
# would measure nothing and take the longest to build.
cmake --preset release
cmake --build --preset release-checks -j "$jobs"
ctest --preset release -j "$jobs" "${retry[@]}"

# The app as a newcomer starts it: on the scripted devices, offscreen, saving a picture of its
# window.
app_picture=$(mktemp -d)/window.png
QT_QPA_PLATFORM=offscreen bash scripts/run.sh -- --scripted-devices --grab "$app_picture"
if [ ! -s "$app_picture" ]; then echo "app: no picture of the window" >&2; exit 1; fi
echo "app: the window opened on the scripted devices"

bash scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
