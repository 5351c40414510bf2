#include "grammar/functions/object_before.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/functions/noun_chain.h"
#include "grammar/functions/verbs.h"

namespace elvarin::grammar::functions {
namespace {

using chain::listed;
using chain::Noun;
using chain::Word;
using chain::word_at;

// Nouns after which « que » is no relative pronoun whose participle agrees: time and
// measure (« les heures que j’ai dormi »), a clause (« l’idée que », « de sorte que »).
bool no_antecedent(const Parser& parser, std::size_t i) {
  return chain::lemma_among(
      parser, i, ":N",
      {"matin",  "matinée",  "soir",    "soirée",     "nuit",       "après-midi", "jour",   "journée",  "an",
       "année",  "semaine",  "mois",    "seconde",    "minute",     "heure",      "siècle", "décennie", "fois",
       "temps",  "durée",    "période", "moment",     "instant",    "euro",       "dollar", "mètre",    "kilomètre",
       "kilo",   "preuve",   "idée",    "certitude",  "impression", "sentiment",  "fait",   "peur",     "crainte",
       "espoir", "nouvelle", "chance",  "conviction", "sensation",  "raison",     "sorte",  "façon",    "manière",
       "point",  "cas",      "veille",  "fin",        "rentrée",    "époque",     "saison"});
}

// « à condition que », « sous la condition que » open a clause; « les conditions que vous
// avez acceptées » are an antecedent.
bool clause_noun(const Parser& parser, const Noun& n) {
  return no_antecedent(parser, n.index) ||
         (chain::lemma_among(parser, n.index, ":N", {"condition"}) && chain::number_of(n) != 'p');
}

// Nouns of quantity or kind, whose complement may be the antecedent as well (« le nombre
// de pages que j’ai imprimées »).
bool quantity(const Parser& parser, std::size_t i) {
  return chain::lemma_among(
      parser, i, ":N",
      {"liste",     "nombre",  "ensemble", "série",    "groupe",     "moitié", "plupart", "partie",   "majorité",
       "minorité",  "reste",   "totalité", "quantité", "tiers",      "quart",  "dizaine", "douzaine", "vingtaine",
       "centaine",  "millier", "million",  "milliard", "multitude",  "foule",  "type",    "genre",    "espèce",
       "catégorie", "suite",   "tas",      "lot",      "collection", "part",   "total",   "masse",    "poignée"});
}

bool subject_pronoun(std::string_view value) {
  return listed(value, {"j’", "je", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles", "cela", "ça", "ceci"}) ||
         !chain::pronoun_gender_number(value).empty();
}

// The index of « que » before the subject of `auxiliary`, or 0.
std::size_t relative_que(const Parser& parser, std::size_t auxiliary) {
  const std::string aux = word_at(parser, auxiliary).value;
  const bool first_plural = listed(aux, {"avons", "avions", "aurons", "aurions", "eûmes"});
  const bool second_plural = listed(aux, {"avez", "aviez", "aurez", "auriez", "eûtes"});
  std::size_t i = auxiliary;
  // « ne », « y », indirect objects; « nous », « vous » are objects unless the verb's
  // person says they are the subject (« que vous nous avez envoyées »).
  for (int k = 0; k < 4 && i > 1; ++k) {
    const std::string value = word_at(parser, i - 1).value;
    const bool object = listed(value, {"ne", "n’", "y", "me", "m’", "te", "t’", "lui", "leur"}) ||
                        (value == "nous" && !first_plural) || (value == "vous" && !second_plural);
    if (!object) break;
    --i;
  }
  if (i <= 2) return 0;
  // The subject after the participle (« les mesures qu’a annoncées le ministre »).
  if (listed(word_at(parser, i - 1).value, {"que", "qu’"})) return i - 1;
  if (subject_pronoun(word_at(parser, i - 1).value)) {
    --i;
  } else {
    std::size_t start = i;
    const std::vector<Noun> nouns = chain::chain_before(parser, i, start);
    if (nouns.empty() || nouns.front().complement) return 0;
    i = start;
  }
  return i > 1 && listed(word_at(parser, i - 1).value, {"que", "qu’"}) ? i - 1 : 0;
}

bool determined(const Noun& n) { return n.determined || n.det_gender || n.det_number; }

// Whether only adjectives stand between the last noun and « que » (not « des traces de tout
// ce qu’il a fait »).
bool ends_with_noun(const Parser& parser, const Noun& last, std::size_t que) {
  for (std::size_t i = last.index + 1; i < que; ++i) {
    const Word w = word_at(parser, i);
    if (!w.adjective || w.det || w.prep) return false;
  }
  return true;
}

// Whether the words of the noun phrase, or the one before it, make « que » a comparison or
// the noun no antecedent of its own (« quelque chose que »). « d’autres documents que vous
// avez ouverts » is a relative: the comparison « d’autres … que » takes no clause of its own.
bool comparison(const Parser& parser, std::size_t start, std::size_t que) {
  for (std::size_t i = start; i < que; ++i)
    if (listed(word_at(parser, i).value, {"même", "mêmes", "tel", "tels", "telle", "telles", "quelque"})) return true;
  // « aussi à d’autres documents que »: the adverb goes with the verb, not with a phrase
  // opened by « à », « dans »…
  const Word opening = word_at(parser, start);
  if (opening.prep && !opening.det && !listed(opening.value, {"de", "d’"})) return false;
  return start > 1 && listed(word_at(parser, start - 1).value,
                             {"plus", "moins", "autant", "davantage", "tant", "aussi", "si", "tellement", "trop"});
}

// « Cette option, je l’ai activée »: « l’ » between a subject pronoun and the auxiliary
// stands for the noun phrase that opens the sentence, set off by a comma. Its gender and
// number, or empty: not that order, a noun of time (« cette semaine, je l’ai vu ») or of
// quantity (« la plupart du temps »), a plural, « ma » that may call someone (« ma chérie,
// je l’ai vu »; « ta lettre, je l’ai lue » calls nobody).
std::string dislocated_object(const Parser& parser, std::size_t auxiliary) {
  std::size_t i = auxiliary;
  if (i <= 5 || word_at(parser, i - 1).value != "l’") return {};
  --i;
  if (listed(word_at(parser, i - 1).value, {"ne", "n’"})) --i;
  if (!listed(word_at(parser, i - 1).value, {"je", "j’", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles"}))
    return {};
  --i;
  if (word_at(parser, i - 1).value != ",") return {};
  const std::size_t comma = --i;
  std::size_t start = comma;
  const std::vector<Noun> nouns = chain::chain_before(parser, comma, start);
  if (start != 1 || nouns.empty() || nouns.front().complement || !determined(nouns.front()) ||
      !ends_with_noun(parser, nouns.back(), comma) || no_antecedent(parser, nouns.front().index) ||
      quantity(parser, nouns.front().index) || chain::number_of(nouns.front()) != 's' ||
      word_at(parser, 1).value == "ma")
    return {};
  return chain::agreed(nouns.front(), 's');
}

// « si vous l’avez achetée … et que vous l’avez copiée »: « l’ » between a subject pronoun
// and the auxiliary, in a clause joined by « et que » / « ou que » to an earlier one where the
// same subject and « l’ » have a feminine participle. ":f:s", or empty.
std::string repeated_object(const Parser& parser, std::size_t auxiliary) {
  if (auxiliary <= 8 || word_at(parser, auxiliary - 1).value != "l’") return {};
  const std::string subject = word_at(parser, auxiliary - 2).value;
  if (!listed(subject, {"je", "j’", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles"}) ||
      !listed(word_at(parser, auxiliary - 3).value, {"que", "qu’"}) ||
      !listed(word_at(parser, auxiliary - 4).value, {"et", "ou"}))
    return {};
  for (std::size_t j = auxiliary - 5, seen = 0; j > 1 && seen < 24; --j, ++seen) {
    if (word_at(parser, j).value != "l’" || word_at(parser, j - 1).value != subject ||
        !chain::lemma_among(parser, j + 1, ":V", {"avoir"}))
      continue;
    // The participle right after the auxiliary or one adverb.
    for (std::size_t q = j + 2; q <= j + 3 && q < auxiliary - 4; ++q) {
      const Word w = word_at(parser, q);
      if (w.adjective && w.adjective_gender == 'f' && !w.noun) return ":f:s";
      if (!w.adverb_only) break;
    }
    return {};
  }
  return {};
}

// The end of the noun phrase before « que »: before a superlative that stands for it (« les
// documents les plus récents que »), else « que » itself.
std::size_t before_superlative(const Parser& parser, std::size_t que) {
  if (que > 4 && word_at(parser, que - 1).adjective && listed(word_at(parser, que - 2).value, {"plus", "moins"}) &&
      listed(word_at(parser, que - 3).value, {"le", "la", "les"}))
    return que - 3;
  return que;
}

// Whether every noun with a determiner in the chain is plural (« les vignettes des documents »).
bool all_plural(const std::vector<Noun>& nouns) {
  for (const Noun& n : nouns)
    if (determined(n) && chain::number_of(n) != 'p') return false;
  return true;
}

// The gender and number of each antecedent the relative may have, the nearest first: one,
// or two plurals of both genders when nothing but plural nouns could be it (the masculine
// singular is wrong for both). Empty where in doubt.
std::vector<std::string> object_readings(const Parser& parser, std::size_t aux) {
  const std::size_t relative = relative_que(parser, aux);
  if (relative == 0) {
    std::string gn = dislocated_object(parser, aux);
    if (gn.empty()) gn = repeated_object(parser, aux);
    return gn.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::move(gn)};
  }
  const std::size_t que = before_superlative(parser, relative);
  std::size_t start = que;
  const std::vector<Noun> nouns = chain::chain_before(parser, que, start);
  if (nouns.empty()) {
    const std::string_view gn = start > 1 ? chain::pronoun_gender_number(word_at(parser, que - 1).value) : "";
    return gn.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(gn)};
  }
  if (comparison(parser, start, que) || !ends_with_noun(parser, nouns.back(), que)) return {};
  // « le mot ou l’abréviation que »: the coordination agrees in the masculine, « quelque
  // chose que » too. After « et », see below.
  const bool after_and = start > 1 && word_at(parser, start - 1).value == "et";
  if (start > 1 && listed(word_at(parser, start - 1).value, {"ou", "ni"})) return {};
  // Nouns without determiner qualify the noun before them (« les fichiers de
  // configuration », « l’adresse courriel »).
  std::size_t k = nouns.size() - 1;
  while (k > 0 && !determined(nouns[k])) --k;
  std::vector<const Noun*> candidates{&nouns[k]};
  // An adjective read as a noun without determiner is no antecedent (« inférieure à la
  // valeur que »).
  // Nor an adverb read as a noun (« s’applique également à d’autres documents que »).
  const Word before = k > 0 ? word_at(parser, nouns[k - 1].index) : Word{};
  if (nouns[k].complement && k > 0 &&
      (determined(nouns[k - 1]) ||
       (!before.adjective && !chain::lemma_among(parser, nouns[k - 1].index, ":W", {before.value}))))
    candidates.push_back(&nouns[k - 1]);
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    const Noun* n = candidates[c];
    // « la liste de fichiers », not « la liste de diffusion »: a singular complement without
    // determiner names a kind.
    const Noun* next = n + 1 < nouns.data() + nouns.size() ? n + 1 : nullptr;
    if (next && next->complement && (determined(*next) || chain::number_of(*next) == 'p') && quantity(parser, n->index))
      candidates.push_back(next);
  }
  std::vector<std::string> readings;
  for (const Noun* n : candidates) {
    if (clause_noun(parser, *n) || !determined(*n)) return {};
    std::string agreed = chain::agreed(*n, chain::number_of(*n));
    if (agreed.empty()) return {};
    if (std::ranges::find(readings, agreed) == readings.end()) readings.push_back(std::move(agreed));
  }
  // Two antecedents that agree differently: the masculine singular is wrong for both when
  // neither is one (« les données de la mise en page que »), but a noun of quantity leaves
  // it in doubt (« la moitié des maisons que »), unless only plurals stand there.
  const bool quantity_candidate =
      std::ranges::any_of(candidates, [&](const Noun* n) { return quantity(parser, n->index); });
  if (readings.size() > 1 && !all_plural(nouns) &&
      (quantity_candidate || std::ranges::find(readings, ":m:s") != readings.end()))
    return {};
  // « le matériel et les conditions que »: the last noun or both nouns; the masculine singular is
  // wrong for either unless the last noun is one. The last noun first, then the plural of both.
  if (after_and) {
    if (readings.size() != 1 || readings.front() == ":m:s") return {};
    if (readings.front() != ":m:p") readings.push_back(":m:p");
  }
  return readings;
}

}  // namespace

std::string object_gender_number(const Parser& parser, std::int64_t auxiliary) {
  std::vector<std::string> readings = object_readings(parser, parser.token_index(auxiliary));
  return readings.size() == 1 ? std::move(readings.front()) : std::string();
}

std::string sugg_ppas_les(const Parser& parser, std::string_view word, std::int64_t les, const Tables& tables) {
  // The nearest plural noun of known gender before « les », within a few words.
  char gender = 'm';
  const std::size_t at = parser.token_index(les);
  for (std::size_t i = at, seen = 0; i > 1 && seen < 16; --i, ++seen) {
    const Word w = word_at(parser, i - 1);
    if (w.noun && w.noun_number == 'p' && (w.noun_gender == 'm' || w.noun_gender == 'f')) {
      gender = w.noun_gender;
      break;
    }
  }
  const std::string first = sugg_verb_ppas(parser, word, gender == 'f' ? ":f:p" : ":m:p", tables);
  const std::string second = sugg_verb_ppas(parser, word, gender == 'f' ? ":m:p" : ":f:p", tables);
  if (first.empty() || first == word) return {};
  return second.empty() || second == first ? first : first + "|" + second;
}

std::string sugg_ppas_object(const Parser& parser, std::string_view word, std::int64_t auxiliary,
                             const Tables& tables) {
  const std::vector<std::string> readings = object_readings(parser, parser.token_index(auxiliary));
  if (readings.size() == 1) {
    std::string agreed = sugg_verb_ppas(parser, word, readings.front(), tables);
    // « pris », « mis » are masculine plurals too.
    return agreed.substr(0, agreed.find('|')) == word ? std::string() : agreed;
  }
  // Two antecedents: the first form of each, the nearest noun's first; nothing when `word`
  // is one of them.
  std::string out;
  for (const std::string& gn : readings) {
    const std::string agreed = sugg_verb_ppas(parser, word, gn, tables);
    const std::string first = agreed.substr(0, agreed.find('|'));
    if (first.empty() || first == word) return {};
    out += (out.empty() ? "" : "|") + first;
  }
  return out;
}

std::string sugg_ppas_avoir(const Parser& parser, std::string_view word, std::int64_t auxiliary, const Tables& tables) {
  const std::size_t aux = parser.token_index(auxiliary);
  std::string agreed = aux > 1 && word_at(parser, aux - 1).value == "les"
                           ? sugg_ppas_les(parser, word, static_cast<std::int64_t>(aux - 1), tables)
                           : sugg_ppas_object(parser, word, auxiliary, tables);
  return agreed.empty() ? sugg_verb_ppas(parser, word, ":m:s", tables) : agreed;
}

}  // namespace elvarin::grammar::functions
