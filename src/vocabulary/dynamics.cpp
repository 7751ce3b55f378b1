/*
 * Turns a stored direction entry into inline PMX text, chosen by its kind letter: dynamics and
 * wedges go on to PMXdyn, the other kinds are written on the spot. The state that outlasts a call
 * is run.lastdyn, which links a wedge's stop to its start, so wedges must arrive in playing order.
 */
#include "vocabulary/dynamics.h"

namespace fermino {

void pmxDirections(Run& run, int32_t idir, int32_t dirtypenr, Text<128>& res) {
  const DirectionDesc& d = run.directions.at(idir, dirtypenr);
  // Cleared first because several paths below write nothing: empty words, a pedal type other than
  // start or stop, a mark PMXdyn does not know.
  res.Clear();
  switch (d.dirtype) {
    case 'w':
      if (!d.words.empty()) {
        Append(res, " \\zcharnote{");
        if (d.placement == 'h') {
          Append(res, "12");
        } else if (d.placement == 'l') {
          Append(res, "-6");
        }
        Append(res, "}{");
        Append(res, d.words);
        Append(res, "}\\");
      }
      break;
    case 'd': PMXdyn(run, d.dynamics, res); break;
    case 'h': PMXdyn(run, d.wedgetype, res); break;
    case 'p':
      if (d.pedaltype == "start") {
        res = " \\PED\\ ";
      } else if (d.pedaltype == "stop") {
        res = " \\DEP\\ ";
      }
      break;
    case 's': res = " oG "; break;
    case 'c': res = " oC "; break;
    default:
      run.con.Ln();
      run.con.String("Direction type ");
      run.con.Char(d.dirtype);
      run.con.String(" not implemented.");
      break;
  }
}

void PMXdyn(Run& run, std::string_view XMLdyn, Text<128>& out) {
  XMLdyn = UpToZero(XMLdyn);
  static constexpr struct {
    std::string_view tag, token;
  } kMarks[] = {
      {"<f/>", " Df "},   {"<ff/>", " Dff "}, {"<fff/>", " Dfff "}, {"<mf/>", " Dmf "},
      {"<p/>", " Dp "},   {"<pp/>", " Dpp "}, {"<ppp/>", " Dppp "}, {"<mp/>", " Dmp "},
  };
  for (const auto& m : kMarks) {
    if (XMLdyn == m.tag) {
      out = m.token;
      return;
    }
  }
  if (XMLdyn == "crescendo" || XMLdyn == "diminuendo") {
    const std::string_view hairpin = XMLdyn == "crescendo" ? " D<" : " D>";
    // A wedge of the kind already open writes nothing; one of the other kind replaces it.
    // Crescendo, crescendo, stop thus gives " D<", nothing, " D<+0+3".
    if (run.lastdyn != hairpin) {
      out = hairpin;
      run.lastdyn = hairpin;
    }
  } else if (XMLdyn == "stop") {
    // With no hairpin open, this empties out.
    out = run.lastdyn;
    if (!run.lastdyn.empty()) Append(out, "+0+3");
    run.lastdyn.Clear();
  }
}

}  // namespace fermino
