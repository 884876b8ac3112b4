#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-serialport-dev \
  libqt6sql6-sqlite libsqlite3-dev qt6-translations-l10n fonts-dejavu-core \
  xvfb xauth poppler-utils clang-format \
  pkg-config libmdb3 mdbtools-dev >/dev/null
