// Paragraph text before the sentence pass: normalisation (the sentences it is cut into are
// common/sentences.h's, Cut::BeforeCapital).
#ifndef ELVARIN_GRAMMAR_TEXT_H_
#define ELVARIN_GRAMMAR_TEXT_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grammar/posmap.h"

namespace elvarin::grammar::text {

// The paragraph as the sentence pass reads it.
struct Normalised {
  std::string text;           // hyphens U+2010/U+2011 as "-", no-break spaces as " ", "'" as "’", "@@" as spaces
  std::string original_text;  // the same length: the characters of the unrewritten paragraph where they fit
  std::optional<PosMap> map;  // text → the paragraph pass's text; absent when no byte length changed
};

// Whether the paragraph needs normalising: it holds U+2010, U+2011, "'", U+00A0, U+202F or
// "@@", or the paragraph pass changed a length (`rewritten`).
bool needs_normalising(std::string_view text, bool rewritten);

// Normalises `text` (the paragraph pass's result); `original_text` is the paragraph as given and
// `text_map` maps `text` to it.
Normalised normalise(std::string_view text, std::string_view original_text, const std::optional<PosMap>& text_map);

// Whether `pos` starts a character of `text` or is its end (false beyond it).
inline bool is_boundary(std::string_view text, std::size_t pos) {
  return pos == text.size() || (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80);
}

// The context searches of the rules (before(), after()) see at most this many bytes on
// their side of the match: the words near it, so that a rule over a paragraph of any length
// stays linear. Every sentence the sentence pass reads fits.
inline constexpr std::size_t kContextBytes = 64 * 1024;
// The last kContextBytes of `text` at most, from a character start.
std::string_view near_end(std::string_view text);
// The first kContextBytes of `text` at most, up to a character boundary.
std::string_view near_start(std::string_view text);

// The pieces of `text` between "|" characters, the empty ones included ("" gives one).
std::vector<std::string> split_bars(std::string_view text);

}  // namespace elvarin::grammar::text

#endif  // ELVARIN_GRAMMAR_TEXT_H_
