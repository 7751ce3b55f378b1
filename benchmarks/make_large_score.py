#!/usr/bin/env python3
"""Writes a large part-wise MusicXML score for the benchmarks:

    make_large_score.py PATH SIZE-IN-BYTES

Repeated measures of a two-staff piano part with slurs, ties, a backup, a
forward and a two-line comment in every measure and a words direction in
every third; parts are added (up to 26) until the file reaches the size."""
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
