#include "vocabulary/accidental_tokens.h"

#include <algorithm>
#include <string_view>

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
  std::string_view letters;
  std::string_view editorialMark;  // only single accidentals have one
  if (name == "sharp") {
    letters = "s";
    editorialMark = " oes ";
  } else if (name == "flat") {
    letters = "f";
    editorialMark = " oef ";
  } else if (name == "double-sharp" || name == "sharp-sharp") {
    letters = "ss";
  } else if (name == "flat-flat" || name == "double-flat") {
    letters = "ff";
  } else if (name == "natural") {
    letters = "n";
    editorialMark = " oen ";
  }
  const bool marked = cautionary == "yes" || parentheses == "yes";
  if (letters.empty()) {
    // An unknown name leaves the text as it was.
    if (marked) AppendCh(r.accidental, 'c');
    return;
  }
  // PMX reads the "c" only right after the accidental letters, so it goes in
  // front of an editorial mark.
  r.accidental = letters;
  if (marked) AppendCh(r.accidental, 'c');
  if (edited) Append(r.accidental, editorialMark);
}

std::string_view AccidentalLetters(std::string_view accidental) {
  return accidental.substr(0, std::min(accidental.find_first_not_of("sfn"), accidental.size()));
}

}  // namespace fermino
