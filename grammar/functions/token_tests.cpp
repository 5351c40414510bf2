#include "grammar/functions/token_tests.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/case_map.h"
#include "common/utf8.h"
#include "grammar/functions/apposed_nouns.h"
#include "grammar/functions/text.h"
#include "grammar/cregex.h"
#include "common/pystr.h"

namespace elvarin::grammar::functions {
namespace {

constinit const StaticPat RE_VC_PRON("-l(?:es?|a)-(?:[mt]oi|nous|leur)$|(?:[nv]ous|lui|leur)-en$");
constinit const StaticPat FEMININE(":f");
constinit const StaticPat MASCULINE(":m");

// The value, or its character slice when the slice has a start.
std::string_view value_or_slice(std::string_view value, Slice start, Slice end) {
  return start ? pyfn::char_slice(value, start, end) : value;
}

bool lexicon_test(const Parser& parser, std::string_view word, const Pat& pattern, const NegPattern& exclusion) {
  const lexicon::Morphs morphs = parser.lexicon().get_morph(word);
  return morph_test(*morphs, parser.reading_tails(morphs), pattern, exclusion);
}

bool contains(std::span<const std::string> morphs, std::string_view tag) {
  return std::ranges::any_of(morphs, [tag](const std::string& m) { return m.find(tag) != std::string::npos; });
}

bool has_form_of_gender(const Parser& parser, std::string_view word, const Tables& tables, std::string_view participle,
                        const Pat& gender) {
  for (const std::string& lemma : parser.lexicon().get_lemma(word)) {
    if (tables.is_mas_form(lemma)) return true;
    if (const auto tags = tables.get_tags(lemma)) {
      const auto code = tables.pattern_code(*tags, ":Q", participle);
      if (code && !code->empty()) return true;
    }
  }
  if (word.empty()) return false;
  for (const std::string& homophone : tables.get_simil(word))
    for (const std::string& m : tables.get_simil_morph(homophone))
      if (gender.search(m)) return true;
  return false;
}

// The character index where the verb part of a verb-pronoun value ends; none for a value
// without hyphen, which is the verb part whole.
Slice verb_part_end(std::string_view value) {
  std::vector<std::int64_t> hyphens;  // character indexes of the "-"
  std::int64_t index = 0;
  for (std::size_t i = 0; i < value.size(); i += utf8::sequence_length(static_cast<unsigned char>(value[i])), ++index)
    if (value[i] == '-') hyphens.push_back(index);
  if (hyphens.empty()) return std::nullopt;
  std::int64_t end = hyphens.back();
  if (hyphens.size() > 1) {
    if (value.find("-t-") != std::string_view::npos) {
      end -= 2;  // the hyphen before the euphonic t
    } else if (RE_VC_PRON.search(value)) {
      end = hyphens[hyphens.size() - 2];
    }
  }
  return end;
}

}  // namespace

bool g_morph(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion,
             Slice slice_start, Slice slice_end) {
  const engine::Token& t = *parser.token(token);
  // The token's own readings, else the Lexicon's for its whole value: token_morph.
  if (t.morph || !slice_start) return morph_test(*parser.token_morph(t), parser.reading_tails(t), pattern, exclusion);
  // The value is not replaced while a condition runs.
  return lexicon_test(parser, value_or_slice(*t.value, slice_start, slice_end), pattern, exclusion);
}

bool g_morph0(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion,
              Slice slice_start, Slice slice_end) {
  const engine::Token& t = *parser.token(token);
  if (!slice_start) {
    const lexicon::Morphs& morphs = parser.lexicon_morph(t);
    return morph_test(*morphs, parser.reading_tails(morphs), pattern, exclusion);
  }
  return lexicon_test(parser, value_or_slice(*t.value, slice_start, slice_end), pattern, exclusion);
}

bool g_morphx(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion) {
  const std::shared_ptr<engine::MultiToken> unit = parser.token(token)->multi_token;
  if (!unit) return false;
  const lexicon::Morphs morphs = unit->morph;
  return morphs && morph_test(*morphs, parser.reading_tails(morphs), pattern, exclusion);
}

namespace {

// Where the search for a reading after a token stops or skips.
enum class Reach {
  sentence,     // to the end of the sentence
  clause,       // up to the first sign or word that opens another clause
  main_clause,  // to the end of the sentence, leaving out the clauses « que », « qui »… open
};

// Whether a token in (token, end of the sentence) passes g_morph, within `reach`.
bool morph_after(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion,
                 Reach reach) {
  static constexpr std::string_view OPENERS =
      "|que|qu’|qui|si|s’|quand|lorsque|lorsqu’|puisque|puisqu’|car|mais|dont|où|comme|parce|lequel|laquelle|"
      "lesquels|lesquelles|auquel|duquel|";
  // A relative or a completive ends at the next sign (« les fichiers que vous voudriez garder, »).
  static constexpr std::string_view SUBORDINATE = "|que|qu’|qui|dont|où|lequel|laquelle|lesquels|lesquelles|";
  const auto last = static_cast<std::int64_t>(parser.tokens.size()) - 1;  // "<end>"
  bool subordinate = false;
  for (auto k = static_cast<std::int64_t>(parser.token_index(token)) + 1; k < last; ++k) {
    const std::string_view kind = parser.token(k)->kind;
    const bool word = kind == "WORD" || kind == "WORDELD";
    if (reach == Reach::clause && (!word || g_value(parser, k, OPENERS))) return false;
    if (reach == Reach::main_clause) {
      if (!word) subordinate = false;
      if (word && g_value(parser, k, SUBORDINATE)) subordinate = true;
      if (subordinate) continue;
    }
    if (g_morph(parser, k, pattern, exclusion)) return true;
  }
  return false;
}

}  // namespace

bool g_morph_after(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion) {
  return morph_after(parser, token, pattern, exclusion, Reach::sentence);
}

bool g_morph_in_clause_after(const Parser& parser, std::int64_t token, const Pat& pattern,
                             const NegPattern& exclusion) {
  return morph_after(parser, token, pattern, exclusion, Reach::clause);
}

bool g_morph_outside_subordinates_after(const Parser& parser, std::int64_t token, const Pat& pattern,
                                        const NegPattern& exclusion) {
  return morph_after(parser, token, pattern, exclusion, Reach::main_clause);
}

bool g_morph2(const Parser& parser, std::int64_t token1, std::int64_t token2, std::string_view joiner,
              const Pat& pattern, const NegPattern& exclusion, bool store) {
  std::string joined = *parser.value_at(token1);
  joined.append(joiner).append(*parser.value_at(token2));
  lexicon::Morphs morphs = parser.lexicon().get_morph(joined);
  if (!morph_test(*morphs, parser.reading_tails(morphs), pattern, exclusion)) return false;
  if (store) parser.token(token1)->morph = std::move(morphs);
  return true;
}

bool g_morphVC(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion) {
  return g_morph(parser, token, pattern, exclusion, 0, verb_part_end(*parser.token(token)->value));
}

bool morph(const Parser& parser, const std::optional<Word>& word, const Pat& pattern, const NegPattern& exclusion,
           bool if_no_word) {
  if (!word) return if_no_word;
  if (word->start >= 0) {
    const auto it = parser.token_pos.find(static_cast<std::size_t>(word->start));
    if (it != parser.token_pos.end()) {
      if (const lexicon::Morphs own = it->second->morph)
        return morph_test(*own, parser.reading_tails(own), pattern, exclusion);
    }
  }
  return lexicon_test(parser, word->text, pattern, exclusion);
}

bool analyse(const Parser& parser, std::string_view word, const Pat& pattern, const NegPattern& exclusion) {
  return lexicon_test(parser, word, pattern, exclusion);
}

bool g_value(const Parser& parser, std::int64_t token, std::string_view values, Slice slice_start, Slice slice_end) {
  const std::string& whole = *parser.token(token)->value;
  const std::string_view value = value_or_slice(whole, slice_start, slice_end);
  if (in_bar_list(values, value)) return true;
  if (pyfn::py_istitle(pyfn::char_slice(whole, 0, 2))) return in_bar_list(values, case_map::lower(value));
  if (pyfn::py_isupper(whole)) {
    const std::string capitalized = case_map::upper_first_lower_rest(value);
    return in_bar_list(values, capitalized) || in_bar_list(values, case_map::lower(capitalized));
  }
  return false;
}

bool g_tagbefore(const Parser& parser, std::int64_t token, std::string_view tag) {
  const auto it = parser.tags.find(tag);
  return it != parser.tags.end() && it->second.first < parser.token(token)->index;
}

bool g_tagafter(const Parser& parser, std::int64_t token, std::string_view tag) {
  const auto it = parser.tags.find(tag);
  return it != parser.tags.end() && parser.token(token)->index < it->second.second;
}

bool g_agreement(const Parser& parser, std::int64_t token1, std::int64_t token2, bool only_with_adjective) {
  const lexicon::Morphs morphs1 = parser.token_morph(*parser.token(token1));
  if (morphs1->empty()) return true;
  const lexicon::Morphs morphs2 = parser.token_morph(*parser.token(token2));
  if (morphs2->empty()) return true;
  if (only_with_adjective && !contains(*morphs2, ":A") &&
      std::ranges::none_of(*morphs1, [](const std::string& m) { return cregex::AD.search(m); })) {
    return false;
  }
  return cregex::agreement(*morphs1, *morphs2);
}

namespace {

bool only_number(std::span<const std::string> morphs, char number) {
  return std::ranges::all_of(morphs, [number](const std::string& m) {
    return m.find(std::string{':', number}) != std::string::npos;
  });
}

// The readings that carry `tag`.
std::vector<std::string> readings_with(const lexicon::MorphList& morphs, std::string_view tag) {
  std::vector<std::string> kept;
  std::ranges::copy_if(morphs, std::back_inserter(kept),
                       [tag](const std::string& m) { return m.find(tag) != std::string::npos; });
  return kept;
}

// A word with a noun and an adjective reading, after a noun: a value or a name after a noun
// that introduces one (« la valeur vrai »; « les valeurs vrai » and « la valeur référentiel »
// stay faults), a plural noun after a singular one that introduces a name (« le champ
// secondes », « le champ contents »: no adjective of a single field is plural), a noun that
// serves in apposition (« les processus enfant »), or « données » after what holds them
// (« fichiers données »).
// `word1` is read as written too: the lexicon gives « champ » only as an abbreviation.
bool noun_adjective_apposed(std::string_view word1, const lexicon::MorphList& morphs1,
                            const lexicon::MorphList& morphs2) {
  const auto nouns1 = lemmas_with(morphs1, ":N");
  const auto nouns2 = lemmas_with(morphs2, ":N");
  if (nouns1.empty()) return false;
  if (std::ranges::any_of(nouns2, apposed_noun)) return true;
  if (std::ranges::find(nouns2, "donnée") != nouns2.end() && std::ranges::any_of(nouns1, holds_data)) return true;
  if (!std::ranges::any_of(nouns1, introduces_name) && !introduces_name(case_map::lower(word1))) return false;
  if (only_number(readings_with(morphs1, ":N"), 's') && only_number(readings_with(morphs2, ":N"), 'p')) return true;
  return std::ranges::any_of(nouns2, names_value) && !(only_number(morphs1, 'p') && only_number(morphs2, 's'));
}

}  // namespace

bool apposition(const Parser& parser, std::string_view word1, std::string_view word2) {
  if (utf8::count_chars(word2) < 2) return true;
  const lexicon::Morphs morphs1 = parser.lexicon().get_morph(word1);
  if (names_suite(*morphs1, word2)) return true;
  const lexicon::Morphs morphs2 = parser.lexicon().get_morph(word2);
  if (!contains(*morphs2, ":N")) return false;
  if (contains(*morphs2, ":A")) return noun_adjective_apposed(word1, *morphs1, *morphs2);
  return std::ranges::any_of(*morphs1, [](const std::string& m) { return cregex::PN_NOT_A.search(m); });
}

bool has_fem_form(const Parser& parser, std::string_view word, const Tables& tables) {
  return has_form_of_gender(parser, word, tables, ":f:s", FEMININE);
}

bool has_mas_form(const Parser& parser, std::string_view word, const Tables& tables) {
  return has_form_of_gender(parser, word, tables, ":m:s", MASCULINE);
}

}  // namespace elvarin::grammar::functions
