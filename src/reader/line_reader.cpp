#include "reader/line_reader.h"

#include <algorithm>
#include <cstring>

#include "reader/tag_queries.h"

namespace fermino {

namespace {

constexpr int kRecordChars = 255;   // characters a record holds
constexpr int kFirstWordChars = 253;  // so that tag and end tag fit their texts
constexpr int kMaxPairs = 9;        // attribute pairs kept per tag

// Character i of rec, 0X beyond its end.
char At(std::string_view rec, int32_t i) {
  return (i >= 0 && i < static_cast<int32_t>(rec.size())) ? rec[i] : '\0';
}

// The ">" that ends the tag, or the end of the record, which counts as one.
bool EndOfTag(std::string_view rec, int32_t pos) {
  return pos >= static_cast<int32_t>(rec.size()) || rec[pos] == '>';
}

// The number of characters before the first CR or LF among the n at p (n
// when there is none).
size_t LineEnd(const char* p, size_t n) {
  const void* lf = std::memchr(p, kLF, n);
  if (lf != nullptr) n = static_cast<size_t>(static_cast<const char*>(lf) - p);
  const void* cr = std::memchr(p, kCR, n);
  if (cr != nullptr) n = static_cast<size_t>(static_cast<const char*>(cr) - p);
  return n;
}

}  // namespace

bool WhiteSpace(char c) { return c == ' ' || c == kTab || c == kCR || c == kLF; }

std::string_view NextRecord(Rider& r) {
  // Works on the bytes ahead of the rider; a read past the last one gives 0X
  // and sets eof, as Read does.
  const std::string_view a = r.Ahead();
  const char* p = a.data();
  const size_t n = a.size();
  size_t i = 0;
  auto atEnd = [&]() {
    r.Advance(i);
    r.eof = true;
    return std::string_view();
  };
  if (i == n) return atEnd();
  char ch = p[i++];
  if (ch == kLF) {  // the LF of a CR LF pair
    if (i == n) return atEnd();
    ch = p[i++];
  }
  while (ch == ' ' || ch == kTab) {
    if (i == n) return atEnd();
    ch = p[i++];
  }
  if (ch == kCR || ch == kLF) {
    r.Advance(i);
    return std::string_view();
  }
  // ch and the characters up to the line end, 255 at most. The character
  // that ends the record is consumed too: the line end, or the 256th
  // character of a longer line, which is lost.
  const size_t first = i - 1;
  const size_t m = LineEnd(p + i, std::min<size_t>(n - i, kRecordChars - 1));
  const std::string_view rec = a.substr(first, m + 1);
  i += m;
  if (i == n) {
    atEnd();
  } else {
    r.Advance(i + 1);
  }
  return rec;
}

void ReadRecn(Rider& r, Record& rec, int32_t& length) {
  const std::string_view v = NextRecord(r);
  rec.Clear();
  rec.SetRange(0, v);
  length = static_cast<int32_t>(v.size());
}

void SkipLF(Rider& r, char& ch) {
  const std::string_view a = r.Ahead();
  if (!a.empty() && a[0] == kLF) Read(r, ch);
}

void SkipTextChar(Rider& r, char skip, char& found) {
  Read(r, found);
  while (found == skip && !r.eof) Read(r, found);
}

void ReadRec(Rider& r, Record& rec) {
  char ch = 0;
  SkipTextChar(r, ' ', ch);
  rec.Clear();
  int32_t n = 0;
  while (!r.eof && n < kRecordChars && ch != kCR && ch != kLF) {
    if (ch != kTab) rec.Set(n++, ch);
    Read(r, ch);
  }
  // The rest of a line cut at the record's capacity, then the line end.
  while (ch != kCR && ch != kLF && !r.eof) Read(r, ch);
  if (ch == kCR) SkipLF(r, ch);
}

void SkipUntilPattern(Rider& r, std::string_view pattern) {
  Record rec;
  int32_t pos = 0;
  do {
    ReadRec(r, rec);
    pos = 0;
    Search(pattern, rec, pos);
  } while (pos < 0 && !r.eof);
}

void FindLetter(std::string_view rec, int32_t& pos, bool& eor) {
  while (!EndOfTag(rec, pos) && !IsAlpha(rec[pos])) ++pos;
  if (EndOfTag(rec, pos)) eor = true;
}

void FindChar(std::string_view rec, int32_t& pos, std::string_view cs, bool& eor) {
  while (!EndOfTag(rec, pos) && cs.find(rec[pos]) == std::string_view::npos) ++pos;
  if (EndOfTag(rec, pos)) eor = true;
}

void ReadUntil(std::string_view rec, int32_t& pos, char stop, Text<32>& word, bool& eor) {
  int len = word.length();
  while (!EndOfTag(rec, pos) && rec[pos] != stop) {
    if (rec[pos] != ' ' && len < Text<32>::capacity - 1) word.Set(len++, rec[pos]);  // cut at 31
    ++pos;
  }
  if (EndOfTag(rec, pos)) eor = true;
}

void FindName(std::string_view rec, int32_t& pos, Text<32>& name, bool& eor) {
  FindLetter(rec, pos, eor);
  if (!eor) ReadUntil(rec, pos, '=', name, eor);
}

void FindValue(std::string_view rec, int32_t& pos, Text<32>& value, bool& eor) {
  FindChar(rec, pos, "\"'", eor);
  const char quote = At(rec, pos);
  ++pos;
  if (!eor) ReadUntil(rec, pos, quote, value, eor);
}

void ReadfromtoString(std::string_view rec, int32_t from, int32_t to, Record& between) {
  between.Clear();
  // Positions before the record give 0X, as do those after it.
  const int32_t lo = std::max<int32_t>(from, 0);
  const int32_t hi = std::min<int32_t>(to, static_cast<int32_t>(rec.size()));
  if (hi > lo) between.SetRange(lo - from, rec.substr(lo, hi - lo));
}

void SplitTag(std::string_view rec, TagParts& parts, AttributeTable& pairs, int32_t& novalues) {
  rec = UpToZero(rec);
  const int32_t L = static_cast<int32_t>(rec.size());
  novalues = 0;

  // The first word, up to a blank, a ">" or the end of the record.
  char* t = parts.tag;
  int32_t pos = 0;
  for (const char *p = rec.data(), *end = p + L; p != end && *p != ' ' && *p != '>'; ++p) ++pos;
  int32_t tn = std::min(pos, kFirstWordChars);
  if (tn > 0) std::memcpy(t, rec.data(), static_cast<size_t>(tn));

  int32_t tagend = pos;  // the position that ends the start tag
  if (At(rec, pos) == ' ') {
    // Attributes, or the form "<x />".
    if (At(rec, pos + 1) == '/') {
      t[tn++] = '/';
      ++pos;
    }
    t[tn++] = '>';
    bool eor = false;
    int32_t j = 0;
    do {
      // Pairs beyond the ninth are read into the tenth entry and dropped.
      const int k = j < kMaxPairs ? j : kMaxPairs;
      pairs.names[k].Clear();
      pairs.values[k].Clear();
      FindName(rec, pos, pairs.names[k], eor);
      if (!eor) FindValue(rec, pos, pairs.values[k], eor);
      ++j;
    } while (!eor);
    novalues = j - 1 < kMaxPairs ? j - 1 : kMaxPairs;
    pairs.names[kMaxPairs].Clear();
    pairs.values[kMaxPairs].Clear();
    while (pos < L && rec[pos] != '>') ++pos;
    tagend = pos;
  } else {
    t[tn++] = '>';
  }
  parts.tagLength = tn;

  // The end tag: "</" and the tag from its second character on.
  parts.endtagLength = static_cast<int32_t>(CloseInto(parts.Tag(), parts.endtag, sizeof parts.endtag));

  // The text up to the first end tag after the start tag (the search looks
  // at the end tag's first 128 characters).
  parts.between = std::string_view();
  const size_t from = static_cast<size_t>(tagend) + 1;
  if (from < rec.size()) {
    const size_t match = rec.find(parts.EndTag().substr(0, 128), from);
    if (match != std::string_view::npos) parts.between = rec.substr(from, match - from);
  }
}

void AnalyzeTag2(std::string_view rec, Record& tag, Record& endtag, Record& between,
                 AttributeTable& pairs, int32_t& novalues) {
  for (int i = 0; i < 10; ++i) {
    pairs.names[i].Clear();
    pairs.values[i].Clear();
  }
  TagParts parts;
  SplitTag(rec, parts, pairs, novalues);
  tag.Assign(parts.Tag());
  endtag.Assign(parts.EndTag());
  between.Clear();
  between.SetRange(0, parts.between);
}

}  // namespace fermino
