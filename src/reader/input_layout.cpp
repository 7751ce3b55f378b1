#include "reader/input_layout.h"

namespace fermino {

namespace {

constexpr std::string_view kNameEnd = " \t\r\n/>";

// The index after the tag that starts at in[at] ("<"): after its "-->" for a
// comment, after its ">" for any other tag, or the end of the input.
size_t TagEnd(std::string_view in, size_t at) {
  const bool comment = in.compare(at, 4, "<!--") == 0;
  const size_t close = comment ? in.find("-->", at + 4) : in.find('>', at + 1);
  if (close == std::string_view::npos) return in.size();
  return close + (comment ? 3 : 1);
}

// The element name of a start or end tag: from `from` up to a blank, line
// end, "/" or ">".
std::string_view NameAt(std::string_view tag, size_t from) {
  if (from >= tag.size()) return {};
  const std::string_view rest = tag.substr(from);
  return rest.substr(0, rest.find_first_of(kNameEnd));
}

}  // namespace

std::string_view LayOutOneTagPerLine(std::string_view in, std::string& buffer) {
  bool changed = false;
  size_t copied = 0;  // the bytes of `in` before this index are in buffer

  // The tags on the current line so far, and the element the line's first
  // tag opens (none when it is no start tag).
  int tagsOnLine = 0;
  bool firstOpens = false;
  std::string_view opened;

  size_t i = 0;
  while (i < in.size()) {
    const char c = in[i];
    if (c == '\r' || c == '\n') {
      tagsOnLine = 0;
      ++i;
      continue;
    }
    if (c != '<') {
      ++i;
      continue;
    }
    const size_t end = TagEnd(in, i);
    const std::string_view tag = in.substr(i, end - i);
    const char second = tag.size() > 1 ? tag[1] : '\0';
    const bool endTag = second == '/';
    const bool closesFirst = tagsOnLine == 1 && firstOpens && endTag && NameAt(tag, 2) == opened;
    if (tagsOnLine > 0 && !closesFirst) {
      if (!changed) {
        buffer.clear();
        // A break goes before a tag of two characters at least, bar the
        // last one when it is cut by the end of the input.
        buffer.reserve(in.size() + in.size() / 2 + 1);
        changed = true;
      }
      buffer.append(in.substr(copied, i - copied));
      while (!buffer.empty() && (buffer.back() == ' ' || buffer.back() == '\t')) buffer.pop_back();
      buffer.push_back('\n');
      copied = i;
      tagsOnLine = 0;
    }
    if (tagsOnLine == 0) {
      // A start tag: neither an end or empty tag, nor a comment, processing
      // instruction or declaration.
      firstOpens = !endTag && second != '!' && second != '?' && tag.size() >= 2 &&
                   tag[tag.size() - 2] != '/' && tag.back() == '>';
      opened = firstOpens ? NameAt(tag, 1) : std::string_view();
    }
    ++tagsOnLine;
    i = end;
  }
  if (!changed) return in;
  buffer.append(in.substr(copied));
  return buffer;
}

}  // namespace fermino
