/*
 * Builds MusicXML text for tests and has the reader turn it into a run's tag list. The constructor
 * passes the text through a real file, as the reader works on a file, and the queries then walk
 * the linked records from q.first, so they see later edits to the list.
 */
#include "support/tag_fixtures.h"

#include "frame/files.h"
#include "reader/reading_loop.h"
#include "support/harness.h"

namespace fermino::testing {

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string s;
  for (std::string_view l : lines) {
    s.append(l);
    s.push_back('\n');
  }
  return s;
}

std::string Score(std::initializer_list<std::string_view> body) {
  return Lines({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 3.1 Partwise//EN\" "
                "\"http://www.musicxml.org/dtds/partwise.dtd\">",
                "<score-partwise version=\"3.1\">"}) +
         Lines(body) + Lines({"</score-partwise>"});
}

MusicXMLRun::MusicXMLRun(const std::string& xml) {
  ScratchDir dir;
  const std::string path = dir.File("score.xml");
  WriteFile(path, xml);
  // run->fi owns the file and must outlive the constructor, since the rider set on the next line
  // refers to it.
  run->fi = Old(path, "");  // read whole: the scratch folder may go
  Set(run->ri, run->fi.get(), 0);
  AnalyzeXML2(*run, run->ri);
}

std::vector<Tag> MusicXMLRun::records() const {
  std::vector<Tag> r;
  for (Tag n = run->q.first; n != nullptr; n = n->next) r.push_back(n);
  return r;
}

std::vector<std::string> MusicXMLRun::tags() const {
  std::vector<std::string> r;
  for (Tag n = run->q.first; n != nullptr; n = n->next) r.emplace_back(n->tag.view());
  return r;
}

Tag MusicXMLRun::find(std::string_view tag, int k) const {
  for (Tag n = run->q.first; n != nullptr; n = n->next) {
    // k drops only on a matching tag: with k = 1 the first match is passed over and the second
    // returned.
    if (n->tag == tag && k-- == 0) return n;
  }
  return nullptr;
}

}  // namespace fermino::testing
