#include "reader/input_layout.h"

#include <algorithm>
#include <cstring>

namespace fermino {

namespace {

// A character that ends an element name in a tag.
bool EndsName(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>'; }

// The index after the tag that starts at in[at] ("<"): after its "-->" for a
// comment, after its ">" for any other tag, or the end of the input.
size_t TagEnd(std::string_view in, size_t at) {
  const bool comment = at + 1 < in.size() && in[at + 1] == '!' && in.substr(at, 4) == "<!--";
  if (comment) {
    const size_t close = in.find("-->", at + 4);
    return close == std::string_view::npos ? in.size() : close + 3;
  }
  const void* close = std::memchr(in.data() + at + 1, '>', in.size() - at - 1);
  return close == nullptr ? in.size() : static_cast<size_t>(static_cast<const char*>(close) - in.data()) + 1;
}

// The element name of a start or end tag: from `from` up to a blank, line
// end, "/" or ">".
std::string_view NameAt(std::string_view tag, size_t from) {
  size_t to = from;
  while (to < tag.size() && !EndsName(tag[to])) ++to;
  return from < to ? tag.substr(from, to - from) : std::string_view();
}

// Whether tag is the end tag of the element `name`: "</", the name, then the
// end of the name.
bool EndTagOf(std::string_view tag, std::string_view name) {
  const size_t after = 2 + name.size();
  return tag.size() >= after && tag.compare(2, name.size(), name) == 0 && (after == tag.size() || EndsName(tag[after]));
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

  // The next CR and LF at or after a position, each searched again only once
  // passed, so the whole input is searched once for each.
  const size_t n = in.size();
  size_t nextLF = 0, nextCR = 0;
  auto lineEnd = [&](size_t from) {
    if (nextLF < from) nextLF = std::min(in.find('\n', from), n);
    if (nextCR < from) nextCR = std::min(in.find('\r', from), n);
    return std::min(nextLF, nextCR);
  };
  nextLF = std::min(in.find('\n'), n);
  nextCR = std::min(in.find('\r'), n);

  size_t i = 0;
  while (i < n) {
    // Text up to the next tag of the line; a line end starts a new line.
    const size_t le = lineEnd(i);
    const void* lt = std::memchr(in.data() + i, '<', le - i);
    if (lt == nullptr) {
      tagsOnLine = 0;
      i = le + 1;
      continue;
    }
    i = static_cast<size_t>(static_cast<const char*>(lt) - in.data());
    const size_t end = TagEnd(in, i);
    const std::string_view tag = in.substr(i, end - i);
    const char second = tag.size() > 1 ? tag[1] : '\0';
    const bool endTag = second == '/';
    const bool closesFirst = tagsOnLine == 1 && firstOpens && endTag && EndTagOf(tag, opened);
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
