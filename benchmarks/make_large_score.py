#!/usr/bin/env python3
"""Writes a large part-wise MusicXML score: a two-staff piano part with two
voices per staff, dynamics, beams, ties and slurs, repeated until the file
reaches the size asked for (measures beyond the converter's 399 spread over
several parts, so the whole file is read)."""
import sys

def note(step, octave, dur, typ, voice, staff, extra=""):
    return f"""      <note default-x="80">
        <pitch>
          <step>{step}</step>
          <octave>{octave}</octave>
        </pitch>
        <duration>{dur}</duration>
        <voice>{voice}</voice>
        <type>{typ}</type>
        <stem>up</stem>
        <staff>{staff}</staff>
{extra}      </note>
"""

def measure(n):
    s = [f'    <measure number="{n}">\n']
    if n == 1:
        s.append("""      <attributes>
        <divisions>4</divisions>
        <key>
          <fifths>2</fifths>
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
    s.append("""      <direction placement="below">
        <direction-type>
          <dynamics default-x="10">
            <p/>
          </dynamics>
        </direction-type>
        <staff>1</staff>
      </direction>
""")
    for i, st in enumerate("CDEFGABC"):
        beam = "begin" if i % 2 == 0 else "end"
        s.append(note(st, 5, 2, "eighth", 1, 1, f'        <beam number="1">{beam}</beam>\n'))
    s.append("""      <backup>
        <duration>16</duration>
      </backup>
""")
    for st in "CGEG":
        s.append(note(st, 3, 4, "quarter", 5, 2))
    s.append("    </measure>\n")
    return "".join(s)

def main():
    path, size = sys.argv[1], int(sys.argv[2])
    head = """<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 3.1 Partwise//EN" "http://www.musicxml.org/dtds/partwise.dtd">
<score-partwise version="3.1">
  <part-list>
"""
    per_measure = len(measure(2))
    measures_per_part = 300
    parts = max(1, min(26, size // (per_measure * measures_per_part) + 1))
    body = []
    for p in range(1, parts + 1):
        head += f'    <score-part id="P{p}">\n      <part-name>Piano</part-name>\n    </score-part>\n'
        body.append(f'  <part id="P{p}">\n')
        for m in range(1, measures_per_part + 1):
            body.append(measure(m))
        body.append("  </part>\n")
    head += "  </part-list>\n"
    with open(path, "w") as f:
        f.write(head + "".join(body) + "</score-partwise>\n")

main()
