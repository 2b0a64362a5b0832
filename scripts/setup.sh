#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with. Safe to run again:
# packages already present are skipped, and the package lists are refreshed at most once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  clang libclang-rt-14-dev
  nlohmann-json3-dev libfmt-dev libicu-dev libhowardhinnant-date-dev tzdata
  libsqlite3-dev sqlite3
  googletest libgtest-dev libgmock-dev libbenchmark-dev dbus-daemon libdbus-1-dev
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-connectivity-dev libxcb1-dev
  qt6-multimedia-dev qt6-speech-dev libqt6sql6-sqlite
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-shapes
  qml6-module-qttest qml6-module-qtmultimedia qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  qml6-module-qttexttospeech qt6-speech-flite-plugin fonts-material-design-icons-iconfont
  pulseaudio pulseaudio-utils xdg-utils
  libavahi-client-dev avahi-daemon iproute2 util-linux
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "setup: all packages present"
fi
