#!/usr/bin/env bash
# Installs what the project needs, builds the app in the release configuration and starts it.
# Arguments after "--" go to the app, for example:
#   bash scripts/run.sh -- --scripted-devices
#   bash scripts/run.sh -- --scripted-devices --grab window.png
# On a tree that has built once it starts in seconds: the package check finds everything present,
# the configure step runs only for a build folder without a configuration, and the build is a
# check that nothing changed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh >&2
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target pneumora >&2

[ "${1:-}" = "--" ] && shift
exec build/release/Pneumora/pneumora "$@"
