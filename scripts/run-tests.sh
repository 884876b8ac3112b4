#!/usr/bin/env bash
# Runs the tests of a build.  scripts/run-tests.sh [folder] [ctest options...]
# The folder is build/ unless given; PDKS_JOBS caps the parallel tests.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure \
    -j"${PDKS_JOBS:-$(nproc)}" "$@"
