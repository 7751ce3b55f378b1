#include "reader/reading_loop.h"

#include <string>

#include "frame/errors.h"
#include "frame/tag_vocabulary.h"
#include "frame/utilities.h"
#include "reader/input_layout.h"
#include "reader/line_reader.h"

namespace fermino {

namespace {

// The input must be 8-bit text: a zero byte (a UTF-16 file, say) would end
// every text it is read into.
void RefuseZeroBytes(const Rider& R) {
  const File* f = R.file();
  if (f == nullptr) return;
  const auto at = f->bytes().find('\0');
  if (at != std::string::npos) {
    Refuse("input is not 8-bit text: zero byte at offset " + std::to_string(at) +
           " (a UTF-16 file?)");
  }
}

// The counters of a "<measure>" record.
void NextMeasure(Run& run, int32_t& note) {
  if (run.measure == 400) {
    run.con.Ln();
    run.con.String("maximum measure reached; HALT! ");
    throw Stop(kExitMeasureLimit, "");
  }
  ++run.measure;
  run.lastnote = 0;
  note = 0;
  for (int st = 1; st <= 2; ++st) {
    run.lastnote0[run.part][st][run.measure] = 0;
    run.lastnoteall[run.part][st][run.measure] = 0;
  }
  run.maxmeasure = Max(run.maxmeasure, run.measure);
}

}  // namespace

void AnalyzeXML2(Run& run, Rider& input) {
  RefuseZeroBytes(input);
  Console& con = run.con;
  run.attnum = 0;
  run.dirnum = 0;
  run.part = 0;
  run.measure = 0;

  // The records are read from the input laid out one tag per line; the input
  // rider is left at the end, as after reading it all.
  std::string laidOut;
  Rider R;
  SetOnBytes(R, LayOutOneTagPerLine(input.Ahead(), laidOut));
  input.Advance(input.Ahead().size());
  input.eof = true;

  // The two header items: normally the XML declaration and the DOCTYPE.
  Text<128> rest;
  ReadUntilTx(R, '>', run.pmxcontrol.xmldecl);
  con.Ln();
  con.String(run.pmxcontrol.xmldecl);
  ReadRestOfLine(R, rest);
  ReadUntilTx(R, '>', run.pmxcontrol.doctype);
  con.Ln();
  con.String(run.pmxcontrol.doctype);
  ReadRestOfLine(R, rest);

  int32_t note = 0;
  Record joined;    // a record joined with the next line
  TagParts parts;   // the first tag of the latest record
  AttributeTable pairs;
  int32_t novalues = 0;
  while (!R.eof) {
    std::string_view rec = NextRecord(R);
    if (rec.empty()) {
      con.Ln();
      con.String(" empty record detected ");
      continue;
    }
    // A record not ending with ">" is joined with the next line, once.
    if (!R.eof && rec.back() != '>') {
      joined = rec;
      Append(joined, " ");
      Append(joined, NextRecord(R));
      rec = joined.view();
    }
    if (rec.size() > 1 && rec[1] == '!') continue;  // comments and declarations
    ++run.itags;
    // Of an identification block only its start tag and first child stay.
    if (parts.Tag() == identificationtag) SkipUntilPattern(R, parts.EndTag());
    SplitTag(rec, parts, pairs, novalues);
    const std::string_view tag = parts.Tag();
    const std::string_view endtag = parts.EndTag();
    const std::string_view between = parts.between;
    if (tag == credittag || tag == defaultstag || tag == "<appearance>") {
      SkipUntilPattern(R, endtag);
    }

    if (tag == parttag) {
      if (run.part == kMaxParts) {
        Refuse("more than 26 parts in the score (limit 26 parts)");
      }
      ++run.part;
      note = 0;
      run.maxpart = Max(run.maxpart, run.part);
      run.measure = 0;
      run.staves[run.part] = 1;
    } else if (tag == measuretag) {
      NextMeasure(run, note);
    } else if (tag == stavestag) {
      StrToInt(between, run.staves[run.part]);
    } else if (tag == directiontag) {
      run.dirnum = run.lastdirnum + 1;
      run.maxdir = Max(run.maxdir, run.dirnum);
    } else if (tag == eodirectiontag) {
      run.lastdirnum = run.dirnum;
      run.dirnum = 0;
    } else if (tag == attributestag) {
      run.attnum = run.lastattnum + 1;
    } else if (tag == eoattributestag) {
      run.lastattnum = run.attnum;
      run.attnum = 0;
    } else if (tag == notetag || tag == forwardtag) {
      note = run.lastnote + 1;
    } else if (tag == eonotetag) {
      run.lastnote = note;
      note = 0;
    }
    if (tag == forwardtag) {
      // A forward becomes a note whose rest is blind.
      note = run.lastnote + 1;
      ++run.lastnote;
      StoreTag(run, run.itags, notetag, eonotetag, run.part, 0, run.measure, note, run.attnum,
               run.dirnum, run.lastnote, novalues, pairs, between);
      ++run.itags;
      StoreTag(run, run.itags, resttag, eonotetag, run.part, 0, run.measure, note, run.attnum,
               run.dirnum, run.lastnote, novalues, pairs, between);
      ++run.itags;
    }

    StoreTag(run, run.itags, tag, endtag, run.part, 0, run.measure, note, run.attnum, run.dirnum,
             run.lastnote, novalues, pairs, between);

    if (tag == "</forward>") {
      ++run.itags;
      StoreTag(run, run.itags, eonotetag, eonotetag, run.part, 0, run.measure, note, run.attnum,
               run.dirnum, run.lastnote, novalues, pairs, between);
      note = 0;
    }
  }

  // The store holds measures 1..399; a 401st stops the reading above.
  if (run.maxmeasure >= 400) {
    Refuse("a part with 400 measures (limit 399 measures per part)");
  }

  con.Ln();
  for (int32_t p = 1; p <= run.maxpart; ++p) {
    con.Ln();
    con.String("part : number of staves : ");
    con.Int(p, 5);
    con.Int(run.staves[p], 5);
    run.nostaves += run.staves[p];
  }
}

}  // namespace fermino
