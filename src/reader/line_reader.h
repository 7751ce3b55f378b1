// The line reader and the tag splitter. The input is read without an XML
// parser: one tag per line, as notation programs export it and as the layout
// pass lays out any other input. A line becomes a record of at most 255
// characters; the first tag of a record is split into its tag text, end-tag
// text, attribute pairs and the text between the tag and its end tag.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/files.h"
#include "frame/text.h"
#include "reader/tag_list.h"

namespace fermino {

constexpr char kTab = '\t';
constexpr char kCR = '\r';
constexpr char kLF = '\n';

// A line record and the texts the splitter makes from it.
using Record = Text<256>;

// TRUE for blank, TAB, CR and LF.
bool WhiteSpace(char c);

// Reads the LF of a CR LF line end, when it follows: ch := that LF.
void SkipLF(Rider& r, char& ch);

// Reads one header item: every character up to and including the stop
// character (or the end of the file), white space removed. What does not fit
// into s is cut.
template <int N>
void ReadUntilTx(Rider& r, char stop, Text<N>& s) {
  Text<N> t;
  char ch = 0;
  do {
    Read(r, ch);
    if (ch != stop && !r.eof && !WhiteSpace(ch)) AppendCh(t, ch);
  } while (ch != stop && !r.eof);
  AppendCh(t, ch);  // the stop character; the zero character adds nothing
  s = t;
}

// Reads the rest of a header item's line in the same way, through its line
// end (CR, LF or CR LF); the last character read ends s.
template <int N>
void ReadRestOfLine(Rider& r, Text<N>& s) {
  Text<N> t;
  char ch = 0;
  do {
    Read(r, ch);
    if (ch != kCR && ch != kLF && !r.eof && !WhiteSpace(ch)) AppendCh(t, ch);
  } while (ch != kCR && ch != kLF && !r.eof);
  if (ch == kCR) SkipLF(r, ch);
  AppendCh(t, ch);
  s = t;
}

// Reads the next line record: leading blanks and TABs dropped, at most 255
// characters, the line end consumed and not stored. length := its length.
void ReadRecn(Rider& r, Record& rec, int32_t& length);
// The same record as a view into the file's bytes (empty for an empty line).
std::string_view NextRecord(Rider& r);

// Reads past a run of the skip character; found := the first other character
// (0X at the end of the file).
void SkipTextChar(Rider& r, char skip, char& found);

// Reads one line for a skip: leading blanks dropped, TABs left out, the rest
// of a line over 255 characters passed over, the line end (CR, LF or CR LF)
// consumed.
void ReadRec(Rider& r, Record& rec);

// Consumes lines up to and including the first line that contains pattern
// (or up to the end of the file).
void SkipUntilPattern(Rider& r, std::string_view pattern);

// The scanning steps of the attribute scan. pos moves through rec; eor is set
// (never cleared) at the ">" that ends the tag or at the end of rec.
void FindLetter(std::string_view rec, int32_t& pos, bool& eor);
// Moves pos to the next of the characters cs.
void FindChar(std::string_view rec, int32_t& pos, std::string_view cs, bool& eor);
void ReadUntil(std::string_view rec, int32_t& pos, char stop, Text<32>& word, bool& eor);
void FindName(std::string_view rec, int32_t& pos, Text<32>& name, bool& eor);
// A value stands in double or single quotes and ends at the same quote.
void FindValue(std::string_view rec, int32_t& pos, Text<32>& value, bool& eor);

// between := the characters of rec from index from up to index to-1.
void ReadfromtoString(std::string_view rec, int32_t from, int32_t to, Record& between);

// The pieces of the first tag of a record: tag and end-tag texts (255
// characters at most) and the text between the tag and its end tag, which
// lies in the record.
struct TagParts {
  char tag[256];
  char endtag[256];
  int32_t tagLength = 0;
  int32_t endtagLength = 0;
  std::string_view between;
  std::string_view Tag() const { return std::string_view(tag, static_cast<size_t>(tagLength)); }
  std::string_view EndTag() const { return std::string_view(endtag, static_cast<size_t>(endtagLength)); }
};

// Splits the first tag of rec into parts, as AnalyzeTag2 does. Only the
// attribute entries it reads are cleared.
void SplitTag(std::string_view rec, TagParts& parts, AttributeTable& pairs, int32_t& novalues);

// Splits the first tag of rec. At most 9 attribute pairs are kept; further
// ones are passed over up to the tag's ">".
void AnalyzeTag2(std::string_view rec, Record& tag, Record& endtag, Record& between,
                 AttributeTable& pairs, int32_t& novalues);

}  // namespace fermino
