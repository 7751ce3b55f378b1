#!/usr/bin/env bash
# Converts every file of the shared MusicXML corpus and checks that each run
# ends in order.
#
#   scripts/corpus_check.sh [FERMINO_BINARY] [CORPUS_DIR]
#
# FERMINO_BINARY defaults to build-sanitize/fermino (the sanitizer build of
# .ci/run), CORPUS_DIR to ../shared/corpus (both relative to the repository
# root); the files under CORPUS_DIR/files are converted, each with a limit of
# CORPUS_SECONDS seconds (default 20) and the option token CORPUS_OPTIONS
# (default none), CORPUS_JOBS at a time (default: the number of processors).
# With CORPUS_LOG=FILE the per-file results (status, verdict, last console
# line, file, pmxab's verdict, the play checker's verdict) are kept in FILE.
#
# A run fails the check when it crashes, writes a sanitizer report, runs out
# of time, ends with a status other than 0, 2 and 20, writes an output file
# although it stopped (or none although it finished), or leaves another file
# behind. At the end a table counts the converted files and the refused ones
# by reason (the console's last line, numbers shown as #). Every PMX file made
# then goes through the PMX preprocessor (pmxab, built from PMX_TOOLS,
# default ../shared/tools/pmx, or the one PMXAB names), when it can be had:
# the table ends with the number it accepted and its rejections counted by
# message, without line and bar numbers. Each accepted file then goes through
# the play checker (PLAY_TOOLS, default ../shared/tools/play, with python3),
# which says whether it plays the notes of its source: the table counts its
# verdicts and lists each file that plays other music. Neither a rejection
# nor a play difference fails the check.
# Exit status 0 when every file passed, 1 otherwise.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# One file: "status<TAB>verdict<TAB>last console line<TAB>file" on stdout.
if [ "${1:-}" = "--one" ]; then
  bin="$2" work="$3" file="$4"
  dir="$(mktemp -d "$work/run.XXXXXX")"
  cp "$file" "$dir/in.xml"
  set +e
  timeout --kill-after=5 "${CORPUS_SECONDS:-20}" "$bin" "$dir/in.xml" "$dir/out.pmx" ${CORPUS_OPTIONS:-} \
    >"$dir/console.txt" 2>"$dir/stderr.txt"
  status=$?
  set -e
  last="$(grep -av '^[[:space:]]*$' "$dir/console.txt" | tail -n 1 | tr '\t\r' '  ' | cut -c1-200)"
  verdict=ok
  if grep -aqE 'Sanitizer|runtime error:' "$dir/stderr.txt" "$dir/console.txt"; then
    verdict="sanitizer report"
  elif [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    verdict="time-out"
  elif [ "$status" -gt 128 ]; then
    verdict="crash (signal $((status - 128)))"
  elif [ "$status" -ne 0 ] && [ "$status" -ne 2 ] && [ "$status" -ne 20 ]; then
    verdict="exit status $status"
  elif [ "$status" -eq 0 ] && [ ! -f "$dir/out.pmx" ]; then
    verdict="no output file"
  elif [ "$status" -ne 0 ] && [ -e "$dir/out.pmx" ]; then
    verdict="output file after a stop"
  else
    left="$(ls -A "$dir" | grep -vxE 'in\.xml|out\.pmx|songtext\.txt|console\.txt|stderr\.txt' | head -n 1 || true)"
    [ -n "$left" ] && verdict="file left behind: $left"
  fi
  pmx="-"
  if [ -n "${PMXAB:-}" ] && [ "$status" -eq 0 ] && [ -f "$dir/out.pmx" ]; then
    pmx="$("$PMX_TOOLS/check-pmx.sh" "$dir/out.pmx" | tr '\t\r' '  ' || true)"
  fi
  play="-"
  if [ -n "${PLAYCHECK_PMXAB:-}" ] && [ "$pmx" = "PMX OK" ]; then
    play="$(python3 "$PLAY_TOOLS/playcheck.py" "$dir/in.xml" "$dir/out.pmx" 2>&1 | head -n 1 | tr '\t\r' '  ' || true)"
  fi
  if [ "$verdict" != ok ]; then
    {
      echo "=== $file: $verdict"
      tail -n 40 "$dir/stderr.txt"
    } >>"$work/faults.txt"
  fi
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$status" "$verdict" "$last" "$file" "$pmx" "$play"
  rm -rf "$dir"
  exit 0
fi

bin="${1:-build-sanitize/fermino}"
corpus="${2:-../shared/corpus}"
cd "$root"
case "$bin" in /*) ;; *) bin="$root/$bin" ;; esac
if [ ! -x "$bin" ]; then
  echo "corpus check: no program at $bin" >&2
  exit 1
fi
if [ ! -d "$corpus/files" ]; then
  echo "corpus check: no corpus at $corpus/files" >&2
  exit 1
fi
# The PMX preprocessor, built once for all files.
export PMX_TOOLS="${PMX_TOOLS:-$root/../shared/tools/pmx}"
if [ -z "${PMXAB:-}" ] && [ -x "$PMX_TOOLS/check-pmx.sh" ] && command -v gfortran >/dev/null; then
  PMXAB="$(bash "$PMX_TOOLS/build.sh" 2>/dev/null)" || PMXAB=""
fi
if [ -n "${PMXAB:-}" ] && [ -x "$PMXAB" ] && [ -x "$PMX_TOOLS/check-pmx.sh" ]; then
  export PMXAB
else
  echo "corpus check: no PMX preprocessor (needs $PMX_TOOLS and gfortran); outputs not checked"
  PMXAB=""
fi
# The play checker and the pmxab it plays with, built once.
export PLAY_TOOLS="${PLAY_TOOLS:-$root/../shared/tools/play}"
if [ -n "$PMXAB" ] && [ -z "${PLAYCHECK_PMXAB:-}" ] && [ -f "$PLAY_TOOLS/playcheck.py" ] && command -v python3 >/dev/null; then
  PLAYCHECK_PMXAB="$(bash "$PLAY_TOOLS/build-pmxab-midi.sh" 2>/dev/null)" || PLAYCHECK_PMXAB=""
fi
if [ -n "${PLAYCHECK_PMXAB:-}" ] && [ -x "$PLAYCHECK_PMXAB" ]; then
  export PLAYCHECK_PMXAB
elif [ -n "$PMXAB" ]; then
  echo "corpus check: no play checker (needs $PLAY_TOOLS, python3 and gfortran); accepted files not played"
  PLAYCHECK_PMXAB=""
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:print_stacktrace=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
: >"$work/faults.txt"

start=$SECONDS
find "$corpus/files" -type f -print0 | sort -z |
  xargs -0 -n 1 -P "${CORPUS_JOBS:-$(nproc)}" "$0" --one "$bin" "$work" >"$work/results.tsv"
elapsed=$((SECONDS - start))
[ -n "${CORPUS_LOG:-}" ] && sort -t$'\t' -k4 "$work/results.tsv" >"$CORPUS_LOG"

total=$(wc -l <"$work/results.tsv")
# keys[1..n] := the keys of count, most counted first, then in text order.
by_count='
  function by_count(count, keys,    n, k, i, j, t) {
    n = 0
    for (k in count) keys[++n] = k
    for (i = 1; i <= n; i++)
      for (j = i + 1; j <= n; j++)
        if (count[keys[j]] > count[keys[i]] || (count[keys[j]] == count[keys[i]] && keys[j] < keys[i])) {
          t = keys[i]; keys[i] = keys[j]; keys[j] = t
        }
    return n
  }'
awk -F'\t' -v total="$total" -v elapsed="$elapsed" "$by_count"'
  # A reason with its counts and positions shown as #; limits, and numbers
  # that are part of a word ("8-bit", "UTF-16"), stay.
  function reason_of(s,    out, pre, post, num) {
    out = ""
    while (match(s, /[0-9]+/)) {
      pre = substr(s, 1, RSTART - 1)
      num = substr(s, RSTART, RLENGTH)
      post = substr(s, RSTART + RLENGTH)
      if (pre ~ /([A-Za-z-]|limit )$/ || post ~ /^[A-Za-z-]/) out = out pre num
      else out = out pre "#"
      s = post
    }
    return out s
  }
  { reason = reason_of($3) }
  $2 != "ok" { faults[$2]++; nfault++; next }
  $1 == 0 { converted++; next }
  { refused[$1 "\t" reason]++; nrefused++ }
  END {
    printf "corpus check: %d files in %d s\n", total, elapsed
    printf "%7d converted (exit 0)\n", converted
    printf "%7d refused or stopped, by reason:\n", nrefused
    n = by_count(refused, keys)
    for (i = 1; i <= n; i++) {
      split(keys[i], p, "\t")
      printf "%7d   exit %2s  %s\n", refused[keys[i]], p[1], p[2]
    }
    printf "%7d failed\n", nfault
    for (k in faults) printf "%7d   %s\n", faults[k], k
  }' "$work/results.tsv"
# What the PMX preprocessor made of the files that converted.
if [ -n "$PMXAB" ]; then
  awk -F'\t' "$by_count"'
    $2 == "ok" && $1 == 0 && $5 != "-" {
      checked++
      if ($5 == "PMX OK") { accepted++; next }
      m = $5
      sub(/^PMX FAIL: /, "", m)
      sub(/ERROR in line [0-9]+, bar [0-9]+ */, "ERROR: ", m)
      rejected[m]++
    }
    END {
      printf "accepted %d of %d converted\n", accepted, checked
      n = by_count(rejected, keys)
      if (n > 0) printf "%7d rejected by the PMX preprocessor, by message:\n", checked - accepted
      for (i = 1; i <= n; i++) printf "%7d   %s\n", rejected[keys[i]], keys[i]
    }' "$work/results.tsv"
fi
# What the play checker made of the accepted files.
if [ -n "${PLAYCHECK_PMXAB:-}" ]; then
  awk -F'\t' -v corpus="$corpus/files/" '
    $2 == "ok" && $1 == 0 && $5 == "PMX OK" {
      accepted++
      if ($6 ~ /^PLAY OK/) ok++
      else if ($6 ~ /^PLAY SKIP/) skip++
      else { diff++; f = $4; sub(corpus, "", f); list[diff] = "  " f ": " $6 }
    }
    END {
      printf "play OK %d, DIFF %d, SKIP %d of %d accepted\n", ok, diff, skip, accepted
      for (i = 1; i <= diff; i++) print list[i] | "sort"
      close("sort")
    }' "$work/results.tsv"
fi
if awk -F'\t' '$2 != "ok" { bad = 1 } END { exit bad ? 0 : 1 }' "$work/results.tsv"; then
  echo "failing files:"
  awk -F'\t' '$2 != "ok" { printf "  %s: %s (last line: %s)\n", $4, $2, $3 }' "$work/results.tsv" | sort
  echo "--- reports (last lines of each) ---"
  cat "$work/faults.txt"
  echo "corpus check: FAILED"
  exit 1
fi
echo "corpus check: passed"
