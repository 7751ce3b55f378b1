/*
 * Fills the run from the head of the record list: titles, part ids and instrument names first,
 * then each part's first attributes block and the nominal measure length formed from it. One
 * cursor walks the list forward without going back, so the title walk has to finish before the
 * attributes search starts, and the parts are expected in ascending order. AttributesProp,
 * ReadTime and ReadClef take the cursor by reference and move it through the block they read, so
 * that the caller carries on from there.
 */
#include "analysis/title_attributes.h"

#include <numeric>
#include <string>

#include "frame/errors.h"
#include "frame/int16.h"
#include "frame/tag_vocabulary.h"
#include "frame/utilities.h"
#include "reader/tag_queries.h"
#include "vocabulary/tex_filters.h"

namespace fermino {

namespace {

constexpr int32_t kPartIds = 30;  // entries of the part id and instrument tables

// One record of the part list and the title blocks before it.
void TitleData(Run& run, Tag n, Text<32>& id) {
  ControlDesc& c = run.pmxcontrol;
  const std::string_view tag = n->tag;
  const std::string_view between = n->between;
  if (tag == "<work-number>") {
    c.worknumber = between;
  } else if (tag == "<work-title>") {
    Text<128> work;
    FilterTeX(between, work);
    c.title = work;
  } else if (tag == "<movement-title>") {
    // Shares its field with the work title, so the later of the two records in the list wins.
    c.title = between;
  } else if (tag == "<creator>") {
    Text<32> type;
    FindAtt(n, "type", type);
    if (type == "composer") c.composer = between;
    if (type == "lyricist") c.lyricist = between;
  } else if (tag == "<rights>") {
    c.rights = between;
  } else if (tag == "<encoding-date>") {
    c.encoding = "encoding date : ";
    Append(c.encoding, between);
    AppendCh(c.encoding, ' ');
  } else if (tag == "<software>") {
    // The label is written once; further programs are appended to the same text after a space.
    if (c.software.empty()) {
      c.software = "Software : ";
      Append(c.software, between);
    } else {
      AppendCh(c.software, ' ');
      Append(c.software, between);
    }
    AppendCh(c.encoding, ' ');
  } else if (tag == "<score-part>") {
    FindAtt(n, "id", id);
    Text<32> digits;
    ExtractDigits(id, digits);
    // The digits of the id choose the table entry, so "P12" is filed under 12 and an id without
    // digits has nowhere to go.
    if (digits.empty()) Refuse("score-part id \"" + id.str() + "\" without a number");
    int32_t number = 0;
    StrToInt(digits, number);
    if (number >= kPartIds) {
      Refuse("score-part id \"" + id.str() + "\" numbered " + std::to_string(number) +
             " (ids numbered 0..29)");
    }
    // Remembered for the instrument names that follow, which are filed under the part id read
    // last.
    run.controlpart = number;
    c.id[number] = id;
  } else if (tag == "<instrument-name>") {
    // A filtered name beyond its 31 characters is cut.
    FilterTeX(between, c.instrument[run.controlpart]);
  }
}

// The part number of an attributes record, checked against the part tables.
int32_t AttributesPart(Tag n) {
  // Parts count from 1. The result indexes run.attributes and run.staves, so it is checked before
  // either is touched.
  if (n->part < 1 || n->part > kMaxParts) {
    Refuse("attributes of part " + std::to_string(n->part) + " (limit " +
           std::to_string(kMaxParts) + " parts)");
  }
  return n->part;
}

// The nominal measure length of part from its first attributes, refused
// when it cannot be formed in 16 bits.
void MeasureLength(Run& run, int32_t part) {
  AttributesDesc& a = run.attributes[part];
  const std::string which = "part " + std::to_string(part) + ": ";
  if (a.divisions == 0) Refuse(which + "first attributes without <divisions>");
  if (a.divisions < 1 || a.divisions > 8191) {
    Refuse(which + "divisions " + std::to_string(a.divisions) + " (divisions 1..8191)");
  }
  if (a.beattype == 0) Refuse(which + "first attributes without <beat-type>");
  // Formed in 64 bits so that the test itself cannot overflow. With one beat, 8191 divisions give
  // 32764, which still fits; 8192 would give 32768.
  const int64_t product = int64_t{a.divisions} * a.beats * 4;
  if (product > 32767) {
    Refuse(which + "divisions x beats x 4 = " + std::to_string(product) + " (limit 32767)");
  }
  // Multiplies before dividing, because 4 / beattype would be cut to 0 for eighths: 2 divisions in
  // 6/8 give 2 * 6 * 4 / 8 = 6.
  a.measuredur = Div16(Mul16(Mul16(a.divisions, a.beats), 4), a.beattype);
}

// Whether n is a record a time element holds, its end record included: the
// walk of a time without its end stops before anything else.
bool InsideTime(Tag n) {
  static constexpr std::string_view kInside[] = {beatstag,          beattypetag,        "<interchangeable>",
                                                 "</interchangeable>", "<time-relation>", "<senza-misura>",
                                                 "<senza-misura/>",  "</time>"};
  for (std::string_view t : kInside) {
    if (n->tag == t) return true;
  }
  return false;
}

}  // namespace

void ControlProp(Run& run) {
  Tag n = run.q.first;
  if (n == nullptr) return;
  Text<32> id;
  while (Handled(n) && n->tag != "</part-list>") {
    TitleData(run, n, id);
    n = n->next;
  }
  for (int32_t part = 1; part <= run.maxpart; ++part) {
    while (n->next != nullptr && n->tag != parttag) n = n->next;
    while (n->next != nullptr && n->tag != attributestag) n = n->next;
    // The search does not stop at the end of a part. If part 2 has no attributes it arrives at the
    // block of part 3, or at the end of the list, and this test catches both.
    if (n->tag != attributestag || n->part != part) {
      Refuse("part " + std::to_string(part) + " has no attributes");
    }
    // Moves n through the block, so the next part's search starts behind it. The measure length
    // needs the divisions and meter stored here and must come after.
    AttributesProp(run, n);
    MeasureLength(run, part);
  }
}

void AttributesProp(Run& run, Tag& n) {
  if (n->tag != attributestag) return;
  Console& con = run.con;
  n->done = true;
  bool stavesfound = false;
  // Kept across the whole block: a clef without a sign or line takes over the value of the clef
  // before it.
  char sign = 0;
  int32_t line = 0;
  int32_t staff = 0;
  // Taken while n is still on the opening record, since n moves from here on.
  const std::string endtag(n->endtag().view());
  int32_t part = AttributesPart(n);
  for (; Handled(n) && n->tag != endtag; n = n->next) {
    part = AttributesPart(n);
    run.part = part;
    AttributesDesc& a = run.attributes[part];
    const std::string_view tag = n->tag;
    const std::string_view between = n->between;
    if (tag == divisionstag) {
      a.divisions = ExtractInt(between);
    } else if (tag == fifthstag) {
      ReadKey(run, n, part, n->measure);
      run.akeys[part] = a.fifths;
    } else if (tag == "<time>") {
      Text<32> symbol;
      FindAtt(n, "symbol", symbol);
      con.Ln();
      con.String("att. symbol :****************");
      con.String(symbol);
      a.symbol = symbol == "common" ? 6 : symbol == "cut" ? 5 : 0;
      ReadTime(n, a.beats, a.beattype);
      // Stepping on from here would make n null; the break keeps it on the last record.
      if (n->next == nullptr) break;  // the time ended the list
    } else if (tag == stavestag) {
      a.staves = ExtractInt(between);
      stavesfound = true;
      run.staves[part] = a.staves;
    } else if (tag == "<diatonic>") {
      con.Ln();
      con.String(" diatonic");
      con.Ln();
      StrToInt(between, a.diatonic);
    } else if (tag == "<chromatic>") {
      StrToInt(between, a.chromatic);
    } else if (tag == "<octave-change>") {
      StrToInt(between, a.octavechange);
    } else if (tag == cleftag) {
      ReadClef(n, sign, line, staff);
      // ReadClef has limited staff to 0..3. A second clef for the same staff replaces the first.
      a.sign[staff] = sign;
      a.line[staff] = line;
      con.Ln();
      con.String("------");
      con.Int(part, 5);
      con.Int(staff, 5);
      con.Char(sign);
      con.String("|");
      con.Int(line, 5);
      if (n->next == nullptr) break;  // the clef ended the list
    }
  }
  AttributesDesc& a = run.attributes[part];
  // A block that names no staves counts as one staff, whatever the part held before.
  if (!stavesfound) {
    a.staves = 1;
    run.staves[part] = 1;
  }
  // Decides only about the console line; the transposition values are already stored.
  if (a.diatonic != 0 && a.chromatic != 0) {
    con.Ln();
    con.String(" Transposition : part, fifths, dia, chrom, oct ");
    con.Int(part, 5);
    con.Int(a.fifths, 5);
    con.Int(a.diatonic, 5);
    con.Int(a.chromatic, 5);
    con.Int(a.octavechange, 5);
  }
}

void ReadKey(Run& run, Tag n, int32_t part, int32_t measure) {
  const int16_t fifths = ExtractInt(n->between);
  if (fifths < -7 || fifths > 7) {
    RefuseInMeasure(measure, part,
                    "a key of " + std::to_string(fifths) + " fifths; PMX keys have at most 7 sharps or flats");
  }
  // Guards the index into run.measures, and comes before the first store so that a refused key
  // changes nothing.
  if (measure < 0 || measure >= kMeasures) {
    Refuse("key in measure " + std::to_string(measure) + " (limit 399 measures)");
  }
  run.attributes[part].fifths = fifths;
  MeasureDesc& md = run.measures[measure];
  md.keys[part] = fifths;
  // The bit tells a key of 0 fifths given in this measure from no key given at all; part 3 sets
  // the value 8.
  md.keyparts |= 1u << part;
}

int16_t Beats(std::string_view text) {
  int64_t sum = 0;
  for (size_t from = 0;;) {
    const size_t plus = text.find('+', from);
    // Without a further plus sign the length is npos, which takes the rest of the text. "3+2+3" is
    // read as 3, 2 and 3, giving 8.
    sum += ExtractInt(text.substr(from, plus == std::string_view::npos ? plus : plus - from));
    if (plus == std::string_view::npos) break;
    from = plus + 1;
  }
  return Wrap16(sum);
}

void ReadTime(Tag& n, int16_t& beats, int16_t& beattype) {
  bool interchangeable = false;  // inside <interchangeable>
  bool pairs = false;            // a pair was read
  bool open = false;             // a <beats> waits for its <beat-type>
  int16_t pending = 0;           // its beats
  for (;; n = n->next) {
    if (n->tag == "<interchangeable>") interchangeable = true;
    if (n->tag == "</interchangeable>") interchangeable = false;
    if (!interchangeable && n->tag == beatstag) {
      pending = Beats(n->between);
      open = true;
    } else if (!interchangeable && n->tag == beattypetag) {
      const int16_t type = ExtractInt(n->between);
      // Both types must be above 0, as they divide the common multiple. For 3/4 + 3/8 the multiple
      // is 8, and 3 * 2 + 3 * 1 gives 9/8.
      if (open && pairs && beattype > 0 && type > 0) {
        const int64_t common = std::lcm(int64_t{beattype}, int64_t{type});
        beats = Wrap16(int64_t{beats} * (common / beattype) + int64_t{pending} * (common / type));
        // Changed only after beats, whose scaling needs the old type.
        beattype = Wrap16(common);
      } else {
        // The first pair, or one that cannot be added, replaces the meter; a beat type without
        // waiting beats sets the type alone.
        if (open) beats = pending;
        beattype = type;
      }
      pairs = pairs || open;
      open = false;
    }
    // Looks one record ahead, so n stays on the last record belonging to the time.
    if (n->tag == "</time>" || n->next == nullptr || !InsideTime(n->next)) break;
  }
  // After a complete pair, a trailing <beats> without its type is dropped.
  if (open && !pairs) beats = pending;
}

void ReadClef(Tag& n, char& sign, int32_t& line, int32_t& staff) {
  Text<32> number;
  FindAtt(n, "number", number);
  staff = 1;
  if (!number.empty()) StrToInt(number, staff);
  if (staff < 0 || staff > 3) {
    Refuse("clef number " + std::to_string(staff) + " (clef numbers up to 3)");
  }
  const std::string endtag(n->endtag().view());
  for (;;) {
    if (n->tag == signtag) sign = n->between[0];
    if (n->tag == cleflinetag) StrToInt(n->between, line);
    // Tested before the step, so n never becomes null and ends on the last record read.
    if (n->tag == endtag || n->next == nullptr) break;
    n = n->next;
  }
}

}  // namespace fermino
