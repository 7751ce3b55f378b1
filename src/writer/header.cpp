/*
 * Writes the score's PMX header to the rider, going from the last part or staff to the first for
 * the staff counts, instrument names and clefs. The capacity check comes before any output, since
 * the loops after it index arrays by part and staff. The order of the later steps matters: the
 * staff map must be built before the clef line, which walks it, and the clef line fills the marks
 * that the percussion lines test. The meter comes from part 1, the key from the last part.
 */
#include "writer/header.h"

#include <string>

#include "analysis/linear_staves.h"
#include "frame/errors.h"
#include "frame/int16.h"
#include "frame/text.h"
#include "vocabulary/clef_key_strings.h"
#include "writer/output_primitives.h"

namespace fermino {

namespace {

void Line(Rider& r, std::string_view s) {
  WriteString(r, s);
  WriteCRLF(r);
}

// "%" and a text field, as one comment line.
void Comment(Rider& r, std::string_view s) {
  Write(r, '%');
  Line(r, s);
}

// The staves of the first attributes blocks, once the part and staff counts
// are known to fit the store.
int32_t CountStaves(const Run& run) {
  // Tested before the loop, which uses the part number as an index into attributes and staves.
  if (run.maxpart > kMaxParts) {
    Refuse(std::to_string(run.maxpart) + " parts in the score (limit " + std::to_string(kMaxParts) + ")");
  }
  int32_t total = 0;
  for (int32_t p = 1; p <= run.maxpart; ++p) {
    if (run.attributes[p].staves > kMaxStavesPerPart || run.staves[p] > kMaxStavesPerPart) {
      Refuse("more than " + std::to_string(kMaxStavesPerPart) + " staves in part " + std::to_string(p) +
             " (limit " + std::to_string(kMaxStavesPerPart) + ")");
    }
    total += run.attributes[p].staves;
  }
  if (total > kLinearStaves) {
    Refuse(std::to_string(total) + " staves in the score (limit " + std::to_string(kLinearStaves) + ")");
  }
  return total;
}

// The upbeat in the meter's beat unit (quarters, halves for 2, eighths for 8,
// 16ths for 16).
double Upbeat(const AttributesDesc& a) {
  // No pickup, or divisions of zero or less, gives 0, which also keeps a zero divisor out of the
  // next line.
  if (a.pickup <= 0 || a.divisions <= 0) return 0.0;
  double x = static_cast<double>(a.pickup) / static_cast<double>(a.divisions);
  // The quotient is in quarters: a pickup of 6 at 4 divisions is 1.5, which becomes 0.75 halves, 3
  // eighths or 6 sixteenths.
  if (a.beattype == 2) {
    x = x / 2.0;
  } else if (a.beattype == 8) {
    x = x * 2.0;
  } else if (a.beattype == 16) {
    x = x * 4.0;
  }
  return x;
}

void MeterLine(Run& run, Rider& r) {
  const AttributesDesc& a = run.attributes[1];
  WriteInt(r, a.beats);
  WriteInt(r, pmxtype(run, a.beattype));
  // A non-zero symbol is printed in place of the meter, as 0 and the symbol's number; without one,
  // 3/4 prints as 3 and 4.
  WriteInt(r, a.symbol != 0 ? int16_t{0} : a.beats);
  WriteInt(r, a.symbol != 0 ? a.symbol : a.beattype);
  Text<32> xmtrnum0;
  RealToStr(Upbeat(a), xmtrnum0);
  Write(r, ' ');
  WriteString(r, xmtrnum0);
  run.con.Ln();
  run.con.String("pickup-real : ");
  run.con.String(xmtrnum0);
  WriteInt(r, run.attributes[run.maxpart].fifths);
  WriteCRLF(r);
}

// One letter per linear staff, the bottom staff first.
void ClefLine(Run& run, Rider& r) {
  Console& con = run.con;
  for (int32_t ps = run.nostaves - 1; ps >= 0; --ps) {
    // The current part and staff are kept in run, so after the loop they stay at those of linear
    // staff 0.
    run.part = run.psmap[ps].part;
    run.staff = run.psmap[ps].staff;
    const AttributesDesc& a = run.attributes[run.part];
    const char sign = a.sign[run.staff];
    const int32_t line = a.line[run.staff];
    con.Ln();
    con.String("control data :  i, part, staff, sign, line, clef special clef ");
    con.Int(ps, 5);
    con.Int(run.part, 5);
    con.Int(run.staff, 5);
    char clef = 0;
    clefPMX(run, sign, Wrap16(line), clef, run.clefspec[ps]);
    run.lastclef[ps] = clef;
    Write(r, clef);
    con.Char(sign);
    con.Int(line, 5);
    con.Char(clef);
    con.String("|");
    con.Char(run.clefspec[ps]);
  }
  WriteCRLF(r);
}

// Two TeX lines per percussion staff, which PMX numbers by instrument,
// counted from the last part.
void PercussionLines(Run& run, Rider& r) {
  for (int32_t ps = 0; ps < run.nostaves; ++ps) {
    if (run.clefspec[ps] != 'p') continue;
    // With 3 parts, part 3 gets 1 and part 1 gets 3; two percussion staves of one part share the
    // number.
    const int32_t k = run.maxpart - run.psmap[ps].part + 1;
    Text<32> perclef;
    Text<32> perline;
    percussionclef(k, perclef, perline);
    Line(r, perclef);
    Line(r, perline);
    run.con.Ln();
    run.con.String("percussion");
    run.con.Int(ps, 5);
    run.con.Char(run.clefspec[ps]);
    run.con.Int(k, 5);
  }
}

}  // namespace

void ControlData(Run& run, Rider& r) {
  const int32_t nostaves = CountStaves(run);
  Console& con = run.con;
  ControlDesc& c = run.pmxcontrol;

  Line(r, "---");
  Line(r, "%\\input musixlyr");
  Line(r, "%\\special{papersize=297mm,420mm}%");
  Line(r, "---");
  Line(r, "%|");
  // Fields passed to Comment without a test leave a bare % line when empty; work number, lyricist
  // and rights are tested and leave none.
  Comment(r, c.xmldecl);
  con.Ln();
  Comment(r, c.doctype);
  Comment(r, c.title);
  if (!c.worknumber.empty()) {
    WriteString(r, "%%  work number : ");
    Line(r, c.worknumber);
  }
  Comment(r, c.composer);
  if (!c.lyricist.empty()) {
    Comment(r, c.lyricist);
    con.Ln();
  }
  con.String(c.encoding);
  con.Ln();
  Comment(r, c.encoding);
  if (!c.rights.empty()) {
    WriteString(r, "% Rights : ");
    Line(r, c.rights);
  }
  Comment(r, c.software);
  for (int32_t p = 1; p <= run.maxpart; ++p) {
    WriteString(r, "%Part ");
    WriteString(r, c.id[p]);
    WriteString(r, " : ");
    Line(r, c.instrument[p]);
  }
  run.nostaves = nostaves;
  AllStaves(run, run.staves);

  Line(r, "%");
  Line(r, "%");
  Line(r, "%  nv, -noinst, nostaves per instrument");
  WriteLInt(r, run.nostaves);
  // Negated, as the column line above says: 3 parts give -3, followed by one staff count per part.
  WriteLInt(r, -run.maxpart);
  for (int32_t p = run.maxpart; p >= 1; --p) WriteLInt(r, run.staves[p]);
  WriteCRLF(r);
  Line(r, "% mtrnuml,mtrdenl,mtrnmp,mtrdnp,xmtrnum0,isig");
  MeterLine(run, r);
  Line(r, "%");
  Line(r, "% npages,nsyst,musicsize,fracindent ");
  WriteInt(r, 0);
  WriteInt(r, 5);
  WriteInt(r, 16);
  Line(r, " 0.07");
  for (int32_t p = run.maxpart; p >= 1; --p) {
    // The rename is stored in pmxcontrol, after the part comments above have taken the full name.
    if (c.instrument[p] == "Acoustic Grand Piano") c.instrument[p] = "Piano";
    Line(r, c.instrument[p]);
  }
  ClefLine(run, r);
  Line(r, "./");
  Line(r, "Tt");
  Line(r, c.title);
  Line(r, "Tc");
  Line(r, c.composer);
  Line(r, "Abepl");
  Line(r, "\\\\input musixper\\");
  PercussionLines(run, r);
  Line(r, "%%w277m");
  Line(r, "%%h390m");
}

}  // namespace fermino
