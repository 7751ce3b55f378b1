#include "vocabulary/accidental_tokens.h"

#include "frame/tag_vocabulary.h"
#include "reader/tag_queries.h"

namespace fermino {

void Accidentals(Run& run, Tag n, int32_t ps, int32_t voice, int32_t measure, int32_t note) {
  if (n->tag != accidentaltag) return;
  Text<16> editorial;
  Text<16> cautionary;
  Text<16> parentheses;
  FindAtt(n, "editorial", editorial);
  FindAtt(n, "cautionary", cautionary);
  FindAtt(n, "parentheses", parentheses);
  const bool edited = editorial == "yes";

  NoteDesc& r = run.notes.ref(ps, voice, measure, note);
  const std::string_view name = n->between.view();
  if (name == "sharp") {
    r.accidental = "s";
    if (edited) Append(r.accidental, " oes ");
  } else if (name == "flat") {
    r.accidental = "f";
    if (edited) Append(r.accidental, " oef ");
  } else if (name == "double-sharp" || name == "sharp-sharp") {
    r.accidental = "ss";
  } else if (name == "flat-flat" || name == "double-flat") {
    r.accidental = "ff";
  } else if (name == "natural") {
    r.accidental = "n";
    if (edited) Append(r.accidental, " oen ");
  }
  if (cautionary == "yes" || parentheses == "yes") AppendCh(r.accidental, 'c');
}

}  // namespace fermino
