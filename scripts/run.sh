#!/usr/bin/env bash
# Installs what the project needs, builds the app in the release configuration and starts it.
# Arguments after "--" go to the app, for example:
#   bash scripts/run.sh -- --scripted-devices
#   bash scripts/run.sh -- --scripted-devices --grab window.png
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh >&2
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target pneumora >&2

[ "${1:-}" = "--" ] && shift
exec build/release/Pneumora/pneumora "$@"
