#!/usr/bin/env bash
# Builds and runs every benchmark, then prints one table: run, time, floor,
# ratio, goal.  scripts/bench.sh [build folder] [cmake options...]
#
# Every build/bench/bench_* executable is run in turn, each on its own fresh
# data folder. A benchmark joins the table by printing lines of the form
#   BENCH <run> <seconds> <floor seconds> <ratio> <goal ratio or ->
# (bench/measure.h, printBench); everything else it prints goes to
# <build folder>/bench-logs/<benchmark>.txt. A ratio above its goal is marked.
# PDKS_BENCH_BUILD=0 runs what the folder holds without building it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
if [[ "${PDKS_BENCH_BUILD:-1}" != 0 ]]; then
    scripts/build.sh "$dir" "$@" >/dev/null
fi

# Arguments for benchmarks whose defaults run for minutes.
args_for() {
    case "$1" in
    bench_tr510download) echo "100 40" ;;
    *) echo "" ;;
    esac
}

logs="$dir/bench-logs"
mkdir -p "$logs"
lines=()
failed=0
for exe in "$dir"/bench/bench_*; do
    [[ -f "$exe" && -x "$exe" ]] || continue
    name="$(basename "$exe")"
    # shellcheck disable=SC2046
    if ! "$exe" $(args_for "$name") >"$logs/$name.txt" 2>&1; then
        echo "$name failed; see $logs/$name.txt" >&2
        failed=1
    fi
    while read -r tag run time floor ratio goal _; do
        [[ "$tag" == BENCH ]] && lines+=("$run $time $floor $ratio $goal")
    done <"$logs/$name.txt"
done

printf '%-22s %9s %9s %7s %6s\n' run "time s" "floor s" ratio goal
for l in "${lines[@]}"; do
    read -r run time floor ratio goal <<<"$l"
    mark=""
    if [[ "$goal" != - ]] && awk -v r="$ratio" -v g="$goal" 'BEGIN { exit !(r > g) }'; then
        mark="  over"
    fi
    printf '%-22s %9s %9s %7s %6s%s\n' "$run" "$time" "$floor" "$ratio" "$goal" "$mark"
done
exit $failed
