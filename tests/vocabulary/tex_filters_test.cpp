// The TeX text filter and the join of words texts on one note.
#include <gtest/gtest.h>

#include <string>

#include "frame/text.h"
#include "vocabulary/tex_filters.h"

namespace fermino {
namespace {

TEST(FilterTeX, DropsSpecials) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"Violin I & II", "Violin I  II"},
      {"a_b^c", "abc"},
      {"", ""},
      {"&_^&&", ""},
      {"\\textit{Largo} {x}", "\\textit{Largo} {x}"},
  };
  for (const auto& c : cases) {
    Text<128> out("a longer text held before");
    FilterTeX(c.in, out);
    EXPECT_EQ(out.view(), c.want) << c.in;
    EXPECT_EQ(out[Length(c.want)], '\0') << c.in;
  }
}

TEST(FilterTeX, InstrumentNames) {
  Text<32> name;
  FilterTeX("Snare Drum", name);
  FilterTeX("Cymbal", name);
  EXPECT_EQ(name.view(), "Cymbal");
  // Filtered first, then cut at 31 characters.
  FilterTeX("&&&&&&" + std::string(40, 'n'), name);
  EXPECT_EQ(name.view(), std::string(31, 'n'));
}

TEST(APPzca, Joins) {
  struct Case {
    const char* s;
    const char* t;
    const char* want;
  } cases[] = {
      {" \\zcharnote{12}{cresc.}\\", " \\zcharnote{-6}{dolce}\\", " \\zcharnote{12}{cresc. dolce}\\"},
      {" \\zcharnote{}{a}\\", " \\zcharnote{12}{b}\\", " \\zcharnote{}{a b}\\"},
      // A t without "}" (empty words) and an s too short leave s alone.
      {" \\zcharnote{12}{a}\\", "", " \\zcharnote{12}{a}\\"},
      {" \\zcharnote{12}{a}\\", " \\zcharnote{12", " \\zcharnote{12}{a}\\"},
      {"x", " \\zcharnote{12}{b}\\", "x"},
      {"", " \\zcharnote{12}{b}\\", ""},
      // After a pedal text the words text is appended whole.
      {" \\PED\\ ", " \\zcharnote{12}{b}\\", " \\PED\\  \\zcharnote{12}{b}\\"},
      {" \\zcharnote{12}{a}\\ \\DEP\\ ", " \\zcharnote{-6}{b}\\",
       " \\zcharnote{12}{a}\\ \\DEP\\  \\zcharnote{-6}{b}\\"},
      // A t whose "}" ends it brings nothing but the blank.
      {" \\zcharnote{12}{a}\\", "}", " \\zcharnote{12}{a "},
  };
  for (const auto& c : cases) {
    Text<128> s(c.s);
    APPzca(s, c.t);
    EXPECT_EQ(s.view(), c.want) << c.s << " + " << c.t;
  }
}

TEST(APPzca, ThreeWordsInOrder) {
  Text<128> s(" \\zcharnote{12}{poco}\\");
  Text<128> t(" \\zcharnote{-6}{a}\\");
  APPzca(s, t);
  APPzca(s, " \\zcharnote{}{poco}\\");
  EXPECT_EQ(s.view(), " \\zcharnote{12}{poco a poco}\\");
}

TEST(APPzca, LongJoinCutAt127) {
  const std::string a(100, 'a');
  const std::string b(40, 'b');
  Text<128> s(" \\zcharnote{12}{" + a + "}\\");
  APPzca(s, " \\zcharnote{12}{" + b + "}\\");
  const std::string full = " \\zcharnote{12}{" + a + " " + b + "}\\";
  EXPECT_EQ(s.view(), full.substr(0, 127));
}

}  // namespace
}  // namespace fermino
