/*
 * Rewrites a paragraph character by character into the form the sentence pass reads, and supplies
 * helpers that cut or split text. For each character, normalise() appends a replacement or a copy,
 * adding the same number of bytes to the text and to its unrewritten twin, while a position map
 * records where each piece came from. Offsets count bytes, so cuts have to fall on UTF-8 character
 * boundaries.
 */
#include "grammar/text.h"

#include <algorithm>

#include "common/split.h"
#include "common/utf8.h"

namespace elvarin::grammar::text {

namespace {

constexpr std::string_view kHyphen = "\u2010";
constexpr std::string_view kNonBreakingHyphen = "\u2011";
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
constexpr std::string_view kApostrophe = "\u2019";

// The replacement of the character at `pos` (of `len` bytes), or nullopt to keep it.
std::optional<std::string_view> replacement(std::string_view text, std::size_t pos, std::size_t len) {
  const std::string_view c = text.substr(pos, len);
  if (c == kHyphen || c == kNonBreakingHyphen) return "-";
  if (c == kNoBreakSpace || c == kNarrowNoBreakSpace) return " ";
  if (c == "'") return kApostrophe;
  // Neighbours are read from the source, not the output, so the second "@" still sees the first
  // one after it became a space.
  if (c == "@" && ((pos > 0 && text[pos - 1] == '@') || (pos + 1 < text.size() && text[pos + 1] == '@'))) return " ";
  return std::nullopt;
}

}  // namespace

bool needs_normalising(std::string_view text, bool rewritten) {
  if (rewritten) return true;
  for (std::string_view s : {kHyphen, kNonBreakingHyphen, std::string_view("'"), kNoBreakSpace, kNarrowNoBreakSpace,
                             std::string_view("@@")}) {
    if (text.find(s) != std::string_view::npos) return true;
  }
  return false;
}

Normalised normalise(std::string_view text, std::string_view original_text, const std::optional<PosMap>& text_map) {
  Normalised out;
  out.text.reserve(text.size() + 16);
  out.original_text.reserve(text.size() + 16);
  PosMap map;
  bool length_changed = false;
  for (std::size_t v = 0; v < text.size();) {
    const std::size_t k = utf8::sequence_length(static_cast<unsigned char>(text[v]));
    if (const auto r = replacement(text, v, k)) {
      out.text += *r;
      out.original_text += *r;
      map.append(v, r->size(), false);
      length_changed = length_changed || r->size() != k;
    } else {
      out.text += text.substr(v, k);
      // The unrewritten characters where the paragraph pass kept the span's length.
      const std::size_t u = map_pos(text_map, v), e = map_pos(text_map, v + k);
      // A span of another length, or one whose mapped ends fall inside a character, would break
      // the equal lengths or the encoding, so the rewritten character is used instead.
      if (e >= u && e - u == k && e <= original_text.size() && is_boundary(original_text, u) &&
          is_boundary(original_text, e)) {
        out.original_text += original_text.substr(u, k);
      } else {
        out.original_text += text.substr(v, k);
      }
      map.append(v, k, true);
    }
    v += k;
  }
  map.append(text.size(), 1, true);
  // Only "@" is replaced at equal length; a "'" grows from 1 byte to 3 and makes the map
  // necessary.
  if (length_changed) out.map = std::move(map);
  return out;
}

// The cut moves forward here and backward in near_start(), so adjusting it shortens the view and
// never exceeds the limit.
std::string_view near_end(std::string_view text) {
  if (text.size() <= kContextBytes) return text;
  std::size_t from = text.size() - kContextBytes;
  while (!is_boundary(text, from)) ++from;
  return text.substr(from);
}

std::string_view near_start(std::string_view text) {
  if (text.size() <= kContextBytes) return text;
  std::size_t to = kContextBytes;
  while (!is_boundary(text, to)) --to;
  return text.substr(0, to);
}

std::vector<std::string> split_bars(std::string_view text) {
  const auto pieces = split(text, '|');
  return {pieces.begin(), pieces.end()};
}

}  // namespace elvarin::grammar::text
