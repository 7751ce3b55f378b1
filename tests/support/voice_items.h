// Test support: scores of one measure written as short note items, for the
// passes that look at voices, pitches and slurs.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/tag_fixtures.h"

namespace fermino::testing {

// One note written as "DUR/VOICE[/STAFF] PITCH FLAGS..": PITCH is "R" for a
// rest or a step with "#", "b" or an alter text in braces and the octave
// ("F#4", "B{-1.5}3"); DUR starts with "c" for a chord member and is "g"
// for a grace note. Flags: "acc" an accidental, "tup" a triplet note,
// "(N" and ")N" a slur start and stop of number N ("(" and ")": without
// number), "[" and "]" the begin and end of a beam, "-" a tie start.
// "b:D" is a backup.
inline std::string VoiceItem(const std::string& item) {
  if (item.starts_with("b:")) {
    return "      <backup>\n        <duration>" + item.substr(2) + "</duration>\n      </backup>\n";
  }
  std::istringstream in(item);
  std::string timing, pitch, flag;
  in >> timing >> pitch;
  const bool chord = timing[0] == 'c';
  const bool grace = timing[0] == 'g';
  const size_t slash = timing.find('/'), staff = timing.find('/', slash + 1);
  const std::string duration = timing.substr(chord ? 1 : 0, slash - (chord ? 1 : 0));
  const std::string voice = timing.substr(slash + 1, staff == std::string::npos ? staff : staff - slash - 1);
  std::string xml = "      <note>\n";
  if (chord) xml += "        <chord/>\n";
  if (grace) xml += "        <grace/>\n";
  if (pitch == "R") {
    xml += "        <rest/>\n";
  } else {
    std::string alter;
    if (pitch[1] == '#') alter = "1";
    if (pitch[1] == 'b') alter = "-1";
    if (pitch[1] == '{') alter = pitch.substr(2, pitch.find('}') - 2);
    xml += "        <pitch>\n          <step>" + pitch.substr(0, 1) + "</step>\n";
    if (!alter.empty()) xml += "          <alter>" + alter + "</alter>\n";
    xml += "          <octave>" + pitch.substr(pitch.size() - 1) + "</octave>\n        </pitch>\n";
  }
  if (!grace) xml += "        <duration>" + duration + "</duration>\n";
  xml += "        <voice>" + voice + "</voice>\n";
  if (staff != std::string::npos) xml += "        <staff>" + timing.substr(staff + 1) + "</staff>\n";
  std::string accidental, tuplet, beam, notations;
  while (in >> flag) {
    if (flag == "acc") accidental = "        <accidental>sharp</accidental>\n";
    if (flag == "tup") {
      tuplet = "        <time-modification>\n          <actual-notes>3</actual-notes>\n"
               "          <normal-notes>2</normal-notes>\n        </time-modification>\n";
    }
    if (flag == "-") notations += "          <tied type=\"start\"/>\n";
    if (flag == "[" || flag == "]") {
      beam = "        <beam number=\"1\">" + std::string(flag == "[" ? "begin" : "end") + "</beam>\n";
    }
    if (flag[0] == '(' || flag[0] == ')') {
      const std::string number = flag.size() > 1 ? " number=\"" + flag.substr(1) + "\"" : "";
      notations += "          <slur type=\"" + std::string(flag[0] == '(' ? "start" : "stop") + "\"" + number + "/>\n";
    }
  }
  xml += accidental + tuplet + beam;
  if (!notations.empty()) xml += "        <notations>\n" + notations + "        </notations>\n";
  return xml + "      </note>\n";
}

// A score of parts of one 4/4 measure each, in divisions 2 and the key of
// `fifths`, with `staves` staves a part; each part is a list of items.
inline std::string OneMeasure(int fifths, const std::vector<std::vector<std::string>>& parts, int staves = 1) {
  std::string xml = Lines({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<score-partwise version=\"3.1\">",
                           "  <part-list>"});
  for (size_t p = 1; p <= parts.size(); ++p) {
    xml += "    <score-part id=\"P" + std::to_string(p) + "\">\n      <part-name>P</part-name>\n    </score-part>\n";
  }
  xml += "  </part-list>\n";
  for (size_t p = 1; p <= parts.size(); ++p) {
    xml += "  <part id=\"P" + std::to_string(p) + "\">\n    <measure number=\"1\">\n      <attributes>\n" +
           "        <divisions>2</divisions>\n        <key>\n          <fifths>" + std::to_string(fifths) +
           "</fifths>\n        </key>\n        <time>\n          <beats>4</beats>\n" +
           "          <beat-type>4</beat-type>\n        </time>\n";
    if (staves > 1) xml += "        <staves>" + std::to_string(staves) + "</staves>\n";
    for (int s = 1; s <= staves; ++s) {
      xml += "        <clef number=\"" + std::to_string(s) + "\">\n          <sign>" + (s == 1 ? "G" : "F") +
             "</sign>\n          <line>" + (s == 1 ? "2" : "4") + "</line>\n        </clef>\n";
    }
    xml += "      </attributes>\n";
    for (const std::string& item : parts[p - 1]) xml += VoiceItem(item);
    xml += "    </measure>\n  </part>\n";
  }
  return xml + "</score-partwise>\n";
}

}  // namespace fermino::testing
