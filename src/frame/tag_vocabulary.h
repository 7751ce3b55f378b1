// The tag vocabulary: the tag texts the passes compare tag records with.
// A record matches only its exact text: "<dot/>" is not "<dot />" or "<dot>".
#pragma once

#include <string_view>

namespace fermino {

// TagText equality compares length and characters, so the constants carry no attributes; a TagDesc
// keeps attribute names and values apart from its tag. The views point at string literals, which
// live as long as the program.
inline constexpr std::string_view parttag = "<part>";
inline constexpr std::string_view measuretag = "<measure>";
inline constexpr std::string_view attributestag = "<attributes>";
// The slash makes a closing tag a text of its own, so a comparison with the opening constant never
// matches it.
inline constexpr std::string_view eoattributestag = "</attributes>";
inline constexpr std::string_view divisionstag = "<divisions>";
inline constexpr std::string_view keytag = "<key>";
inline constexpr std::string_view fifthstag = "<fifths>";
inline constexpr std::string_view timetag = "<time>";
inline constexpr std::string_view beatstag = "<beats>";
inline constexpr std::string_view beattypetag = "<beat-type>";
inline constexpr std::string_view stavestag = "<staves>";
inline constexpr std::string_view cleftag = "<clef>";
inline constexpr std::string_view signtag = "<sign>";
inline constexpr std::string_view linetag = "<line>";
// At 20 characters the longest text here, well within the 31 that a TagDesc keeps of a tag. A
// constant longer than 31 could never match, because the stored text is cut.
inline constexpr std::string_view clefoctavetag = "<clef-octave-change>";
inline constexpr std::string_view notetag = "<note>";
// A time-only record: a note that is not written but keeps its place in
// time (its duration, staff and voice, 0 for none). No pass takes it for a
// note.
inline constexpr std::string_view hiddennotetag = "<hidden-note>";
inline constexpr std::string_view pitchtag = "<pitch>";
inline constexpr std::string_view steptag = "<step>";
inline constexpr std::string_view octavetag = "<octave>";
// In MusicXML this element occurs inside notes as well as inside backup and forward, so the text
// alone does not tell whose duration it is; the enclosing element decides. It counts in divisions
// of a quarter note: with 4 divisions, an eighth lasts 2.
inline constexpr std::string_view durationtag = "<duration>";
inline constexpr std::string_view voicetag = "<voice>";
inline constexpr std::string_view typetag = "<type>";
inline constexpr std::string_view dottag = "<dot/>";
inline constexpr std::string_view stemtag = "<stem>";
inline constexpr std::string_view notationtag = "<notations>";
inline constexpr std::string_view lyrictag = "<lyric>";
inline constexpr std::string_view syllabictag = "<syllabic>";
inline constexpr std::string_view texttag = "<text>";
inline constexpr std::string_view accidentaltag = "<accidental>";
// The empty-element form only: a rest with child elements, such as a display step, opens with a
// different text and does not equal this.
inline constexpr std::string_view resttag = "<rest/>";
inline constexpr std::string_view chordtag = "<chord/>";
inline constexpr std::string_view backuptag = "<backup>";
inline constexpr std::string_view slurtag = "<slur>";
inline constexpr std::string_view stafftag = "<staff>";
inline constexpr std::string_view fermatatag = "<fermata>";
inline constexpr std::string_view printtag = "<print>";
inline constexpr std::string_view directiontag = "<direction>";
// MusicXML marks a tie twice, as "<tie>" for the sound and "<tied>" for the notation; this equals
// only the notation.
inline constexpr std::string_view tiedtag = "<tied>";
inline constexpr std::string_view beamtag = "<beam>";
inline constexpr std::string_view tuplettag = "<tuplet>";
inline constexpr std::string_view staccatotag = "<staccato>";
inline constexpr std::string_view wordstag = "<words>";
inline constexpr std::string_view repeattag = "<repeat>";
inline constexpr std::string_view eonotetag = "</note>";
inline constexpr std::string_view eomeasuretag = "</measure>";
inline constexpr std::string_view barlinetag = "<barline>";
inline constexpr std::string_view endingtag = "<ending>";
// The same text as linetag, so a comparison cannot tell the two apart; in a chain that tests both,
// the first one tested takes the record.
inline constexpr std::string_view cleflinetag = "<line>";
// With normaltag this gives the time modification: a triplet has 3 actual notes in the time of 2
// normal ones.
inline constexpr std::string_view actualtag = "<actual-notes>";
inline constexpr std::string_view normaltag = "<normal-notes>";
inline constexpr std::string_view barstyletag = "<bar-style>";
inline constexpr std::string_view dynamicstag = "<dynamics>";
inline constexpr std::string_view worktag = "<work>";
inline constexpr std::string_view identificationtag = "<identification>";
inline constexpr std::string_view defaultstag = "<defaults>";
inline constexpr std::string_view credittag = "<credit>";
inline constexpr std::string_view gracetag = "<grace/>";
inline constexpr std::string_view eodirectiontag = "</direction>";
// Differs from gracetag by the missing slash, so neither constant matches the other's form; a test
// for grace notes in both forms has to compare with both.
inline constexpr std::string_view gracetag2 = "<grace>";
inline constexpr std::string_view forwardtag = "<forward>";

}  // namespace fermino
