#!/usr/bin/env bash
# Prints the sources of a folder (not its subfolders) as a SOURCES list for
# pdks_library, paths relative to the folder's CMakeLists.txt given as the
# optional second argument (default: the folder itself).
#   scripts/list-sources.sh src/terminals/ui src/terminals
set -euo pipefail
dir="${1:?usage: list-sources.sh <folder> [<folder of the CMakeLists.txt>]}"
base="${2:-$dir}"
echo "    SOURCES"
find "$dir" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) ! -name main.cpp \
    | LC_ALL=C sort | while read -r f; do
    echo "        $(realpath --relative-to="$base" "$f")"
done
