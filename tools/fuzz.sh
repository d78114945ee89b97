#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time, then prints the executions and crashes of each target; exits
# non-zero when one crashed. ./test runs it briefly (the Fuzzen test).
# Usage: tools/fuzz.sh [seconds per target, default 60] [target...; default every fuzz/*.cpp]
set -euo pipefail
bron="$(cd "$(dirname "$0")/.." && pwd)"
seconden="${1:-60}"
shift $(( $# > 0 ? 1 : 0 ))

source "$bron/tools/pakketten.sh"
pakketten_installeren "${PROGRAMMA_PAKKETTEN[@]}" "${FUZZ_PAKKETTEN[@]}"

cd "$bron"
cmake --preset fuzz >/dev/null
doelen=("$@")
if [ ${#doelen[@]} -eq 0 ]; then
    for bestand in fuzz/*.cpp; do
        doelen+=("$(basename "$bestand" .cpp)")
    done
fi
cmake --build --preset fuzz --target "${doelen[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
crashes_totaal=0
figuren=()
for doel in "${doelen[@]}"; do
    # The corpus grows from run to run, starting from the seeds in fuzz/zaad when a target has
    # them; a crash leaves its input in build/fuzz/vondsten.
    corpus="build/fuzz/corpus/$doel"
    mkdir -p "$corpus" build/fuzz/vondsten
    zaad=()
    [ -d "fuzz/zaad/$doel" ] && zaad=("fuzz/zaad/$doel")
    echo "== $doel: $seconden seconden"
    log="build/fuzz/$doel.log"
    crash=0
    "build/fuzz/$doel" -max_total_time="$seconden" -max_len=65536 -rss_limit_mb=4096 \
        -artifact_prefix="build/fuzz/vondsten/$doel-" "$corpus" "${zaad[@]}" >"$log" 2>&1 || crash=1
    tail -3 "$log"
    runs="$(grep -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' || true)"
    [ "$crash" -eq 1 ] && { grep -A20 'ERROR\|deadly signal\|runtime error' "$log" | head -40; runs="$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')"; }
    crashes_totaal=$(( crashes_totaal + crash ))
    figuren+=("$(printf '%-22s %12s runs  %d crashes' "$doel" "${runs:-?}" "$crash")")
done
echo "== fuzzen ($seconden seconden per doel)"
printf '%s\n' "${figuren[@]}"
[ "$crashes_totaal" -eq 0 ]
