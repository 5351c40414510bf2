#include "grammar/functions/complement_head.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/case_map.h"
#include "common/chars.h"
#include "grammar/cregex.h"
#include "grammar/functions/text.h"

namespace elvarin::grammar::functions {
namespace {

// Prepositions that open a complement of the noun before them (« avec », « dans », « entre »
// rather open one of the verb: « la différence entre un document chiffré »).
constexpr std::string_view PREPOSITIONS = "|de|d’|à|en|pour|sur|par|";
constexpr std::string_view CONTRACTED = "|du|des|au|aux|";
// Farther back than the first noun, only these open a complement of the noun before them.
constexpr std::string_view NOUN_COMPLEMENT = "|de|d’|du|des|à|au|aux|";
// Only a definite article opens such a complement (« à la ligne »); « à une bibliothèque »
// rather completes the verb (« avoir accès à une bibliothèque commune »).
constexpr std::string_view DEFINITE = "|le|la|l’|les|";
// A participle after the complement goes as often with the noun the complement follows
// (« les informations sur un lien symbolique trouvées »): for one, « un » and « une » open it too.
constexpr std::string_view INDEFINITE = "|un|une|";

// The token's text in lower case with a typographic apostrophe.
std::string word_at(const Parser& parser, std::size_t position) {
  std::string w = case_map::lower(*parser.tokens[position]->value);
  if (!w.empty() && w.back() == '\'') w.replace(w.size() - 1, 1, "’");
  return w;
}

bool in(std::string_view list, std::string_view word) { return !word.empty() && in_bar_list(list, word); }

bool has(const lexicon::MorphList& morphs, std::string_view tag) {
  return std::ranges::any_of(morphs, [tag](const std::string& m) { return m.find(tag) != std::string::npos; });
}

// The noun readings of the token.
std::vector<std::string> nouns_at(const Parser& parser, std::size_t position) {
  const lexicon::Morphs morphs = parser.token_morph(*parser.tokens[position]);
  std::vector<std::string> nouns;
  std::ranges::copy_if(*morphs, std::back_inserter(nouns),
                       [](const std::string& m) { return m.find(":N") != std::string::npos; });
  return nouns;
}

// Whether the word is an article that may open a complement (`participle`: the word to agree is one).
bool opening_article(std::string_view word, bool participle) {
  return in(DEFINITE, word) || (participle && in(INDEFINITE, word));
}

// The position of the word before the complement that starts at `first`, or 0 when none opens there.
std::size_t before_complement(const Parser& parser, std::size_t first, bool participle) {
  const std::string word = word_at(parser, first);
  if (in(CONTRACTED, word)) return first - 1;
  if (has(*parser.token_morph(*parser.tokens[first]), ":D") && !opening_article(word, participle)) return 0;
  if (first > 1 && opening_article(word_at(parser, first - 1), participle)) --first;
  if (first < 2) return 0;
  const std::string opening = word_at(parser, first - 1);
  return in(PREPOSITIONS, opening) || in(CONTRACTED, opening) ? first - 2 : 0;
}

// The noun the complement follows: the word before it, or the one before that when the word
// is an adjective that agrees with it (« un retour automatique à », the lexicon's readings, a
// word the graphs took for a verb included; « être modifiée par » has no noun).
std::size_t head_before(const Parser& parser, std::size_t position) {
  if (position < 2 || !nouns_at(parser, position).empty()) return position;
  const lexicon::Morphs adjective = parser.lexicon().get_morph(word_at(parser, position));
  const std::vector<std::string> nouns = nouns_at(parser, position - 1);
  return has(*adjective, ":A") && !nouns.empty() && cregex::agreement(nouns, *adjective) ? position - 1 : position;
}

// Whether the complement's own noun (`first`, or the word after it when `first` is a
// determiner or has no noun reading: « la » is a note too) and the word differ in gender.
// A noun of either gender takes the gender of its determiner (« la mémoire »); the word's is
// read on its adjective readings when it has some (« modifié » is also a conjugated verb).
bool gender_apart(const Parser& parser, std::size_t first, const lexicon::MorphList& word) {
  const lexicon::Morphs opening = parser.token_morph(*parser.tokens[first]);
  const bool determiner = has(*opening, ":D");
  std::vector<std::string> nouns;
  if (!determiner) nouns = nouns_at(parser, first);
  if (nouns.empty() && first + 1 < parser.tokens.size()) nouns = nouns_at(parser, first + 1);
  std::vector<std::string> adjectives;
  std::ranges::copy_if(word, std::back_inserter(adjectives),
                       [](const std::string& m) { return m.find(":A") != std::string::npos; });
  auto noun_gender = cregex::get_gender_number(nouns).first;
  if (noun_gender == ":e" && determiner) noun_gender = cregex::get_gender_number(*opening).first;
  const auto word_gender = cregex::get_gender_number(adjectives.empty() ? word : adjectives).first;
  return noun_gender != ":e" && word_gender != ":e" && !noun_gender.empty() && !word_gender.empty() &&
         noun_gender != word_gender;
}

// Whether the noun at `head` agrees with the word. A noun of either gender (« page »,
// « bogue ») takes the gender of the determiner just before it (« un bogue »), and agrees in
// number alone after a determiner of either gender (« les bogues »); without one it tells nothing.
bool agrees_with(const Parser& parser, std::size_t head, const lexicon::MorphList& agreeing) {
  const std::vector<std::string> nouns = nouns_at(parser, head);
  if (nouns.empty() || !cregex::agreement(nouns, agreeing)) return false;
  if (cregex::get_gender_number(nouns).first != ":e") return true;
  if (head < 1) return false;
  const lexicon::Morphs determiner = parser.token_morph(*parser.tokens[head - 1]);
  return has(*determiner, ":D") && cregex::agreement(*determiner, agreeing);
}

// The noun before `head` when `head` may be an adjective that agrees with it (« un bogue
// critique pour la publication »: « critique » is a noun too), or 0.
std::size_t noun_before_adjective(const Parser& parser, std::size_t head) {
  if (head < 2) return 0;
  const lexicon::Morphs adjective = parser.lexicon().get_morph(word_at(parser, head));
  if (!has(*adjective, ":A")) return 0;
  const std::vector<std::string> nouns = nouns_at(parser, head - 1);
  return !nouns.empty() && cregex::agreement(nouns, *adjective) ? head - 1 : 0;
}

// How many complements the word may agree across: « une structure de temps au format humain
// exprimée » agrees with « structure », two complements back.
constexpr int MAX_COMPLEMENTS = 2;

// Whether a determiner opens the group of the noun at `head` (« une structure »): farther
// back than the first complement, only such a noun is taken for the group's head. « de » and
// the contracted articles open complements rather (« la barre de formatage »).
bool determined(const Parser& parser, std::size_t head) {
  if (head < 2) return false;
  const std::string word = word_at(parser, head - 1);
  return has(*parser.token_morph(*parser.tokens[head - 1]), ":D") && !in(PREPOSITIONS, word) && !in(CONTRACTED, word);
}

// How far before the group an interface name may open: « Utiliser un vrai dossier ».
constexpr std::size_t MAX_NAME_WORDS = 4;

// Whether the token is a word: its first character is a letter.
bool word_token(const Parser& parser, std::size_t position) {
  const std::optional<char32_t> first = first_char(*parser.tokens[position]->value);
  return first && is_alphabetic(*first);
}

}  // namespace

bool g_agreement_across_name(const Parser& parser, std::int64_t first, std::int64_t word) {
  const std::size_t start = parser.token_index(first);
  const lexicon::Morphs agreeing = parser.token_morph(*parser.token(word));
  for (std::size_t name = start; name >= 2 && start - name <= MAX_NAME_WORDS; --name) {
    if (name < start && !word_token(parser, name)) return false;
    if (name == start || !starts_upper(*parser.tokens[name]->value)) continue;
    const std::size_t noun = name - 1;
    const std::string& value = *parser.tokens[noun]->value;
    if (!word_token(parser, noun) || starts_upper(value) || nouns_at(parser, noun).empty() || !determined(parser, noun))
      return false;
    return agrees_with(parser, noun, *agreeing);
  }
  return false;
}

bool g_agreement_before(const Parser& parser, std::int64_t first, std::int64_t word, bool across_gender) {
  const std::size_t start = parser.token_index(first);
  const lexicon::Morphs agreeing = parser.token_morph(*parser.token(word));
  const bool participle = has(*agreeing, ":Q");
  std::size_t position = before_complement(parser, start, participle);
  if (position == 0 || (across_gender && !gender_apart(parser, start, *agreeing))) return false;
  // Opened by « un » or « une », the complement follows a noun that opens its own group (« les
  // informations sur un lien »), not one that completes another (« les critères de filtrage sur une ligne »).
  const bool indefinite =
      in(INDEFINITE, word_at(parser, start)) || (start > 0 && in(INDEFINITE, word_at(parser, start - 1)));
  for (int level = 0; level < MAX_COMPLEMENTS && position != 0; ++level) {
    const std::size_t head = head_before(parser, position);
    if ((level > 0 || indefinite) && !determined(parser, head)) return false;
    if (agrees_with(parser, head, *agreeing)) return true;
    if (level == 0 && head == position) {
      const std::size_t noun = noun_before_adjective(parser, head);
      if (noun != 0 && determined(parser, noun) && agrees_with(parser, noun, *agreeing)) return true;
    }
    // The head is itself the noun of a complement (« de temps »): try the noun before it, when
    // the complement crossed is one of the noun (« pour l’expiration » rather completes a verb).
    const bool of_the_noun = in(NOUN_COMPLEMENT, word_at(parser, position + 1));
    position = nouns_at(parser, head).empty() || !of_the_noun ? 0 : before_complement(parser, head, participle);
  }
  return false;
}

}  // namespace elvarin::grammar::functions
