// Test support: a run whose tag list the reader has read from MusicXML text,
// as the first step of a conversion does.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/console.h"
#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino::testing {

// The lines, each ended by a line feed.
std::string Lines(std::initializer_list<std::string_view> lines);

// A part-wise score: an XML declaration line, a DOCTYPE line, then the root
// element around the body lines (the root's start and end records are stored
// like any other).
std::string Score(std::initializer_list<std::string_view> body);

struct MusicXMLRun {
  Console console;
  std::unique_ptr<Run> run = std::make_unique<Run>(console);

  // Writes xml into a scratch file and reads it with AnalyzeXML2 (Stop and
  // refusals pass through). The console keeps what the reader wrote.
  explicit MusicXMLRun(const std::string& xml);

  // The records of the tag list, first to last.
  std::vector<Tag> records() const;
  // The tag texts of the list, first to last.
  std::vector<std::string> tags() const;
  // The k-th record (from 0) whose tag text is tag; none when there is none.
  Tag find(std::string_view tag, int k = 0) const;
};

}  // namespace fermino::testing
