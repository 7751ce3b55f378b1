#!/usr/bin/env bash
# Wall time and peak memory of whole conversions.
#
#   benchmarks/run_benchmark.sh [fermino-binary] [score.xml ...]
#
# Without scores it converts the small fixture score and a generated large
# score (about 5 MB: the same measures of a two-staff piano part repeated).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-$here/../build/fermino}"
shift || true
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

scores=("$@")
if [ ${#scores[@]} -eq 0 ]; then
  scores=("$here/../tests/fixtures/scores/hello.xml" "$work/large.xml")
  python3 "$here/make_large_score.py" "$work/large.xml" 5000000
fi

printf '%-40s %10s %12s %8s %s\n' score bytes wall_s peak_MB status
for s in "${scores[@]}"; do
  out="$work/out/$(basename "$s" .xml).pmx"
  mkdir -p "$work/out"
  set +e
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$bin" "$s" "$out" >/dev/null 2>&1
  status=$?
  set -e
  read -r wall kb < <(tail -n 1 "$work/time.txt")
  printf '%-40s %10d %12s %8.1f %s\n' "$(basename "$s")" "$(stat -c %s "$s")" "$wall" "$(awk -v k="$kb" 'BEGIN{print k/1024}')" "$status"
done
