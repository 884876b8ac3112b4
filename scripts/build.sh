#!/usr/bin/env bash
# Configures and builds.  scripts/build.sh [folder] [cmake options...]
# The folder is build/ unless given; PDKS_JOBS caps the parallel jobs (default:
# the machine's cores).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
# The checks are off unless asked for, whatever an earlier configure chose.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPDKS_WERROR=OFF -DPDKS_SANITIZE=OFF "$@" >/dev/null
cmake --build "$dir" -j"${PDKS_JOBS:-$(nproc)}"
