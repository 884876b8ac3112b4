#!/usr/bin/env bash
# Fails when a C++ file of src/, tests/ or bench/ differs from the layout
# .clang-format gives it, naming the places.  scripts/format-check.sh -i
# formats them instead.  CLANG_FORMAT names another clang-format binary.
set -euo pipefail
cd "$(dirname "$0")/.."
cf="${CLANG_FORMAT:-clang-format}"
if [ "${1:-}" = "-i" ]; then
    mode=(-i)
else
    mode=(--dry-run -Werror)
fi
find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | LC_ALL=C sort -z \
    | xargs -0 "$cf" "${mode[@]}"
