// The layout pass: the input laid out one tag per line, as the line reader
// expects it, whatever layout the exporting program chose.
#pragma once

#include <string>
#include <string_view>

namespace fermino {

// The input with a line feed before every tag (start, end or empty tag,
// comment, processing instruction, declaration) that follows another tag on
// its line, except before the end tag that closes the element of the line's
// first tag when only text stands between them: "<step>C</step>" stays one
// line. A comment runs to its "-->", any other tag to its ">"; text stays
// where it stands, but blanks and TABs right before an inserted line feed are
// left out. A line end (CR, LF or CR LF) starts a new line.
//
// Gives `in` itself when it is already laid out so, otherwise the laid-out
// text, which is kept in `buffer` (at most one and a half times as long as
// `in`, and one byte). One pass.
std::string_view LayOutOneTagPerLine(std::string_view in, std::string& buffer);

}  // namespace fermino
