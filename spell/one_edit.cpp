// Whether a suggestion search can offer a candidate one edit away from its input: a test far
// cheaper than the search, for callers that keep only such suggestions.
//
// Every candidate of a search is a word of the graph, two valid words joined by a space or an
// apostrophe, or a rewrite with an exponent; the elided prefix and pronoun suffix that the
// search sets aside come back around it. One edit is one deletion, insertion or substitution
// of a character, compared as written.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/pystr.h"
#include "common/utf8.h"
#include "spell/chars.h"
#include "spell/ibdawg.h"
#include "spell/lexgraph_fr.h"
#include "spell/str_transform.h"

namespace elvarin::spell {
namespace {

constexpr std::string_view kApostrophe = "’";

// A depth-first walk of the graph along a word that allows one edit in all.
class OneEditWalk {
 public:
  OneEditWalk(const Ibdawg& graph, std::u32string_view word) : g_(graph), word_(word) {}

  // Whether a word of the graph, read from `node`, spells word_[i…] with one edit (none left
  // when `edited`, which an earlier character of the path spent).
  bool from(std::uint32_t node, std::size_t i, bool edited) const {
    if (edited) return spells(node, i);
    const bool more = i < word_.size();
    if (more && spells(node, i + 1)) return true;  // word_[i] deleted
    const auto items = g_.items();
    const auto& chars = g_.chars_by_code();
    for (std::size_t k = node; k + 1 < items.size(); k += 2) {
      const std::uint32_t arc = items[k];
      const std::uint32_t value = arc & g_.arc_mask();
      const std::uint32_t target = items[k + 1];
      if (value >= 1 && value <= g_.info().n_char && value < chars.size() && target < items.size()) {
        const bool same = more && chars[value] == word_[i];
        if (more && from(target, i + 1, !same)) return true;  // the character read, or another in its place
        if (spells(target, i)) return true;                   // a character added
      }
      if (arc & g_.last_arc_mask()) break;
    }
    return false;
  }

 private:
  // Whether word_[i…] leads from `node` to the end of a word, as written.
  bool spells(std::uint32_t node, std::size_t i) const {
    for (; i < word_.size(); ++i) {
      const auto next = g_.child(node, word_[i]);
      if (!next) return false;
      node = *next;
    }
    return node < g_.items().size() && g_.is_final(node);
  }

  const Ibdawg& g_;
  std::u32string_view word_;
};

bool holds_digit(std::string_view s) {
  for (char c : s) {
    if (c >= '0' && c <= '9') return true;
  }
  return false;
}

}  // namespace

bool Ibdawg::has_word_one_edit_from(std::string_view word) const {
  if (!utf8::is_valid(word)) return false;
  const std::u32string chars = to_chars(word);
  return OneEditWalk(*this, chars).from(0, 0, false);
}

bool Ibdawg::may_suggest_one_edit_from(std::string_view word, SearchWork* work) const {
  if (!utf8::is_valid(word)) return true;
  // The stem the search reads: the word without its final full stops, normalised, its elided
  // prefix and pronoun suffix set aside. The search takes none longer than its bound: such a
  // word gets no suggestion at all, and this test stops after reading it a few times.
  std::string_view input = word;
  while (input.ends_with('.')) input.remove_suffix(1);
  const std::string normalised = str_transform::spelling_normalization(input);
  lexgraph_fr::Split parts;
  if (is_french_) {
    parts = lexgraph_fr::split(normalised);
  } else {
    parts.stem = normalised;
  }
  const std::string& stem = parts.stem;
  if (utf8::count_chars(stem) > kMaxSearchedStemChars) return false;
  // When the search reads the word itself, and the prefix, stem and suffix spell the word
  // again, a candidate is one edit from the word exactly when it is one edit from the stem.
  // Anything else is answered "maybe".
  if (normalised != word || parts.prefix + stem + parts.suffix != word) return true;
  // The candidates of a stem in capitals, or capitalised, are given in its case.
  if (pystr::isupper(stem) || pystr::first_isupper(stem)) return true;
  // A stem with a space or an apostrophe of its own may be one edit from a pair of words in
  // other ways than below; one with digits gets the rewrite with an exponent (and one that
  // starts with any decimal digit is valid for the graph).
  if (stem.find(' ') != std::string::npos || stem.find(kApostrophe) != std::string::npos ||
      stem.find('\'') != std::string::npos || holds_digit(stem) || pystr::first_isdigit(stem))
    return true;
  if (has_word_one_edit_from(stem)) return true;
  // Two words one edit from the stem: the separator is the edit, put in place of a character
  // of the stem or between two, the rest as written; an elided word that the graph keeps with
  // its apostrophe (« jusqu’ ») is a left side too. The left side is a path of the graph from
  // the root, one character longer at each split point, so it is walked once; the walk stops
  // where no word goes on. The right side is the rest of the stem, read in place.
  std::uint32_t node = 0;
  for (std::size_t at = 0; at < stem.size();) {
    const auto [c, len] = utf8::decode_valid(stem, at);
    const auto next = child(node, c);
    if (!next) break;
    node = *next;
    at += len;
    if (at == stem.size()) break;
    const std::string_view rest = std::string_view(stem).substr(at);
    if (work != nullptr) work->bytes += 2 * rest.size();
    if (is_french_) {
      const auto elided = child(node, U'\u2019');
      if (elided && is_final(*elided) && is_valid(rest)) return true;
    }
    if (!is_final(node)) continue;
    const std::size_t skipped = utf8::sequence_length(static_cast<unsigned char>(rest.front()));
    if (is_valid(rest) || (skipped < rest.size() && is_valid(rest.substr(skipped)))) return true;
  }
  return false;
}

}  // namespace elvarin::spell
