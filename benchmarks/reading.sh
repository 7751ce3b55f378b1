#!/usr/bin/env bash
# Wall time and peak memory of reading a large score into the tag list.
#
#   benchmarks/reading.sh [build-dir] [size-in-bytes]
#
# Generates a score of about 5 MB (repeated measures of a two-staff part with
# slurs, ties, a forward and a comment in every measure, a direction in every
# third), builds
# a small program that only reads it (reading loop, invisible notes, option S
# and T removals) against the build's libraries, and times it with
# /usr/bin/time -v. The whole conversion of the same score is timed as well.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/.."
build="${1:-$root/build}"
size="${2:-5000000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target fermino_reader fermino >/dev/null 2>&1

python3 "$here/make_large_score.py" "$work/large.xml" "$size"

inc=(-I"$root/src")
libs=("$build/libfermino_reader.a" "$build/libfermino_frame.a")
g++ -std=c++20 -O2 "${inc[@]}" "$here/reading_bench.cpp" "${libs[@]}" -o "$work/reading_bench"

report() {  # label, command...
  local label="$1"
  shift
  set +e
  /usr/bin/time -v -o "$work/time.txt" "$@" >"$work/out.txt" 2>&1
  local status=$?
  set -e
  local wall mem
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
  mem=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  printf '%-22s wall %-9s peak %6.1f MB  exit %d\n' "$label" "$wall" "$(awk -v k="$mem" 'BEGIN{print k/1024}')" "$status"
}

echo "score: $(stat -c %s "$work/large.xml") bytes, $(wc -l <"$work/large.xml") lines"
report "reading only" "$work/reading_bench" "$work/large.xml"
tail -n 1 "$work/out.txt"
mkdir -p "$work/out"
report "whole conversion" "$build/fermino" "$work/large.xml" "$work/out/large.pmx" st
grep -v '^$' "$work/out.txt" | tail -n 1
