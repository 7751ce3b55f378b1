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

python3 - "$work/large.xml" "$size" <<'PY'
import sys
path, size = sys.argv[1], int(sys.argv[2])

def note(step, dur, voice, staff, notations=""):
    return f"""      <note default-x="80" default-y="-10">
        <pitch>
          <step>{step}</step>
          <octave>4</octave>
        </pitch>
        <duration>{dur}</duration>
        <voice>{voice}</voice>
        <type>quarter</type>
        <staff>{staff}</staff>
{notations}      </note>
"""

def measure(n):
    s = [f'    <measure number="{n}">\n']
    if n == 1:
        s.append("""      <attributes>
        <divisions>1</divisions>
        <key>
          <fifths>0</fifths>
        </key>
        <time>
          <beats>4</beats>
          <beat-type>4</beat-type>
        </time>
        <staves>2</staves>
        <clef number="1">
          <sign>G</sign>
          <line>2</line>
        </clef>
        <clef number="2">
          <sign>F</sign>
          <line>4</line>
        </clef>
      </attributes>
""")
    s.append("""      <!-- a comment
           over two lines -->
""")
    if n % 3 == 0:  # the direction store holds 1999
        s.append("""      <direction placement="above">
        <direction-type>
          <words font-family="Times New Roman" font-size="10">dolce</words>
        </direction-type>
        <staff>1</staff>
      </direction>
""")
    slur = """        <notations>
          <slur type="{0}" number="1"/>
          <tied type="{0}"/>
        </notations>
"""
    s.append(note("C", 1, 1, 1, slur.format("start")))
    s.append(note("C", 1, 1, 1, slur.format("stop")))
    s.append(note("E", 1, 1, 1))
    s.append(note("G", 1, 1, 1))
    s.append("""      <backup>
        <duration>4</duration>
      </backup>
      <forward>
        <duration>2</duration>
        <voice>5</voice>
        <staff>2</staff>
      </forward>
""")
    s.append(note("C", 2, 5, 2))
    s.append("    </measure>\n")
    return "".join(s)

measures = 390
part = "".join(measure(m) for m in range(1, measures + 1))
parts = max(1, min(26, -(-size // len(part))))
head = """<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 3.1 Partwise//EN" "http://www.musicxml.org/dtds/partwise.dtd">
<score-partwise version="3.1">
  <part-list>
"""
body = []
for p in range(1, parts + 1):
    head += f'    <score-part id="P{p}">\n      <part-name>Piano</part-name>\n    </score-part>\n'
    body.append(f'  <part id="P{p}">\n{part}  </part>\n')
with open(path, "w") as f:
    f.write(head + "  </part-list>\n" + "".join(body) + "</score-partwise>\n")
PY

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
