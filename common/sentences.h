// Where a sentence ends, and whether a word starts one: the one definition that the grammar's
// sentence cut, the style notes, the spelling and regional checks and the cut of an over-long
// line all read.
//
// Two cuts, for two needs. The grammar reads a sentence as what ends before a capital, so that
// « etc. et » and « M. Dupont » stay whole (and it parts clauses at « : » and « ; »); the style
// notes count the words of what ends at any final sign followed by white space, so that a
// sentence in lower case after « ! » is a sentence of its own there too.
//
// Pure functions over any bytes (an ill-formed byte reads as U+FFFD); offsets are bytes of
// the text given, at character starts. Safe to call from any number of threads at once.
#ifndef ELVARIN_COMMON_SENTENCES_H_
#define ELVARIN_COMMON_SENTENCES_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace elvarin::sentences {

// The signs that end a sentence.
inline constexpr std::u32string_view kFinalSigns = U".!?\u2026";

enum class Cut : std::uint8_t {
  // One or more final signs, maybe one closing sign (» ” ’ or « ) »), one or more spaces
  // (space, tab, form feed, vertical tab, U+00A0, U+202F, U+2028, U+0085) and maybe a closing
  // quote (» ” ’), when a capital (A to Z, À Â É È Ê Î Ô Ç) comes next, maybe behind opening
  // quotes (« " “ ‘), dashes (– —) and spaces; or « : » or « ; » and one or more spaces
  // (space, U+00A0, U+202F). The next sentence starts after these signs and spaces.
  BeforeCapital,
  // A final sign and the closing signs after it (. ! ? … " ) » ”), then white space (the
  // Unicode White_Space property) or the end of the text: « 3.5 », « etc., » and « M.Dupont »
  // end nothing. The next sentence starts at that white space.
  AtFinalSign,
};

// A byte range [start, end).
struct Span {
  std::size_t start = 0;
  std::size_t end = 0;
  friend bool operator==(const Span&, const Span&) = default;
};

// The first end of a sentence that starts at or after `from` (a character start): the span
// of its signs, with the spaces and the quote the cut takes in; the next sentence starts at
// the span's end. nullopt when none.
std::optional<Span> next_end(std::string_view text, std::size_t from, Cut cut);

// The sentences of the text, in order, every byte in one of them.
// BeforeCapital: each end closes one; a last one runs to the end of the text, empty when
// the text is or ends with an end (n ends give n + 1 sentences).
// AtFinalSign: each end closes one; a last one runs to the end when it is not blank; an empty
// or blank text has none.
std::vector<Span> split(std::string_view text, Cut cut);

// Whether a word after `before` (the paragraph up to it) starts a sentence: nothing but white
// space before it, or, last before it past white space, a final sign, « : », an opening quote
// (« " “) or a dash (– —).
bool starts_sentence(std::string_view before);

}  // namespace elvarin::sentences

#endif  // ELVARIN_COMMON_SENTENCES_H_
