#!/usr/bin/env bash
# Installs what is needed, builds the program alone (not the tests and
# benchmarks; ./test.sh builds those), and starts it on the data folder ./data
# inside the checkout (created empty on the first start).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh --target pdks
mkdir -p data
PDKS_DIR="$PWD/data" exec build/src/app/pdks "$@"
