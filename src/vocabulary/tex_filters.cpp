/*
 * Prepares free text for TeX by dropping special characters and by merging one words text into
 * another.
 */
#include "vocabulary/tex_filters.h"

namespace fermino {

std::string WithoutTeXSpecials(std::string_view in) {
  in = UpToZero(in);
  std::string out;
  out.reserve(in.size());
  for (const char ch : in) {
    if (ch != '&' && ch != '_' && ch != '^') out.push_back(ch);
  }
  return out;
}

void APPzca(Text<128>& s, std::string_view t) {
  t = UpToZero(t);
  const size_t close = t.find('}');
  const int len = s.length();
  if (close == std::string_view::npos || len < 2) return;
  const std::string_view text = s.view();
  if (text.ends_with(" \\PED\\ ") || text.ends_with(" \\DEP\\ ")) {
    Append(s, t);
    return;
  }
  // Cuts the final "\" and turns the "}" before it into the joining blank: "{12}{Allegro}\" and
  // "{-6}{molto}\" end up as "{12}{Allegro molto}\".
  s.Cut(len - 1);
  s.Set(len - 2, ' ');
  // Past the "}{" that closes the height of t.
  const size_t words = close + 2;
  if (words < t.size()) Append(s, t.substr(words));
}

}  // namespace fermino
