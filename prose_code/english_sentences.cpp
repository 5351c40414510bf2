#include "prose_code/english_sentences.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/case_map.h"
#include "common/english_words.h"
#include "common/chars.h"

namespace elvarin::prose_code {

namespace {

using spell::tokenizer::Token;
using spell::tokenizer::TokenKind;

bool ends_sentence(const Token& t) {
  return t.kind == TokenKind::Punc && (t.value == "." || t.value == "!" || t.value == "?" || t.value == "\u2026");
}

bool capital_letter(const Token& t) {
  return t.kind == TokenKind::Word && t.value.size() == 1 && t.value[0] >= 'A' && t.value[0] <= 'Z';
}

// Whether the full stop at `i` follows a lone capital letter: an initial.
bool after_initial(std::span<const Token> tokens, std::size_t i) {
  return i > 0 && tokens[i].value == "." && capital_letter(tokens[i - 1]) && tokens[i - 1].end == tokens[i].start;
}

bool lower_word(const Token& t) {
  if (t.kind != TokenKind::Word) return false;
  const auto first = first_char(t.value);
  return first && is_lower(*first);
}

// Abbreviations whose full stop a sentence goes on after, those of journal titles in
// references among them (« acm trans. math. software », « siam j. scient. stat. comput. »).
constexpr auto kAbbreviations = std::to_array<std::string_view>(
    {"al", "approx", "cf", "comput", "etc", "ex", "j", "math", "resp", "scient", "stat", "trans", "vs"});

// Abbreviations that a number follows (« No. 1 », « Vol. 3 », « Fig. 2 »).
constexpr auto kNumberAbbreviations = std::to_array<std::string_view>({"ch", "eq", "fig", "no", "nos", "sec", "vol"});

bool listed(std::span<const std::string_view> list, std::string_view lower) {
  return std::find(list.begin(), list.end(), lower) != list.end();
}

// Whether the full stop at `i`, glued to the word before it, closes an abbreviation of `list`.
bool after_abbreviation(std::span<const Token> tokens, std::size_t i, std::span<const std::string_view> list) {
  if (tokens[i].value != "." || i == 0 || tokens[i - 1].end != tokens[i].start) return false;
  return tokens[i - 1].kind == TokenKind::Word && listed(list, case_map::lower(tokens[i - 1].value));
}

// Whether the point at `i` closes an ellipsis (« ... », « .. », « … ») or an abbreviation that a
// word in lower case follows, or one that a number follows: the sentence goes on (« Use , , ...
// if there is a code », « etc... up to the last », « matrices (resp. dimensions x and y) »,
// « Latin Alphabet No. 1 »).
bool sentence_goes_on(std::span<const Token> tokens, std::size_t i) {
  if (i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::Num &&
      after_abbreviation(tokens, i, kNumberAbbreviations))
    return true;
  if (i + 1 >= tokens.size() || !lower_word(tokens[i + 1])) return false;
  if (tokens[i].value == "\u2026") return true;
  if (tokens[i].value != "." || i == 0 || tokens[i - 1].end != tokens[i].start) return false;
  return tokens[i - 1].value == "." || after_abbreviation(tokens, i, kAbbreviations);
}

struct Counts {
  std::size_t english = 0;
  std::size_t strong = 0;  // of them, strong English words
  std::size_t french = 0;
  std::size_t words = 0;
  std::size_t shared = 0;         // of them, words both languages write
  std::size_t unknown = 0;        // words French lacks
  std::size_t unknown_plain = 0;  // of them, in lower case or first: no name of a title
  std::size_t inflected = 0;      // of them, with an English ending: -ing, -ed, -ly
  std::size_t any_inflected = 0;  // words French lacks with such an ending, capitalised ones too
  std::size_t known_inside = 0;   // words French has, in lower case and not first
  bool labels = false;            // a colon before a capital: « Title is: Export HTML »
  bool formula = false;           // a comparison or an equals sign: « gamma >= 0. »
  bool etc = false;               // « etc »
  bool grammar = false;           // an English verb between two words, or « the » before a word
  bool term_first = false;        // the first word is an English term or verb: « Output variables »
};

bool comparison_sign(std::string_view v) {
  return v == "<" || v == ">" || v == "=" || v == "\u2264" || v == "\u2265" || v == "\u2260";
}

// Whether the token at i is glued to an underscore: a piece of an identifier (« resize_matrix »).
bool in_identifier(std::span<const Token> tokens, std::size_t i) {
  const auto underscore = [&](std::size_t k) { return tokens[k].kind == TokenKind::Underscore; };
  return (i > 0 && underscore(i - 1) && tokens[i - 1].end == tokens[i].start) ||
         (i + 1 < tokens.size() && underscore(i + 1) && tokens[i + 1].start == tokens[i].end);
}

// « et al. »: the token at i is « et » or « al » of it.
bool et_al(std::span<const Token> tokens, std::size_t i) {
  const auto is = [&](std::size_t k, std::string_view w) { return k < tokens.size() && tokens[k].value == w; };
  return (is(i, "et") && is(i + 1, "al") && is(i + 2, ".")) ||
         (i > 0 && is(i - 1, "et") && is(i, "al") && is(i + 1, "."));
}

// « version » before a number ends English headings as well as French ones (« … Genetic
// Algorithm version 2 »): it tells neither language.
bool version_number(std::span<const Token> tokens, std::size_t i, std::string_view lower) {
  return i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::Num && lower == "version";
}

// A letter glued after « % »: a directive of a format (« %m/%d/%y »), code of neither language.
bool format_directive(std::span<const Token> tokens, std::size_t i) {
  return i > 0 && tokens[i - 1].value == "%" && tokens[i - 1].end == tokens[i].start && tokens[i].value.size() <= 2;
}

// English verbs that open menu items and the headings of reference pages (« Set Fonts... »,
// « Manage ATOMS system ... », « 2: Redraw window . »).
bool menu_verb(std::string_view lower) {
  static constexpr auto kVerbs =
      std::to_array<std::string_view>({"clear", "close", "create", "delete", "find", "get", "install", "load", "manage",
                                       "open", "print", "redraw", "remove", "save", "set", "show", "update"});
  return listed(kVerbs, lower);
}

// A word of two capitals or more and no lower case letter: an acronym or a code value (« URL »,
// « "STD" »), which both languages write. Function words in capitals still tell (« ORDER BY »,
// « POUR ALLER PLUS LOIN »).
bool acronym(const Token& t, std::string_view lower) {
  std::size_t capitals = 0;
  for (const char ch : t.value) {
    if (ch >= 'A' && ch <= 'Z')
      ++capitals;
    else if (!(ch >= '0' && ch <= '9'))
      return false;
  }
  return capitals >= 2 && !english_words::english(lower) && !english_words::french(lower);
}

// French writes « an » after a determiner or a number (« un an », « l'an », « par an », « Nouvel
// An »), never before a French word: « an » opening a sentence or after another word, before a
// word that is no French function word, is the English article (« Download an URL »).
bool english_article(std::span<const Token> tokens, std::size_t i, std::string_view lower) {
  static constexpr auto kBeforeYear =
      std::to_array<std::string_view>({"bon", "cet", "chaque", "demi", "mal", "nouvel", "par", "un"});
  if (lower != "an" || i + 1 >= tokens.size()) return false;
  const Token& next = tokens[i + 1];
  if (next.kind != TokenKind::Word || english_words::french(case_map::lower(next.value))) return false;
  if (i == 0) return true;
  const Token& before = tokens[i - 1];
  if (before.kind == TokenKind::Num || before.kind == TokenKind::WordElided) return false;
  return std::find(kBeforeYear.begin(), kBeforeYear.end(), case_map::lower(before.value)) == kBeforeYear.end();
}

// An English verb (« are », « is », « has »…) between two words, or the article « the » in lower
// case before a word: English syntax among words French also has (« 4 modes are possible »,
// « "border": the border options type »). A capitalised « The » may open a title quoted in
// French (« The TeX Live Guide (paquet) »).
bool english_syntax(std::span<const Token> tokens, std::size_t i, std::string_view lower) {
  static constexpr auto kVerbs =
      std::to_array<std::string_view>({"are", "can", "does", "has", "have", "is", "should", "was", "were"});
  const auto word = [&](std::size_t k) { return k < tokens.size() && tokens[k].kind == TokenKind::Word; };
  if (tokens[i].value == "the") return word(i + 1);
  return i > 0 && word(i - 1) && word(i + 1) && listed(kVerbs, lower);
}

// A word whose lookup in the dictionary waits for the end of its sentence: only sentences
// without French function words need it, and they are few.
struct Lookup {
  std::size_t index;
  bool first;  // the first word of its sentence
  bool plain;  // in lower case or first, and no piece of an identifier
};

void count(std::span<const Token> tokens, std::size_t i, Counts& c, std::vector<Lookup>& lookups) {
  const Token& t = tokens[i];
  if (t.kind == TokenKind::WordElided) {  // l’, d’, qu’: French
    ++c.french;
    ++c.words;
    return;
  }
  // A lone capital (an initial, a point « A ») is neither language, nor is the Latin « et al. »
  // of a citation, nor a version number.
  if (t.kind != TokenKind::Word) {
    if (comparison_sign(t.value)) c.formula = true;
    return;
  }
  const std::string lower = case_map::lower(t.value);
  if (capital_letter(t) || et_al(tokens, i) || version_number(tokens, i, lower) || format_directive(tokens, i)) return;
  const bool first = c.words == 0;
  ++c.words;
  if (acronym(t, lower)) {
    ++c.shared;
    return;
  }
  if (english_syntax(tokens, i, lower)) c.grammar = true;
  if (english_article(tokens, i, lower)) {
    ++c.english;
    ++c.strong;
    return;
  }
  if (lower == "etc") c.etc = true;
  const bool plain = (first || lower == t.value) && !in_identifier(tokens, i);
  const english_words::Kinds kinds = english_words::kinds(lower);
  if (kinds.english || (plain && kinds.english_term)) ++c.english;
  if (first && (kinds.english_term || menu_verb(lower)) && !in_identifier(tokens, i)) c.term_first = true;
  if (kinds.strong_english) ++c.strong;
  if (kinds.french) ++c.french;
  if (kinds.shared) ++c.shared;
  lookups.push_back({i, first, plain});
}

// The counts of words French lacks; only the tests of sentences without French words read them.
void count_unknown(std::span<const Token> tokens, std::span<const Lookup> lookups, const KnownWord& known, Counts& c) {
  for (const Lookup& w : lookups) {
    const Token& t = tokens[w.index];
    const std::string lower = case_map::lower(t.value);
    if (known(t.value) || known(lower)) {
      if (!w.first && lower == t.value) ++c.known_inside;
      continue;
    }
    ++c.unknown;
    const bool ending = english_words::english_ending(lower);
    if (ending) ++c.any_inflected;
    if (!w.plain) continue;
    ++c.unknown_plain;
    if (ending) ++c.inflected;
  }
}

// The words that may tell the language: all but the shared ones.
std::size_t telling(const Counts& c) { return c.words - c.shared; }

// A sentence of four telling words or more, none French, most unknown to French even without a
// capital, one with an English ending (« White "●" indicates an "inactive" or "deactivating"
// state. »); names of code alone (« sin, sinf, sinl - Fonction sinus ») have none.
bool mostly_unknown(const Counts& c) {
  return c.french == 0 && c.inflected >= 1 && telling(c) >= 4 && c.unknown_plain * 2 > telling(c);
}

// A heading of three telling words or more, every one unknown to French (from five words on,
// all but one first or capitalised), one with an English ending even capitalised (« A
// multi-objective Niched Sharing Genetic Algorithm », « Getting started - Beginning »); names
// of code after a French heading have none (« Multivariables - regress correl covar PCA »),
// and a French word in lower case keeps a path French (« Java depuis Scilab > Getting… »).
bool only_unknown(const Counts& c) {
  const std::size_t known_allowed = telling(c) >= 5 && c.known_inside == 0 ? 1 : 0;
  return c.french == 0 && telling(c) >= 3 && c.unknown + known_allowed >= telling(c) && c.any_inflected >= 1;
}

bool reads_as_english(const Counts& c) {
  if (c.english >= 3 && c.french == 0) return true;
  if (c.french == 0 && c.english >= 1 && c.words >= 4 && c.unknown * 2 > telling(c)) return true;
  // A short heading or description (« Computes the variance. »): no French word, a strong
  // English word, the others mostly unknown to French. Capitalised names do not count, and an
  // English label before a title (« Title is: Assistant Rapport - Groupement ») leaves the title
  // French.
  if (c.french == 0 && c.strong >= 1 && c.words >= 3 && !c.labels && (c.english + c.unknown_plain) * 2 >= telling(c))
    return true;
  // Words French has too, an English verb or article among them (« 4 modes are possible: "STD",
  // "API" », « "border": the border options type. »).
  if (c.french == 0 && c.grammar && !c.labels && telling(c) >= 3) return true;
  // A short heading that an English term opens, as English puts the word qualifying the noun
  // first (« Output variables », « Input variables types »; French puts it last: « Fonction
  // list »), or a menu item that an English verb opens (« Set Fonts... », « Save as... »).
  if (c.french == 0 && c.term_first && !c.labels && c.words >= 2 && telling(c) <= 4) return true;
  // Two words, a strong English one and one French lacks or English too (« Update for . »,
  // « is or . »).
  if (c.french == 0 && c.strong >= 1 && c.words == 2 && c.english + c.unknown_plain >= telling(c)) return true;
  return mostly_unknown(c) || only_unknown(c) ||
         (c.english >= 2 && c.english >= 3 * c.french && c.english * 6 >= c.words);
}

// A sentence too short or too plain to tell by itself (« opens for appending. », « are
// abscissae. »): English when it stands beside an English sentence, holds no French word and
// is mostly English words or words French lacks. Signs without a word (« ). » after
// « (resp. »), and a lone word in a formula or « etc. » (« gamma >= 0. »), belong to the English
// beside them.
bool english_beside_english(const Counts& c) {
  if (telling(c) == 0 || (c.words == 1 && (c.formula || c.etc))) return true;
  return c.french == 0 && !c.labels && c.english + c.unknown_plain >= 1 &&
         (c.english + c.unknown_plain) * 2 >= telling(c);
}

struct Sentence {
  TextRange range;
  Counts counts;
  bool english;
};

}  // namespace

std::vector<TextRange> english_sentences(std::span<const Token> tokens, const KnownWord& known) {
  std::vector<Sentence> sentences;
  std::size_t first = 0;
  Counts counts;
  std::vector<Lookup> lookups;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    count(tokens, i, counts, lookups);
    // A label before a title: a colon and a capital (« Title is: Export HTML »), not after the
    // number of a list (« 2: Redraw window . »).
    if (tokens[i].value == ":" && (i == 0 || tokens[i - 1].kind != TokenKind::Num) && i + 1 < tokens.size() &&
        tokens[i + 1].kind == TokenKind::Word && case_map::lower(tokens[i + 1].value) != tokens[i + 1].value)
      counts.labels = true;
    // A full stop glued to what follows (« 5.5.2 », « ld.so ») ends nothing, nor does the
    // one of an initial in a list of authors (« Nelder, J. A. and Mead, R. »).
    const bool last = i + 1 == tokens.size();
    if (!last && !(ends_sentence(tokens[i]) && tokens[i + 1].start > tokens[i].end && !after_initial(tokens, i) &&
                   !sentence_goes_on(tokens, i)))
      continue;
    if (counts.french == 0) count_unknown(tokens, lookups, known, counts);
    sentences.push_back({{tokens[first].start, tokens[i].end}, counts, reads_as_english(counts)});
    first = i + 1;
    counts = {};
    lookups.clear();
  }
  std::vector<TextRange> out;
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    const bool beside = (i > 0 && sentences[i - 1].english) || (i + 1 < sentences.size() && sentences[i + 1].english);
    if (sentences[i].english || (beside && english_beside_english(sentences[i].counts)))
      out.push_back(sentences[i].range);
  }
  return out;
}

}  // namespace elvarin::prose_code
