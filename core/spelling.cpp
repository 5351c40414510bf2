#include "core/spelling.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/case_map.h"
#include "common/sorted_spans.h"
#include "common/utf8.h"
#include "common/chars.h"
#include "common/sentences.h"
#include "core/elision.h"
#include "core/make_diag.h"
#include "core/word_edits.h"
#include "dictionary/normalize.h"
#include "common/pystr.h"

namespace elvarin::core {

namespace {

using spell::tokenizer::Token;
using spell::tokenizer::TokenKind;

constexpr std::string_view kSoftHyphen = "\u00AD";
constexpr std::size_t kAccentLimit = 5;
constexpr std::size_t kUnknownLimit = 8;
constexpr std::size_t kProperNounLimit = 5;
constexpr std::size_t kLookalikeLimit = 10;
constexpr std::size_t kMaxLookalikeChars = 4;
constexpr std::size_t kMaxLookalikes = 4;

std::string_view variant_label(SpellingVariant v) {
  switch (v) {
    case SpellingVariant::Classic: return "orthographe traditionnelle";
    case SpellingVariant::Reform1990: return "orthographe rectifiée de 1990";
    case SpellingVariant::All: break;
  }
  return "toutes variantes";
}

// No accent and no other non-ASCII letter: the word may lack an accent.
bool may_lack_accent(std::string_view word) {
  if (dictionary::normalize::word_key(word) != case_map::lower(word)) return false;
  for (std::size_t pos = 0; pos < word.size();) {
    const auto d = utf8::decode_valid(word, pos);
    if (d.cp >= 0x80 && is_alphabetic(d.cp)) return false;
    pos += d.len;
  }
  return true;
}

// The first character after the token, past spaces, no-break spaces and hyphens, is a capital:
// the word belongs to a run of capitalised words.
bool followed_by_capitalised(std::string_view paragraph, std::size_t end) {
  for (std::size_t pos = end; pos < paragraph.size();) {
    const auto d = utf8::decode_valid(paragraph, pos);
    if (d.cp != U' ' && d.cp != U'\u00A0' && d.cp != U'-' && d.cp != U'\u202F') return is_upper(d.cp);
    pos += d.len;
  }
  return false;
}

bool lookalike_shape(const std::u32string& lower, const std::u32string& s) {
  if (s.size() != lower.size() + 1 || s.front() != lower.front() || s.back() != lower.back()) return false;
  return std::all_of(s.begin(), s.end(),
                     [](char32_t c) { return is_lower(c) || c == U'-' || c == U'\'' || c == U'\u2019'; });
}

// Inside an option, a path, a link… (an unknown lower-case word is still checked).
bool in_code(std::span<const prose_code::CodeSpan> code, const Token& t) {
  const auto near = sorted_spans::overlapping(code, t.start, t.end);
  return std::any_of(near.begin(), near.end(),
                     [](const prose_code::CodeSpan& s) { return prose_code::hides_spelling(s.kind); });
}

void remove_all(std::vector<std::string>& list, std::string_view s) { std::erase(list, s); }

// Keeps the first spelling of each lower-cased form.
void drop_case_duplicates(std::vector<std::string>& list) {
  std::vector<std::string> seen;
  std::erase_if(list, [&](const std::string& s) {
    std::string lower = case_map::lower(s);
    if (std::find(seen.begin(), seen.end(), lower) != seen.end()) return true;
    seen.push_back(std::move(lower));
    return false;
  });
}

std::string quoted_list(std::span<const std::string> words) {
  std::string out;
  for (const auto& w : words) {
    if (!out.empty()) out += ", ";
    out += fmt::format("« {} »", w);
  }
  return out;
}

Finding unknown_word(const Token& t, std::vector<std::string> suggestions, SpellingVariant variant) {
  Finding f(t.start, t.end, Category::Spelling, Severity::Error, "spell",
            fmt::format("Mot inconnu : « {} ».", t.value));
  f.explanation = fmt::format(
      "« {} » ne figure pas dans le dictionnaire orthographique ({}) ni dans votre dictionnaire personnel.{}", t.value,
      variant_label(variant),
      suggestions.empty()
          ? " Aucune suggestion proche n'a été trouvée."
          : " S'il s'agit d'un nom propre ou d'un terme correct, ajoutez-le à votre dictionnaire personnel.");
  f.suggestions = std::move(suggestions);
  return f;
}

Finding missing_accent(const Token& t, const std::string& accent) {
  Finding f(t.start, t.end, Category::Spelling, Severity::Warning, "spell_accent",
            fmt::format("Accent oublié ? « {} » → « {} ».", t.value, accent));
  f.explanation = fmt::format(
      "« {} » existe (abréviation, mot rare ou étranger), mais il s'agit le plus souvent de « {} » écrit sans accent.",
      t.value, accent);
  f.suggestions = {accent};
  return f;
}

Finding proper_noun(const Token& t, std::vector<std::string> suggestions) {
  Finding f(t.start, t.end, Category::Spelling, Severity::Warning, "spell_nom_propre",
            fmt::format("Nom propre ou mot inconnu : « {} ».", t.value));
  f.explanation = fmt::format(
      "« {} » ne figure ni dans le dictionnaire orthographique ni parmi les noms propres du Wiktionnaire. S'il s'agit "
      "d'un nom propre correctement orthographié, ajoutez-le à votre dictionnaire personnel.",
      t.value);
  f.suggestions = std::move(suggestions);
  return f;
}

Finding sentence_start_noun(const Token& t, const std::vector<std::string>& lookalikes) {
  Finding f(t.start, t.end, Category::Spelling, Severity::Warning, "spell_nom_propre_debut",
            fmt::format("Nom propre ou faute de frappe : « {} » ?", t.value));
  f.explanation = fmt::format(
      "« {} » est un nom propre attesté, mais en début de phrase il pourrait s'agir d'une faute de frappe pour {}. "
      "Ignorez cette remarque s'il s'agit bien du nom propre.",
      t.value, quoted_list(lookalikes));
  for (const auto& l : lookalikes) f.suggestions.push_back(match_initial_case(t.value, l));
  return f;
}

// A name's typing error changes a letter or two: the word graph's suggestions further away
// from the name than one edit in four characters (at least one) are no help (« LilyPond » →
// « Millions »). The built-in suggestions of an abbreviation or an ordinal are far from the
// word by nature (« Bcp » → « Beaucoup », « XIVème » → « XIVᵉ ») and are all kept.
std::vector<std::string> name_suggestions(std::string_view name, const SpellingContext& c) {
  std::vector<std::string> suggestions = c.suggest(name, kProperNounLimit);
  if (c.checker.built_in_suggestions(name)) return suggestions;
  const std::string key = dictionary::normalize::word_key(name);
  const std::size_t limit = std::max<std::size_t>(1, code_points(key).size() / 4);
  std::erase_if(suggestions,
                [&](const std::string& s) { return edit_distance(key, dictionary::normalize::word_key(s)) > limit; });
  return suggestions;
}

// The finding of one rejected, non-regional word, if any.
std::optional<Finding> judge(std::string_view paragraph, const Token& t, const SpellingContext& c) {
  const std::string& w = t.value;
  const bool up = starts_upper(w);
  const bool at_start = t.start == 0 || sentences::starts_sentence(paragraph.substr(0, t.start));
  const bool accent_possible = may_lack_accent(w);
  const auto accent = [&] { return accent_possible ? accent_variant(w, c.suggest) : std::nullopt; };

  if (c.attestation.is_attested(w, c.variant)) {
    if (const auto a = accent(); a && (!up || !c.attestation.is_proper_noun(w))) return missing_accent(t, *a);
    if (followed_by_capitalised(paragraph, t.end) || !up || !at_start) return std::nullopt;
    const auto lookalikes = sentence_start_lookalikes(w, c);
    if (lookalikes.empty()) return std::nullopt;
    return sentence_start_noun(t, lookalikes);
  }
  // A capitalised word inside a sentence may be a name; opening a sentence, its capital tells
  // nothing: an unknown word there is an error (« Bonjuor tout le monde. »).
  if (up && !at_start) return proper_noun(t, name_suggestions(w, c));
  return unknown_word(t, unknown_word_suggestions(w, accent(), c), c.variant);
}

// The word that starts at tokens[i] (a Word token) with the word pieces that soft hyphens
// join to it, in `word` (value without the soft hyphens, range over all the pieces); returns
// the index of the token after it.
std::size_t join_soft_hyphens(std::span<const Token> tokens, std::size_t i, Token& word) {
  word = tokens[i];
  std::size_t next = i + 1;
  // A word piece, a soft hyphen and a word piece, touching one another.
  while (next + 1 < tokens.size() && tokens[next].value == kSoftHyphen && tokens[next].start == word.end &&
         tokens[next + 1].kind == TokenKind::Word && tokens[next + 1].start == tokens[next].end) {
    word.value += tokens[next + 1].value;
    word.end = tokens[next + 1].end;
    next += 2;
  }
  return next;
}

}  // namespace

std::optional<std::string> accent_variant(std::string_view word, const Suggester& suggest) {
  const std::string key = dictionary::normalize::word_key(word);
  const std::string lower = case_map::lower(word);
  for (auto& s : suggest(word, kAccentLimit))
    if (case_map::lower(s) != lower && dictionary::normalize::word_key(s) == key) return std::move(s);
  return std::nullopt;
}

std::vector<std::string> sentence_start_lookalikes(std::string_view word, const SpellingContext& c) {
  const std::string lower = case_map::lower(word);
  const std::u32string lower_chars = code_points(lower);
  if (lower_chars.empty() || lower_chars.size() > kMaxLookalikeChars) return {};
  if (c.checker.is_valid_token(lower) || c.regional.lookup(lower) != nullptr ||
      c.attestation.is_attested(lower, SpellingVariant::All))
    return {};
  std::vector<std::string> out;
  for (auto& s : c.suggest(lower, kLookalikeLimit))
    if (lookalike_shape(lower_chars, code_points(s)) && edit_distance_is_one(lower, s)) out.push_back(std::move(s));
  std::stable_partition(out.begin(), out.end(), [&](const std::string& s) {
    const auto lemmas = c.checker.get_lemma(s);
    return std::find(lemmas.begin(), lemmas.end(), s) != lemmas.end();
  });
  if (out.size() > kMaxLookalikes) out.resize(kMaxLookalikes);
  return out;
}

std::vector<std::string> unknown_word_suggestions(std::string_view word, const std::optional<std::string>& accent,
                                                  const SpellingContext& c) {
  std::vector<std::string> s = c.suggest(word, kUnknownLimit);
  if (accent) {
    remove_all(s, *accent);
    s.insert(s.begin(), *accent);
  }
  const ElidedForms elided = elided_forms(word, c.checker, c.suggest);
  for (std::size_t i = 0; i < elided.first_rank.size(); ++i) {
    const std::string& form = elided.first_rank[i];
    remove_all(s, form);
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(i, s.size())), form);
  }
  for (const auto& form : elided.second_rank)
    if (std::find(s.begin(), s.end(), form) == s.end()) s.push_back(form);
  if (!starts_upper(word)) drop_case_duplicates(s);
  return s;
}

bool outside_spelling(std::string_view word) {
  bool letters = false, latin = false;
  for (const char32_t c : code_points(word)) {
    if (is_digit(c)) return true;
    if (is_alphabetic(c)) {
      letters = true;
      latin = latin || is_latin(c);
    }
  }
  return letters && !latin;
}

void add_spelling_findings(std::string_view paragraph, std::span<const Token> tokens, const SpellingContext& c,
                           std::vector<Diagnostic>& out, std::span<const prose_code::CodeSpan> code) {
  const utf8::CharIndex chars(paragraph);
  Token t;
  for (std::size_t i = 0; i < tokens.size();) {
    if (tokens[i].kind != TokenKind::Word) {
      ++i;
      continue;
    }
    i = join_soft_hyphens(tokens, i, t);
    if (outside_spelling(t.value) || in_code(code, t)) continue;
    if (c.checker.is_valid_token(t.value) || c.regional.lookup(t.value) != nullptr) continue;
    if (auto f = judge(paragraph, t, c)) out.push_back(make_diag(chars, std::move(*f)));
  }
}

}  // namespace elvarin::core
