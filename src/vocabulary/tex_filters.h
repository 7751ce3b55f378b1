// Free text made ready for the TeX side: special characters dropped, and a
// second words text joined into a note's before-text.
#pragma once

#include <string>
#include <string_view>

#include "frame/text.h"

namespace fermino {

// in without its "&", "_" and "^" characters.
std::string WithoutTeXSpecials(std::string_view in);

// out := in without "&", "_" and "^", cut at the capacity of out.
template <int N>
void FilterTeX(std::string_view in, Text<N>& out) {
  out = WithoutTeXSpecials(in);
}

// Joins the words text t (" \zcharnote{height}{words}\") into the
// before-text s, which ends with such a text: s loses its closing "}\" and
// gets a blank, the words of t and t's closing "}\"; the height of s stays.
// A before-text that ends with a pedal text gets t appended whole. A t
// without "}" or an s shorter than two characters leaves s unchanged. The
// joined text is cut at 127 characters.
void APPzca(Text<128>& s, std::string_view t);

}  // namespace fermino
