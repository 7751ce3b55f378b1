/*
 * Turns clef, meter and key numbers into short PMX and TeX texts. An unsupported clef or meter
 * denominator gives a console line and a fallback value, while too many parts are refused.
 * testmakekey joins the pieces that Makekeystr builds; the other functions stand alone.
 */
#include "vocabulary/clef_key_strings.h"

#include <string>

#include "frame/errors.h"

namespace fermino {

void clefPMX(Run& run, char clefsign, int16_t clefline, char& c, char& otherclef) {
  c = 't';
  run.con.Ln();
  run.con.String(" clefsign, clefline, otherclef, pmxsymbol : ");
  run.con.Char(clefsign);
  run.con.Int(clefline, 5);
  run.con.Char(otherclef);
  // The PMX letters of each sign for lines 1..4; '-' where PMX has none.
  const char* letters = clefsign == 'G'   ? "ft--"
                        : clefsign == 'F' ? "--rb"
                        : clefsign == 'C' ? "sman"
                                          : nullptr;
  if (letters != nullptr) {
    if (clefline >= 1 && clefline <= 4 && letters[clefline - 1] != '-') {
      c = letters[clefline - 1];
    } else {
      run.con.Ln();
      run.con.String("Clef not implemented.");
    }
  } else if (clefsign == 'p') {
    otherclef = 'p';
    run.con.Ln();
    run.con.String("p");
  } else {
    run.con.Ln();
    run.con.String("unknown Clef symbol ");
  }
  run.con.Char(c);
}

int16_t pmxtype(Run& run, int16_t xmltype) {
  switch (xmltype) {
    case 1: return 0;
    case 2: return 2;
    case 4: return 4;
    case 8: return 8;
    case 16: return 1;
    case 32: return 3;
    case 64: return 6;
    default:
      run.con.Ln();
      run.con.String("xml note type  : ");
      run.con.Int(xmltype, 5);
      run.con.String(" not implemented.");
      run.con.Ln();
      return -1;
  }
}

void NewBeat(int16_t beat, int16_t beattype, Text<16>& res, bool blind) {
  // The numbers are written in full; res cuts what does not fit.
  const std::string sbeat = IntToString(beat);
  const std::string sbeattype = IntToString(beattype);
  // Beat 3 and beattype 4 give "m3/4/3/4 ", or "m3/4/0/0 " when blind.
  res = "m";
  Append(res, sbeat);
  AppendCh(res, '/');
  Append(res, sbeattype);
  AppendCh(res, '/');
  if (blind) {
    Append(res, "0/0 ");
  } else {
    Append(res, sbeat);
    AppendCh(res, '/');
    Append(res, sbeattype);
    AppendCh(res, ' ');
  }
}

void testmakekey(Run& run, int32_t maxpart, int32_t measure, Text<132>& keytotal) {
  // Parts count from 1 and slot 0 is not read, so the highest part is one less than the table
  // length.
  constexpr int32_t kKeyParts = static_cast<int32_t>(sizeof(run.akeys) / sizeof(run.akeys[0])) - 1;
  if (maxpart > kKeyParts) {
    Refuse("key line: " + std::to_string(maxpart) + " parts; at most " +
           std::to_string(kKeyParts) + " parts are supported");
  }
  keytotal.Clear();
  keytotal = "K";
  const int16_t* keys = measure == 1 ? run.akeys : run.mkeys;
  // Runs from the last part to the first, so instrument numbers rise: keys 2, -1, 0 for parts 1 to
  // 3 give "Ki2+0-1i3+0+2".
  for (int32_t i = maxpart; i >= 1; --i) {
    Text<16> keystr;
    if (keys[i] != keys[maxpart]) Makekeystr(maxpart, i, keys[i], keystr);
    Append(keytotal, keystr);
  }
  if (keytotal == "K") keytotal = "";
}

void Makekeystr(int32_t maxpart, int32_t part, int16_t keys, Text<16>& keystr) {
  keystr = part == maxpart ? "Ki" : "i";
  Append(keystr, IntToString(int64_t{maxpart} - part + 1));
  Append(keystr, "+0");
  // Zero takes the plus as well; a negative key brings its own minus.
  if (keys >= 0) AppendCh(keystr, '+');
  Append(keystr, IntToString(keys));
}

void percussionclef(int32_t ps, Text<32>& perclef, Text<32>& perline) {
  const std::string number = IntToString(ps);
  // Each backslash pair in the literal is one character, so the line starts with two backslashes
  // and ends with one.
  perclef = "\\\\setclefsymbol{";
  Append(perclef, number);
  Append(perclef, "}\\drumclef\\");
  perline = "\\\\setlines{";
  Append(perline, number);
  Append(perline, "}{1}\\");
}

}  // namespace fermino
