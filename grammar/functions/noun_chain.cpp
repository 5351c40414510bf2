#include "grammar/functions/noun_chain.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <utility>

#include "common/case_map.h"
#include "grammar/cregex.h"

namespace elvarin::grammar::functions::chain {

std::string_view tags_of(std::string_view morph) {
  const std::size_t a = morph.find('/');
  if (a == std::string_view::npos) return morph;
  const std::size_t b = morph.find('/', a + 1);
  return morph.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1);
}

namespace {

// The letters of the shared reader's texts (":f", ":p" give 'f', 'p'; "" gives 0).
std::pair<char, char> letters(std::pair<std::string_view, std::string_view> gn) {
  return {gn.first.empty() ? '\0' : gn.first.back(), gn.second.empty() ? '\0' : gn.second.back()};
}

bool gendered(char g) { return g == 'm' || g == 'f'; }

// « deux », « 12 »: a cardinal, which the sentence's reading may have left only as a noun
// (« les deux listes »).
bool numeral(std::string_view value) {
  if (!value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos) return true;
  return listed(value,
                {"deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "douze", "vingt", "cent"});
}

// Two readings met: the same letter stays, different ones give the "both" letter.
// Adjectives that stand before their noun (« les autres cases », « les nouvelles pages »);
// another word read as an adjective and a noun is the head, and the noun after it without
// determiner names a kind of it (« la classe temps réel »).
bool prenominal(std::string_view value) {
  static constexpr std::array<std::string_view, 31> stems{
      "autre",    "nouve",  "premi",  "derni", "seul", "même",   "grand",    "petit",   "bon",      "mauvais", "gros",
      "jeune",    "vieu",   "vieil",  "beau",  "bel",  "long",   "haut",     "ancien",  "prochain", "divers",  "second",
      "principa", "simple", "double", "vrai",  "faux", "fausse", "meilleur", "moindre", "futur"};
  return value.find("ième") != std::string_view::npos ||
         std::ranges::any_of(stems, [value](std::string_view stem) { return value.starts_with(stem); });
}

char merge(char had, char now, char both) { return had == 0 || had == now ? now : both; }

bool person_tags(std::string_view t) {
  for (const std::string_view p : {":1s", ":2s", ":3s", ":1p", ":2p", ":3p"})
    if (t.find(p) != std::string_view::npos) return true;
  return false;
}

}  // namespace

Word word_at(const Parser& parser, std::size_t i) {
  Word w;
  const engine::Token& t = *parser.tokens[i];
  w.word = t.kind == "WORD" || t.kind == "WORDELD";
  w.value = case_map::lower(*t.value);
  w.capital = !t.value->empty() && case_map::lower_first(*t.value) != *t.value;
  const lexicon::Morphs morphs = parser.token_morph(t);
  w.known = morphs && !morphs->empty();
  bool all_adverbs = w.known;
  bool function_word = false;
  lexicon::MorphList noun_morphs, det_morphs, adjective_morphs;
  for (const std::string& m : morphs ? *morphs : lexicon::MorphList{}) {
    const std::string_view tags = tags_of(m);
    all_adverbs = all_adverbs && tags.starts_with(":W");
    function_word = function_word || tags.starts_with(":G:C") || tags.starts_with(":G:R") || tags.starts_with(":G:D") ||
                    tags.starts_with(":G:O");
    if (tags.starts_with(":N")) {
      w.noun = true;
      noun_morphs.push_back(m);
    } else if (tags.starts_with(":G:D") || tags.starts_with(":B")) {
      w.det = true;
      det_morphs.push_back(m);
    } else if (tags.starts_with(":G:R")) {
      w.prep = true;
    } else if (tags.starts_with(":A")) {
      w.adjective = true;
      adjective_morphs.push_back(m);
    } else if (tags.starts_with(":V")) {
      if (tags.ends_with(":P")) w.present = true;
      if (tags.ends_with(":Y")) w.infinitive = true;
      if (tags.find(":Q") != std::string_view::npos) w.adjective = true, adjective_morphs.push_back(m);
      if (person_tags(tags)) {
        w.finite = true;
        w.verb_number = merge(w.verb_number, tags.back() == 's' ? 's' : 'p', 'i');
      }
    }
  }
  w.adverb_only = all_adverbs;
  std::tie(w.noun_gender, w.noun_number) = letters(cregex::get_gender_number(noun_morphs));
  std::tie(w.det_gender, w.det_number) = letters(cregex::get_gender_number(det_morphs));
  w.adjective_gender = letters(cregex::get_gender_number(adjective_morphs)).first;
  // « si », « pour », « une » read as nouns too (the note, « le pour et le contre »):
  // a conjunction, preposition, determiner or pronoun is never the subject's noun.
  if (function_word) w.noun = false, w.noun_gender = 0, w.noun_number = 0;
  return w;
}

bool lemma_among(const Parser& parser, std::size_t i, std::string_view tags,
                 std::initializer_list<std::string_view> lemmas) {
  const lexicon::Morphs morphs = parser.token_morph(*parser.tokens[i]);
  if (!morphs) return false;
  for (const std::string& m : *morphs)
    if (tags_of(m).starts_with(tags) && listed(cregex::get_lemma_of_morph(m), lemmas)) return true;
  return false;
}

bool listed(std::string_view value, std::initializer_list<std::string_view> words) {
  for (const std::string_view w : words)
    if (value == w) return true;
  return false;
}

bool negation(const Word& w) {
  return listed(w.value, {"ne", "n’", "pas", "plus", "jamais", "point", "guère"}) || w.adverb_only;
}

bool object_pronoun(const Word& w) {
  return listed(
      w.value, {"me", "m’", "te", "t’", "se", "s’", "nous", "vous", "lui", "leur", "le", "la", "l’", "les", "y", "en"});
}

std::vector<Noun> chain_before(const Parser& parser, std::size_t end, std::size_t& start) {
  std::vector<Word> words;
  start = end;
  while (start > 1) {
    Word w = word_at(parser, start - 1);
    // A capitalised word inside the sentence names what the noun before it is (« la boîte
    // de dialogue Imprimer », « la liste Annuler »): part of the chain, never its head.
    const bool name = w.word && w.capital && start - 1 > 1 && !w.noun;
    const bool link = w.noun || w.det || w.prep || w.adjective || w.present || (w.word && !w.known) || name;
    // « entre », « contre » read as verbs too: inside a noun phrase, prepositions.
    if (!w.word || !link || (w.finite && !w.noun && !w.adjective && !w.prep && !name)) break;
    words.insert(words.begin(), std::move(w));
    --start;
  }
  std::vector<Noun> nouns;
  bool after_prep = false;
  Noun pending;
  std::size_t first = 0;
  for (std::size_t k = 0; k < words.size(); ++k) {
    const Word& w = words[k];
    // « des », « du », « au », « aux » after a noun or its adjective are « de les », « de
    // le »…: a preposition with its article. « de », « des » that open the chain (« de
    // grandes quantités ») are articles.
    const bool contracted =
        k > 0 && (words[k - 1].noun || words[k - 1].adjective) && listed(w.value, {"du", "des", "au", "aux"});
    const bool prep = contracted || (w.prep && !w.noun && (!w.det || (k > 0 && words[k - 1].noun)));
    if (prep) {
      after_prep = true;
      pending = Noun{};
      if (contracted) pending.det_gender = w.det_gender, pending.det_number = w.det_number, pending.determined = true;
      continue;
    }
    // « quel nœud la mémoire »: a determiner right after a noun opens another phrase.
    // Only an article, a demonstrative or a possessive: « noms différents de », « fichiers tous »
    // go on with the phrase.
    if (w.det && !w.noun && k > 0 && words[k - 1].noun && !words[k - 1].det && !words[k - 1].present &&
        listed(w.value, {"le",  "la",  "l’", "les", "un",  "une", "ce",  "cet",   "cette", "ces",   "mon", "ma",
                         "mes", "ton", "ta", "tes", "son", "sa",  "ses", "notre", "nos",   "votre", "vos"})) {
      nouns.clear();
      pending = Noun{};
      after_prep = false;
      first = k;
    }
    if (w.det && !w.noun) {
      // « toutes les pages »: the article after a predeterminer keeps its gender.
      if (!gendered(pending.det_gender) || gendered(w.det_gender)) pending.det_gender = w.det_gender;
      pending.det_number = w.det_number;
      pending.determined = true;
      continue;
    }
    // « les autres variables »: after an adjective that stands before its noun, a noun that
    // reads as an adjective too is the head.
    const bool head = w.noun && (!w.adjective || k == 0 || words[k - 1].det || words[k - 1].prep ||
                                 !words[k - 1].noun || (words[k - 1].adjective && prenominal(words[k - 1].value)));
    if (w.adjective && !head && gendered(w.adjective_gender)) {
      // Before the noun it goes with the pending one, after it with the last noun.
      const bool after_noun = !after_prep && !nouns.empty() && !pending.determined;
      char& gender = after_noun ? nouns.back().adjective_gender : pending.adjective_gender;
      gender = merge(gender, w.adjective_gender, 'e');
      continue;
    }
    if (head) {
      // A numeral or adjective that reads as a noun too (« les deux dimensions », « les
      // autres cases ») gives way to the noun right after it, or after a numeral and an
      // adjective that stands before its noun (« les vingt premières places »).
      const bool numeral_adjective = k > 1 && !nouns.empty() && numeral(words[k - 2].value) && words[k - 1].adjective &&
                                     prenominal(words[k - 1].value) && nouns.back().index + 2 == start + k;
      const bool modifier =
          !after_prep && !nouns.empty() &&
          (numeral_adjective || (nouns.back().index + 1 == start + k &&
                                 (words[k - 1].det || (words[k - 1].adjective && prenominal(words[k - 1].value)) ||
                                  numeral(words[k - 1].value))));
      Noun n = pending;
      if (modifier) {
        n = nouns.back();
        nouns.pop_back();
      } else {
        n.complement = after_prep;
      }
      n.index = start + k;
      if (modifier && gendered(words[k - 1].adjective_gender)) n.adjective_gender = words[k - 1].adjective_gender;
      n.gender = w.noun_gender;
      n.number = w.noun_number;
      // « page » is listed with both genders (« le page » of a king's court); in the plural,
      // or after a determiner of no gender (« chaque page »), it is the sheet.
      if (!gendered(n.gender) && (w.value == "pages" || (w.value == "page" && !gendered(n.det_gender)))) n.gender = 'f';
      nouns.push_back(n);
      after_prep = false;
      pending = Noun{};
    }
  }
  start += first;
  return nouns;
}

char number_of(const Noun& n) {
  if (n.det_number == 's' || n.det_number == 'p') return n.det_number;
  return n.number;
}

std::string agreed(const Noun& n, char number) {
  char g = gender_of(n);
  if (!g && number == 'p') g = 'm';
  if (!g || (number != 's' && number != 'p')) return {};
  return std::string{':', g, ':', number};
}

std::string_view pronoun_gender_number(std::string_view value) {
  struct Entry {
    std::string_view pronoun, gn;
  };
  static constexpr std::array<Entry, 20> table{{
      {"chacun", ":m:s"},    {"chacune", ":f:s"},   {"aucun", ":m:s"},    {"aucune", ":f:s"},   {"celui", ":m:s"},
      {"celle", ":f:s"},     {"ceux", ":m:p"},      {"celles", ":f:p"},   {"celui-ci", ":m:s"}, {"celle-ci", ":f:s"},
      {"ceux-ci", ":m:p"},   {"celles-ci", ":f:p"}, {"celui-là", ":m:s"}, {"celle-là", ":f:s"}, {"ceux-là", ":m:p"},
      {"celles-là", ":f:p"}, {"lequel", ":m:s"},    {"laquelle", ":f:s"}, {"lesquels", ":m:p"}, {"lesquelles", ":f:p"},
  }};
  for (const Entry& e : table)
    if (e.pronoun == value) return e.gn;
  return {};
}

char gender_of(const Noun& n) {
  if (gendered(n.gender)) return n.gender;
  if (gendered(n.det_gender)) return n.det_gender;
  return gendered(n.adjective_gender) ? n.adjective_gender : 0;
}

}  // namespace elvarin::grammar::functions::chain
