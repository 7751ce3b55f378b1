// Beam fragments and the beam memory: pieces of cross-staff beams, each
// closed on its own staff (" ]j " or " ] " in closebeam on a note that opens
// a piece alone), the look-ahead past chord members, stem sides, hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tag_records.h"
#include "vocabulary/beam_tokens.h"

namespace fermino {
namespace {

using testing::TagRecords;

// One note of a sequence: its staff, its stem as read before the beam, the
// type of its primary beam (none: the note has no beam), what the builder
// must give, and whether the note is a chord member.
struct Beamed {
  int32_t staff;
  char stem;
  const char* type;
  const char* want = "";
  const char* wantClose = "";
  bool member = false;
};

// Stores the notes as the reader would, then hands every primary beam to the
// builder in list order, in one run.
void CheckSequence(const std::string& what, const std::vector<Beamed>& notes) {
  TagRecords t;
  std::vector<Tag> beams;
  for (const auto& b : notes) {
    Tag note = t.Add("<note>");
    note->staff = b.staff;
    if (b.member) {
      note->chord = 'c';
      t.Add("<chord/>");
    }
    if (b.stem == 'u') t.Add("<stem>", "up");
    if (b.stem == 'd') t.Add("<stem>", "down");
    if (b.type != nullptr) {
      beams.push_back(t.Add("<beam>", b.type, {{"number", "1"}}));
      t.Add("<beam>", "begin", {{"number", "2"}});
    }
    t.Add("</note>");
  }
  t.Add("</measure>");
  t.Add("</part>");
  size_t k = 0;
  for (const auto& b : notes) {
    if (b.type == nullptr) continue;
    Text<32> pmxbeam = "left over";
    beam2PMX(*t.run, beams[k++], pmxbeam, b.stem, b.staff);
    EXPECT_EQ(pmxbeam.view(), b.want) << what << ", note " << k;
    EXPECT_EQ(pmxbeam[Length(b.want)], '\0');
    EXPECT_EQ(t.run->closebeam.view(), b.wantClose) << what << ", note " << k;
    EXPECT_EQ(t.run->lasttype.view(), b.type);
    EXPECT_EQ(t.run->laststaff, b.staff);
  }
  EXPECT_EQ(t.console.text(), "");
}

TEST(beam2PMX, OneStaff) {
  CheckSequence("three eighths, stems up", {
                                               {1, 'u', "begin", " [u "},
                                               {1, 'u', "continue", ""},
                                               {1, 'u', "end", " ]"},
                                           });
  CheckSequence("stems down", {{2, 'd', "begin", " [l "}, {2, 'd', "end", " ]"}});
  // The last begin has no note after it: the list's last record (staff 0)
  // counts as another staff.
  CheckSequence("beam before the stem, stem none", {
                                                        {1, '\0', "begin", " [ "},
                                                        {1, 'n', "end", " ]"},
                                                        {1, 'n', "begin", " [ ", " ]j "},
                                                    });
  CheckSequence("hooks and an empty type", {
                                               {1, 'u', "forward hook", " "},
                                               {1, 'u', "backward hook", " "},
                                               {1, 'u', "", " "},
                                           });
  CheckSequence("the next note has no beam", {
                                                 {1, 'u', "begin", " [u "},
                                                 {1, 'u', "continue", ""},
                                                 {1, 'u', nullptr},
                                                 {1, 'u', "end", " ]"},
                                             });
}

TEST(beam2PMX, CrossStaffPieces) {
  CheckSequence("down to staff 2 and back", {
                                                {1, 'u', "begin", " [u ", " ]j "},
                                                {2, 'u', "continue", " [jf ", " ]j "},
                                                {1, 'u', "end", " [jf ", " ] "},
                                            });
  // A begin before the change counts as coming from its staff, as a continue.
  CheckSequence("begin on staff 1, end on staff 2", {
                                                        {1, 'd', "begin", " [l ", " ]j "},
                                                        {2, 'd', "end", " [jf ", " ] "},
                                                    });
  CheckSequence("two notes on each staff", {
                                               {2, 'u', "begin", " [u "},
                                               {2, 'u', "continue", " ]j"},
                                               {1, 'u', "continue", " [jf "},
                                               {1, 'u', "end", " ]"},
                                           });
  CheckSequence("continue after a continue on the other staff", {
                                                                    {1, 'd', "begin", " [l "},
                                                                    {1, 'd', "continue", " ]j"},
                                                                    {2, 'd', "continue", " [jf "},
                                                                    {2, 'd', "end", " ]"},
                                                                });
  CheckSequence("an unbeamed note on the other staff follows", {
                                                                   {1, 'u', "begin", " [u "},
                                                                   {1, 'u', "continue", " ]j"},
                                                                   {2, 'u', nullptr},
                                                                   {1, 'u', "end", " ]"},
                                                               });
  // The list's last record is not a note: its staff 0 differs.
  CheckSequence("continue on the last note", {
                                                 {1, 'u', "begin", " [u "},
                                                 {1, 'u', "continue", " ]j"},
                                             });
}

TEST(beam2PMX, MemoryCarriesOverAndCloseBeamIsCleared) {
  CheckSequence("closebeam lasts one call", {
                                                {1, 'u', "begin", " [u ", " ]j "},
                                                {2, 'u', "continue", " [jf ", " ]j "},
                                                {1, 'u', "end", " [jf ", " ] "},
                                                {1, 'u', "begin", " [u ", ""},
                                                {1, 'u', "end", " ]", ""},
                                            });
  // The memory is the previous primary beam in list order, whatever note,
  // staff or part it belongs to; only a begin or a continue before counts.
  CheckSequence("a begin ignores the memory", {
                                                  {1, 'u', "begin", " [u ", " ]j "},
                                                  {2, 'u', "continue", " [jf ", " ]j "},
                                                  {1, 'd', "begin", " [l "},
                                                  {1, 'd', "end", " ]"},
                                              });
  CheckSequence("a hook replaces the memory", {
                                                  {2, 'u', "begin", " [u "},
                                                  {2, 'u', "continue", " ]j"},
                                                  {1, 'u', "forward hook", " "},
                                                  {1, 'u', "end", " ]"},
                                              });
  CheckSequence("an end on the same staff after a continue", {
                                                                 {2, 'u', "begin", " [u "},
                                                                 {2, 'u', "continue", ""},
                                                                 {2, 'u', "end", " ]"},
                                                             });
}

// The look-ahead for the staff the beam goes on to passes over the chord
// members of the note (their own beams reach the builder too, in list order).
TEST(beam2PMX, LookAheadPassesChordMembers) {
  CheckSequence("a chord member before the next note on staff 2",
                {
                    {1, 'u', "begin", " [u "},
                    {1, 'u', "continue", " ]j"},
                    {1, 'u', "continue", " ]j", "", true},
                    {2, 'u', "end", " [jf ", " ] "},
                });
  CheckSequence("a begin with members, the next note on staff 2",
                {
                    {1, 'd', "begin", " [l ", " ]j "},
                    {1, 'd', "begin", " [l ", " ]j ", true},
                    {2, 'd', "end", " [jf ", " ] "},
                });
  CheckSequence("a continue with a member, the next note on its staff",
                {
                    {2, 'u', "begin", " [u "},
                    {2, 'u', "continue", ""},
                    {2, 'u', "continue", "", "", true},
                    {2, 'u', "end", " ]"},
                });
  // Members at the end of the list: the look-ahead stops on the list's last
  // record, which is no note (staff 0).
  CheckSequence("members on the last note", {
                                                {1, 'u', "begin", " [u ", " ]j "},
                                                {1, 'u', nullptr, "", "", true},
                                            });
}

}  // namespace
}  // namespace fermino
