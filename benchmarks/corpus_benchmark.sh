#!/usr/bin/env bash
# Wall time and peak memory of conversions of the largest corpus scores, and
# how the time grows when a score gets twice as long.
#
#   benchmarks/corpus_benchmark.sh [fermino-binary] [corpus-dir] [count]
#
# Defaults: build-rel/fermino and ../shared/corpus (both relative to the
# repository root), count 10. Converts the count largest .xml/.musicxml files
# under corpus-dir/files (any depth) plus ActorPreludeSample and opus133 when
# present, and prints per file: exit status, wall time, peak memory against
# the limit 3 x size + 16 MB, and the wall time of `wc -l` on the same file
# measured the same way, as a yardstick for reading the file at all.
#
# Then a score (ActorPreludeSample, or the file in SCALE_SCORE) is written
# once with its measures and once with the measures of every part repeated
# (repeat_measures.py, at most 199 measures per part so the double stays
# under the measure limit), and time(2x)/time(1x) is checked to be <= 2.2.
#
# Wall time: mean of hyperfine runs after warm-up runs when hyperfine is
# installed, otherwise the median of repeated /usr/bin/time runs. Peak memory
# is the maximum resident set size reported by /usr/bin/time -v.
#
# Environment: RUNS (30), WARMUP (5), SCALE_SCORE, NO_HYPERFINE=1 to use the
# /usr/bin/time runs even when hyperfine is there.
#
# Exit status: 0 when everything ran (missed targets are only reported),
# 1 on usage errors, 3 when fermino crashed (exit status other than 0, 2, 20).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"

usage() {
  echo "usage: $(sed -n '5s/^# *benchmarks\/corpus_benchmark.sh *//p' "$0" | sed "s|^|$0 |")"
}
case "${1:-}" in
  -h|--help) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;;
esac
if [ $# -gt 3 ]; then
  usage >&2
  exit 1
fi

bin="${1:-$root/build-rel/fermino}"
corpus="${2:-$root/../shared/corpus}"
count="${3:-10}"
runs="${RUNS:-30}"
warmup="${WARMUP:-5}"

if [ ! -x "$bin" ]; then
  echo "fermino binary not found: $bin" >&2
  echo "build it with:" >&2
  echo "  cmake -S $root -B $root/build-rel -DCMAKE_BUILD_TYPE=Release" >&2
  echo "  cmake --build $root/build-rel -j8 --target fermino" >&2
  exit 1
fi
bin="$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")"
if [ ! -d "$corpus/files" ]; then
  echo "no files/ folder in corpus directory: $corpus" >&2
  exit 1
fi
corpus="$(cd "$corpus" && pwd)"
files_dir="$corpus/files"
for n in "$count" "$runs" "$warmup"; do
  if ! [[ $n =~ ^[0-9]+$ ]]; then
    echo "not a number: $n" >&2
    usage >&2
    exit 1
  fi
done
if [ "$runs" -lt 1 ]; then
  echo "RUNS must be at least 1" >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time (GNU time) is needed" >&2
  exit 1
fi

actor="libmusicxml/xmlsamples3.1/ActorPreludeSample.musicxml"
opus133="music21/beethoven/opus133.musicxml"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out" "$work/console" "$work/scale"

# hyperfine needs --shell=none (no shell start in the timings) and --output
# (console output into a file); older versions without them are not used.
method="time"
if [ -z "${NO_HYPERFINE:-}" ] && command -v hyperfine >/dev/null 2>&1; then
  hf_help="$(hyperfine --help 2>&1 || true)"
  if [[ $hf_help == *--shell* && $hf_help == *--output* && $hf_help == *--export-json* ]]; then
    method=hyperfine
  fi
fi

# Wall time in ms of a command, console output into the given file.
wall_ms() {  # console-file, command...
  local console="$1"
  shift
  if [ "$method" = hyperfine ]; then
    local cmdline
    cmdline="$(printf '%q ' "$@")"
    if ! hyperfine -N -i --style none --warmup "$warmup" --runs "$runs" \
        --output "$console" --export-json "$work/hf.json" "$cmdline" \
        >>"$work/hyperfine.log" 2>&1; then
      echo nan
      return
    fi
    python3 -c 'import json, sys
print("%.2f" % (json.load(open(sys.argv[1]))["results"][0]["mean"] * 1000))' "$work/hf.json"
  else
    local i t0 t1 times=()
    for ((i = 0; i < warmup; i++)); do
      "$@" >"$console" 2>&1 || true
    done
    for ((i = 0; i < runs; i++)); do
      # bash's clock, read without a subshell: the 10 ms steps of the
      # elapsed time /usr/bin/time prints are too coarse here
      t0="$EPOCHREALTIME"
      /usr/bin/time -v -o "$work/run_time.txt" "$@" >"$console" 2>&1 || true
      t1="$EPOCHREALTIME"
      times+=("$((${t1/[.,]/} - ${t0/[.,]/}))")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{v[NR] = $1}
      END {m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f\n", m / 1000}'
  fi
}

# One /usr/bin/time -v run: sets st (exit status) and peak_kb.
probe() {  # console-file, command...
  local console="$1"
  shift
  set +e
  /usr/bin/time -v -o "$work/probe_time.txt" "$@" >"$console" 2>&1
  st=$?
  set -e
  peak_kb="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/probe_time.txt")"
  peak_kb="${peak_kb:-0}"
}

crashed=()
is_crash() { [ "$1" -ne 0 ] && [ "$1" -ne 2 ] && [ "$1" -ne 20 ]; }

short() {  # path shortened to 46 characters from the left
  local p="$1"
  if [ ${#p} -gt 46 ]; then
    p="...${p: -43}"
  fi
  echo "$p"
}

div() { awk -v a="$1" -v b="$2" 'BEGIN {if (a == "nan" || b == "nan" || b + 0 == 0) print "nan"; else printf "%.2f", a / b}'; }
le() { awk -v a="$1" -v b="$2" 'BEGIN {exit !(a != "nan" && a != "" && a + 0 <= b + 0)}'; }
lt() { awk -v a="$1" -v b="$2" 'BEGIN {exit !(a != "nan" && a != "" && a + 0 < b + 0)}'; }

# The count largest files, and the two reference scores, largest first.
mapfile -t listing < <(find "$files_dir" -type f \( -name '*.xml' -o -name '*.musicxml' \) -printf '%s\t%P\n' | sort -t $'\t' -k1,1nr -k2,2)
selected=()
for ((i = 0; i < ${#listing[@]} && i < count; i++)); do
  selected+=("${listing[i]}")
done
for ref in "$actor" "$opus133"; do
  if [ -f "$files_dir/$ref" ]; then
    selected+=("$(stat -c %s "$files_dir/$ref")"$'\t'"$ref")
  fi
done
if [ ${#selected[@]} -gt 0 ]; then
  mapfile -t selected < <(printf '%s\n' "${selected[@]}" | sort -t $'\t' -k1,1nr -k2,2 -u)
fi

if [ "$method" = hyperfine ]; then
  timing="$(hyperfine --version | head -n 1): mean of $runs runs after $warmup warm-up runs, no shell"
else
  timing="/usr/bin/time: median of $runs runs after $warmup warm-up runs (hyperfine not used), clocked around /usr/bin/time, so its own start is included"
fi
echo "fermino:  $bin"
echo "corpus:   $files_dir (${#listing[@]} scores, ${#selected[@]} converted)"
echo "wall:     $timing"
echo "memory:   maximum resident set size of one /usr/bin/time -v run; MB = 2^20 bytes, limit 3 x size + 16 MB"
echo
printf '%-46s %9s %4s %9s %8s %8s %4s %7s %7s\n' score bytes exit wall_ms peak_MB limit_MB mem wc_ms ratio
actor_ms=""; actor_peak=""; actor_limit=""; actor_st=""; opus_ms=""; opus_st=""
index=0
for entry in "${selected[@]}"; do
  size="${entry%%$'\t'*}"
  rel="${entry#*$'\t'}"
  file="$files_dir/$rel"
  index=$((index + 1))
  out="$work/out/$index.pmx"
  console="$work/console/$index.txt"
  probe "$console" "$bin" "$file" "$out"
  peak_mb="$(awk -v k="$peak_kb" 'BEGIN {printf "%.1f", k / 1024}')"
  limit_mb="$(awk -v s="$size" 'BEGIN {printf "%.1f", 3 * s / 1048576 + 16}')"
  if lt "$peak_mb" "$limit_mb"; then mem=ok; else mem=OVER; fi
  if is_crash "$st"; then
    crashed+=("$rel (exit $st)")
    cp "$console" "$work/crash_$index.txt"
    ms=nan
  else
    ms="$(wall_ms "$console" "$bin" "$file" "$out")"
  fi
  wc_ms="$(wall_ms "$work/console/wc.txt" wc -l "$file")"
  printf '%-46s %9d %4d %9s %8s %8s %4s %7s %7s\n' "$(short "$rel")" "$size" "$st" "$ms" "$peak_mb" "$limit_mb" "$mem" "$wc_ms" "$(div "$ms" "$wc_ms")"
  if [ "$rel" = "$actor" ]; then
    actor_ms="$ms"; actor_peak="$peak_mb"; actor_limit="$limit_mb"; actor_st="$st"
  fi
  if [ "$rel" = "$opus133" ]; then
    opus_ms="$ms"; opus_st="$st"
  fi
done

# Scaling: the same measures once and twice.
echo
scale_src="${SCALE_SCORE:-$files_dir/$actor}"
if [ ! -f "$scale_src" ] && [ -f "$files_dir/$scale_src" ]; then
  scale_src="$files_dir/$scale_src"
fi
scale_ratio=""
scale_note=""
if [ ! -f "$scale_src" ]; then
  scale_note="score not found: $scale_src"
  echo "scaling:  skipped, $scale_note"
elif ! info="$(python3 "$here/repeat_measures.py" "$scale_src" "$work/scale/single.xml" "$work/scale/double.xml" 199 2>&1)"; then
  scale_note="score not split into measures"
  echo "scaling:  skipped, $info"
else
  echo "scaling:  $(basename "$scale_src"): $info"
  declare -A scale_st scale_ms
  for v in single double; do
    probe "$work/console/$v.txt" "$bin" "$work/scale/$v.xml" "$work/out/$v.pmx"
    scale_st[$v]="$st"
    if is_crash "$st"; then
      crashed+=("$v-length copy of $(basename "$scale_src") (exit $st)")
      cp "$work/console/$v.txt" "$work/crash_$v.txt"
      scale_ms[$v]=nan
    else
      scale_ms[$v]="$(wall_ms "$work/console/$v.txt" "$bin" "$work/scale/$v.xml" "$work/out/$v.pmx")"
    fi
    printf '          %-6s %9d bytes  exit %2d  %8s ms  peak %6.1f MB\n' "$v" "$(stat -c %s "$work/scale/$v.xml")" \
      "$st" "${scale_ms[$v]}" "$(awk -v k="$peak_kb" 'BEGIN {print k / 1024}')"
  done
  if [ "${scale_st[single]}" -ne 0 ] || [ "${scale_st[double]}" -ne 0 ]; then
    scale_note="not converted (exit ${scale_st[single]} / ${scale_st[double]})"
    echo "          ratio not checked: both versions must convert with exit 0"
  else
    scale_ratio="$(div "${scale_ms[double]}" "${scale_ms[single]}")"
    if le "$scale_ratio" 2.2; then verdict=ok; else verdict=MISSED; fi
    echo "          time(2x)/time(1x) = $scale_ratio, at most 2.0 x (+-10%), i.e. <= 2.2: $verdict"
  fi
fi

# One line with the targets.
missed=0
unchecked=0
parts=()
target() {  # text, test command...
  local text="$1"
  shift
  if "$@"; then
    parts+=("$text ok")
  else
    parts+=("$text MISSED")
    missed=$((missed + 1))
  fi
}
exit_note() { if [ "$1" -ne 0 ]; then echo " (exit $1)"; fi; }
if [ -n "$actor_st" ]; then
  target "ActorPreludeSample $actor_ms ms < 15 ms$(exit_note "$actor_st")" lt "$actor_ms" 15
  target "peak $actor_peak MB < $actor_limit MB" lt "$actor_peak" "$actor_limit"
else
  parts+=("ActorPreludeSample not present")
fi
if [ -n "$opus_st" ]; then
  target "opus133 $opus_ms ms < 40 ms$(exit_note "$opus_st")" lt "$opus_ms" 40
else
  parts+=("opus133 not present")
fi
if [ -n "$scale_ratio" ]; then
  target "scaling $scale_ratio <= 2.2" le "$scale_ratio" 2.2
else
  parts+=("scaling not checked: $scale_note")
  unchecked=$((unchecked + 1))
fi
echo
summary="$(printf '%s; ' "${parts[@]}")"
if [ "$missed" -eq 0 ] && [ "$unchecked" -eq 0 ]; then
  verdict="all met"
else
  verdict="$missed missed, $unchecked not checked"
fi
echo "targets:  ${summary%; } -- $verdict"

if [ ${#crashed[@]} -gt 0 ]; then
  echo
  echo "fermino crashed on:" >&2
  for c in "${crashed[@]}"; do
    echo "  $c" >&2
  done
  for f in "$work"/crash_*.txt; do
    echo "--- end of console output, $(basename "$f" .txt):" >&2
    tail -n 5 "$f" >&2
  done
  exit 3
fi
