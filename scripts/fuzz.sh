#!/usr/bin/env bash
# Builds the conversion fuzzer (clang, libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a number of seconds.
#
#   scripts/fuzz.sh [SECONDS] [BUILD_DIR] [-- LIBFUZZER_FLAGS...]
#
# SECONDS defaults to 60, BUILD_DIR to build-fuzz (relative to the repository
# root). The corpus grows in BUILD_DIR/corpus and is seeded with every
# tests/fixtures/**/*.xml; the tag texts of the sources make the dictionary.
# An input that crashes, trips a sanitizer, ends out of order, runs longer
# than 10 s or needs more than 2 GB is written to BUILD_DIR/artifacts and the
# script fails. FUZZ_JOBS=N runs N fuzzing processes side by side.
# FUZZ_SEED_DIRS (folders separated by ":") adds folders of further seeds,
# such as a corpus of real scores; they are only read.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${1:-60}"
build="${2:-build-fuzz}"
shift $(( $# < 2 ? $# : 2 ))
[ "${1:-}" = "--" ] && shift
jobs="${FUZZ_JOBS:-1}"

CC=clang CXX=clang++ cmake -S . -B "$build" -DFERMINO_FUZZ=ON -DFERMINO_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fermino_fuzz

seeds="$build/seeds"
rm -rf "$seeds" "$build/artifacts"
mkdir -p "$seeds" "$build/corpus" "$build/artifacts"
# The fuzzer's scratch folders go into one folder of this run, removed at the
# end: a fuzzing process ended in the middle of a conversion leaves its own
# behind. The path stays short, as the output's directory must.
scratch="$(mktemp -d /tmp/fermino-fuzz-run.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
find tests/fixtures -name '*.xml' -print0 | while IFS= read -r -d '' f; do
  cp "$f" "$seeds/$(echo "${f#tests/fixtures/}" | tr / _)"
done
grep -rhoE '"</?[A-Za-z][A-Za-z0-9_-]*/?>"' src | sort -u >"$build/tags.dict"

export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:print_stacktrace=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
flags=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=32768
       -dict="$build/tags.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1)
[ "$jobs" -gt 1 ] && flags+=(-fork="$jobs")

extra=()
IFS=: read -r -a given <<<"${FUZZ_SEED_DIRS:-}"
for d in "${given[@]}"; do [ -d "$d" ] && extra+=("$d"); done

echo "fuzzing for $seconds s ($jobs job(s)), seeds: $(ls "$seeds" | wc -l)${extra:+ and the folders ${extra[*]}}"
status=0
# The whole run is bounded as well, in case an input hangs past libFuzzer's
# own watch.
TMPDIR="$scratch" timeout --kill-after=30 $(( seconds + 600 )) \
  "$build/fermino_fuzz" "${flags[@]}" "$@" "$build/corpus" "$seeds" "${extra[@]}" >"$build/fuzz.log" 2>&1 || status=$?
# Executions: libFuzzer's final statistics, or the last status line of the
# fork mode.
grep -E '^(Done [0-9]+ runs|stat::number_of_executed_units)' "$build/fuzz.log" ||
  grep -E '^#[0-9]+: ' "$build/fuzz.log" | tail -n 1 || true
found="$(ls -A "$build/artifacts")"
if [ "$status" -ne 0 ] || [ -n "$found" ]; then
  tail -n 60 "$build/fuzz.log"
  echo "fuzz: FAILED (status $status); inputs kept in $build/artifacts: ${found:-none}"
  exit 1
fi
echo "fuzz: no findings"
