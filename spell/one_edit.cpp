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

bool Ibdawg::may_suggest_one_edit_from(std::string_view word) const {
  // The search reads the normalised word; when it is the word itself, and the prefix, stem
  // and suffix it is cut into spell the word again, a candidate is one edit from the word
  // exactly when it is one edit from the stem. Anything else is answered "maybe".
  if (!utf8::is_valid(word) || word.ends_with('.') || str_transform::spelling_normalization(word) != word) return true;
  lexgraph_fr::Split parts;
  if (is_french_) {
    parts = lexgraph_fr::split(word);
  } else {
    parts.stem = std::string(word);
  }
  const std::string& stem = parts.stem;
  if (parts.prefix + stem + parts.suffix != word) return true;
  // The candidates of a stem in capitals, or capitalised, are given in its case.
  if (pystr::isupper(stem) || pystr::first_isupper(stem)) return true;
  // A stem with a space or an apostrophe of its own may be one edit from a pair of words in
  // other ways than below; one with digits gets the rewrite with an exponent.
  if (stem.find(' ') != std::string::npos || stem.find(kApostrophe) != std::string::npos ||
      stem.find('\'') != std::string::npos || holds_digit(stem))
    return true;
  if (has_word_one_edit_from(stem)) return true;
  // Two words one edit from a stem without a space or an apostrophe: the separator is the
  // edit, put in place of a character of the stem or between two, the rest as written. An
  // elided word that the graph keeps with its apostrophe (« jusqu’ ») is a left side too.
  const std::u32string chars = to_chars(stem);
  for (std::size_t i = 1; i < chars.size(); ++i) {
    const std::string left = from_chars(chars.substr(0, i));
    if (is_french_ && is_valid(left + std::string(kApostrophe)) && is_valid(from_chars(chars.substr(i)))) return true;
    if (!is_valid(left)) continue;
    if (is_valid(from_chars(chars.substr(i)))) return true;
    if (i + 1 < chars.size() && is_valid(from_chars(chars.substr(i + 1)))) return true;
  }
  return false;
}

}  // namespace elvarin::spell
