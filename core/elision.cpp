/*
 * Proposes spellings with an apostrophe for a word that begins with an elidable prefix. The word
 * is lowered and cut after the prefix, then the validity of the rest chooses the path: a valid
 * rest fills the first rank, an unknown one goes through the suggester and fills the second. After
 * « m », « t » and « s », verb morphology or verb homophones narrow the candidates on either path.
 */
#include "core/elision.h"

#include <algorithm>
#include <array>

#include "common/case_map.h"
#include "common/utf8.h"
#include "common/chars.h"
#include "core/morph_lookup.h"
#include "core/word_edits.h"
#include "core/word_validity.h"
#include "morph/phonet.h"
#include "common/pystr.h"

namespace elvarin::core {

namespace {

// The prefixes begin with different letters, so a word matches at most one of them and a call
// fills at most one of the two ranks. They are compared with the lowered word and must stay in
// lower case.
constexpr std::array<std::string_view, 9> kElisionPrefixes = {"qu", "m", "t", "s", "l", "d", "n", "j", "c"};
constexpr std::u32string_view kElisionInitials =
    U"aeiouyh\u00E0\u00E2\u00E9\u00E8\u00EA\u00EB\u00EE\u00EF\u00F4\u00FB\u00FC";
// Asked of the suggester before the filters run, so fewer than four forms may remain.
constexpr std::size_t kSecondRankLimit = 4;

bool verb_only(std::string_view prefix) { return prefix == "m" || prefix == "t" || prefix == "s"; }

bool contains(const std::vector<std::string>& list, std::string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// Candidates for a rest that is a known word.
std::vector<std::string> known_rest_candidates(std::string_view prefix, const std::string& rest,
                                               const spell::SpellChecker& checker) {
  if (!verb_only(prefix)) return {rest};
  std::vector<std::string> out;
  for (auto& h : morph::phonet::select_simil(rest, ":V"))
    if (is_valid_word(checker, h) && !contains(out, h)) out.push_back(std::move(h));
  // The rest as typed goes ahead of its homophones, unless the homophone search has already listed
  // it.
  if (has_verb_morphology(checker, rest) && !contains(out, rest)) out.insert(out.begin(), rest);
  return out;
}

// Candidates for an unknown rest: close suggestions.
std::vector<std::string> unknown_rest_candidates(std::string_view prefix, const std::string& rest,
                                                 const spell::SpellChecker& checker, const Suggester& suggest) {
  std::vector<std::string> out;
  // Only suggestions one edit away are kept: none without a word of the checker that close.
  if (!checker.may_suggest_one_edit_from(rest)) return out;
  for (auto& s : suggest(rest, kSecondRankLimit)) {
    // The limit of one edit is checked again on each suggestion: the test above only tells that
    // some word may be that close, not that these are.
    if (starts_upper(s) || (verb_only(prefix) && !has_verb_morphology(checker, s)) || !edit_distance_is_one(rest, s) ||
        contains(out, s))
      continue;
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace

bool has_verb_morphology(const spell::SpellChecker& checker, std::string_view word) {
  // The list is held here: the cache may evict its entry while another worker runs.
  const MorphList list = checker.get_morph(word);
  const auto morphs = morphs_of(list);
  return std::any_of(morphs.begin(), morphs.end(),
                     [](const std::string& m) { return m.find(":V") != std::string::npos; });
}

ElidedForms elided_forms(std::string_view word, const spell::SpellChecker& checker, const Suggester& suggest) {
  ElidedForms forms;
  const std::string lower = case_map::lower(word);
  const bool capitalised = starts_upper(word);
  for (std::string_view prefix : kElisionPrefixes) {
    if (!lower.starts_with(prefix)) continue;
    const std::string rest = lower.substr(prefix.size());
    // The length is tested first because first_char is dereferenced without a check. « la » leaves
    // « a », a single character, and stops here.
    if (utf8::count_chars(rest) < 2 || !is_one_of(*first_char(rest), kElisionInitials)) continue;
    const bool known = is_valid_word(checker, rest);
    // A capitalised word gets forms only from a valid rest; its unknown rest is never sent to the
    // suggester.
    if (!known && capitalised) continue;
    const auto candidates =
        known ? known_rest_candidates(prefix, rest, checker) : unknown_rest_candidates(prefix, rest, checker, suggest);
    // Only the prefix regains its capital, as the rest comes from the lowered word: with « ami »
    // valid, both « Lami » and « LAMI » give « L’ami ».
    const std::string head = (capitalised ? case_map::upper_first(prefix) : std::string(prefix)) + "\u2019";
    auto& list = known ? forms.first_rank : forms.second_rank;
    for (const auto& c : candidates) list.push_back(head + c);
  }
  return forms;
}

}  // namespace elvarin::core
