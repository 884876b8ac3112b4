#!/usr/bin/env bash
# Configures and builds.  scripts/build.sh [--target name] [folder] [cmake options...]
# The folder is build/ unless given; PDKS_JOBS caps the parallel jobs (default:
# the machine's cores). Every target is built (the program, the tests and the
# benchmarks) unless --target names the one to build (pdks: the program alone).
set -euo pipefail
cd "$(dirname "$0")/.."
target=()
if [ "${1:-}" = "--target" ]; then
    target=(--target "$2")
    shift 2
fi
dir="${1:-build}"
shift || true
# The checks are off unless asked for, whatever an earlier configure chose.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPDKS_WERROR=OFF -DPDKS_SANITIZE=OFF "$@" >/dev/null
cmake --build "$dir" -j"${PDKS_JOBS:-$(nproc)}" "${target[@]}"
