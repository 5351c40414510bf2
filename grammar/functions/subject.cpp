#include "grammar/functions/subject.h"

#include <array>
#include <iterator>
#include <span>
#include <vector>

#include "grammar/cregex.h"
#include "grammar/functions/noun_chain.h"
#include "grammar/functions/verbs.h"

namespace elvarin::grammar::functions {
namespace {

using chain::agreed;
using chain::chain_before;
using chain::gender_of;
using chain::listed;
using chain::negation;
using chain::Noun;
using chain::number_of;
using chain::object_pronoun;
using chain::pronoun_gender_number;
using chain::Word;
using chain::word_at;

// The first noun of a chain that is not a complement, if any.
const Noun* first_head(const std::vector<Noun>& nouns) {
  for (const Noun& n : nouns)
    if (!n.complement) return &n;
  return nullptr;
}

// The gender and number of « il », « elle », « ils », « elles », or the empty text.
std::string_view personal_gender_number(std::string_view value) {
  if (value == "il") return ":m:s";
  if (value == "elle") return ":f:s";
  if (value == "ils") return ":m:p";
  if (value == "elles") return ":f:p";
  return {};
}

// Two noun phrases joined by « et », « ou » or « ni » before a plural verb (« l’accès et la
// modification sont », « ni la mairie ni la police ne sont »), or by « ou » before a singular
// one (« un disque ou une carte est »): feminine when both are, masculine otherwise, in the
// verb's number `number` ('s' or 'p'); empty when the words before `start` are no such pair.
// The first phrase must open the clause (sentence start, a punctuation mark or a
// conjunction), so that an object of an earlier verb (« il ouvre la porte et les fenêtres
// sont ») is not taken for a subject.
std::string coordinated(const Parser& parser, std::size_t start, const std::vector<Noun>& nouns, char number) {
  if (start <= 2 || !listed(word_at(parser, start - 1).value, {"et", "ou", "ni"})) return {};
  if (number != 'p' && (number != 's' || word_at(parser, start - 1).value != "ou")) return {};
  const Noun* second = first_head(nouns);
  if (number == 's' && second && !second->determined) return {};  // « la lettre E ou e »
  std::size_t first_start = start - 1;
  const std::vector<Noun> before = chain_before(parser, start - 1, first_start);
  const Noun* first = first_head(before);
  if (!first || !second || before.front().complement) return {};
  if (number == 's' && (number_of(*first) == 'p' || number_of(*second) == 'p')) return {};
  if (first_start > 1) {
    const Word opener = word_at(parser, first_start - 1);
    // « …, et le jour et l’heure sont »: « et » after a comma opens a clause.
    const bool clause_et = opener.value == "et" && first_start > 2 && !word_at(parser, first_start - 2).word;
    if (opener.word && !clause_et &&
        !listed(opener.value, {"que", "qu’", "si", "quand", "lorsque", "mais", "car", "où", "dont", "ni"}))
      return {};
  }
  return std::string{':', gender_of(*first) == 'f' && gender_of(*second) == 'f' ? 'f' : 'm', ':', number};
}

// « par ailleurs », « de nouveau »: two words that stand for an adverb.
bool adverbial_pair(std::string_view first, std::string_view second) {
  struct Pair {
    std::string_view first, second;
  };
  static constexpr std::array<Pair, 16> pairs{{
      {"par", "ailleurs"},
      {"de", "nouveau"},
      {"à", "nouveau"},
      {"en", "fait"},
      {"en", "effet"},
      {"bien", "sûr"},
      {"par", "exemple"},
      {"en", "outre"},
      {"de", "plus"},
      {"du", "moins"},
      {"au", "moins"},
      {"quand", "même"},
      {"en", "général"},
      {"en", "principe"},
      {"par", "défaut"},
      {"en", "revanche"},
  }};
  for (const Pair& p : pairs)
    if (p.first == first && p.second == second) return true;
  return false;
}

// Index `i` moved back past « ne », « pas », adverbs and adverbial phrases (« doivent par
// ailleurs être », « doivent donc être »).
std::size_t skip_adverbs(const Parser& parser, std::size_t i) {
  while (i > 1) {
    const Word w = word_at(parser, i - 1);
    if (i > 2 && adverbial_pair(word_at(parser, i - 2).value, w.value)) {
      i -= 2;
    } else if (negation(w) || listed(w.value, {"donc", "toutefois", "cependant", "pourtant", "néanmoins", "soit"})) {
      --i;
    } else {
      break;
    }
  }
  return i;
}

// « peut échouer ou être »: an infinitive joined by « ou », « et » before « être » shares its
// modal.
std::size_t skip_joined_infinitive(const Parser& parser, std::size_t i) {
  if (i > 3 && listed(word_at(parser, i - 1).value, {"ou", "et"}) && word_at(parser, i - 2).infinitive &&
      !word_at(parser, i - 2).noun)
    return skip_adverbs(parser, i - 2);
  return i;
}

// « risquent d’être », « ont besoin d’être », « sont censées être »: index `i` (of the word
// after) moved back to the conjugated verb whose subject is that of « être ».
std::size_t skip_to_modal(const Parser& parser, std::size_t i) {
  if (i <= 2) return i;
  const bool de = listed(word_at(parser, i - 1).value, {"de", "d’"});
  // « ne nécessitent donc pas d’être »: the negation and adverbs before « de ».
  const std::size_t k = de ? skip_adverbs(parser, i - 1) - 1 : i - 1;
  const Word w = word_at(parser, k);
  if (de && w.finite &&
      chain::lemma_among(parser, k, ":V",
                         {"risquer", "venir", "mériter", "cesser", "finir", "éviter", "craindre", "refuser", "accepter",
                          "essayer", "tenter", "attendre", "continuer", "menacer", "faillir", "nécessiter"}))
    return k + 1;
  const bool adjective =
      de ? listed(w.value, {"susceptible", "susceptibles", "capable", "capables", "besoin"})
         : listed(w.value, {"censé", "censée", "censés", "censées", "supposé", "supposée", "supposés", "supposées"});
  // « n’a pas besoin d’être »: the negation between.
  const std::size_t verb = adjective ? skip_adverbs(parser, k) : k;
  if (adjective && verb > 1 && word_at(parser, verb - 1).finite) return verb;
  return i;
}

// Whether the word before `i` makes the subject follow the verb: « où », « dont », or
// « lequel » after a preposition (« dans laquelle est stocké le programme »).
bool inverted(const Parser& parser, std::size_t i) {
  if (i <= 1) return false;
  const std::string value = word_at(parser, i - 1).value;
  if (listed(value, {"où", "dont"})) return true;
  return listed(value, {"lequel", "laquelle", "lesquels", "lesquelles", "auquel", "auxquels", "auxquelles", "duquel",
                        "desquels", "desquelles"}) &&
         i > 2 && (word_at(parser, i - 2).prep || listed(value.substr(0, 2), {"au", "du", "de"}));
}

// The subject after the participle that follows `verb` (« où sont rangés les verres »): a
// determiner and a noun, whose number must be the verb's.
std::string subject_after(const Parser& parser, std::size_t verb, char number) {
  std::size_t i = verb + 2;
  if (i + 1 >= parser.tokens.size()) return {};
  const Word det = word_at(parser, i);
  if (!det.det || det.noun) return {};
  std::size_t end = i + 1;
  while (end + 1 < parser.tokens.size() && word_at(parser, end).adjective && !word_at(parser, end).noun) ++end;
  const Word noun = word_at(parser, end);
  if (!noun.noun) return {};
  Noun n;
  n.index = end;
  n.gender = noun.noun_gender, n.number = noun.noun_number, n.det_gender = det.det_gender,
  n.det_number = det.det_number;
  const char nn = number_of(n);
  if (number && nn != number && nn != 'i') return {};
  return agreed(n, number ? number : nn);
}

// The conjugated verb before « et », « ou », « mais », « puis » at `i` - 1 that the verb after
// shares its subject with (« sont copiées sur le disque et doivent être »), within the
// clause: 0 when there is none, or the nearest has another number.
std::size_t joined_verb(const Parser& parser, std::size_t i, char number) {
  if (i <= 2 || !listed(word_at(parser, i - 1).value, {"et", "ou", "mais", "puis"})) return 0;
  const std::size_t floor = i > 26 ? i - 26 : 1;
  for (std::size_t j = i - 2; j >= floor; --j) {
    const Word w = word_at(parser, j);
    if (listed(w.value, {"que", "qu’", "qui", "où", "dont", "si", "quand", "lorsque", ";", ":"})) return 0;
    if (w.finite && !w.noun && !w.adjective) return !number || w.verb_number == number ? j : 0;
  }
  return 0;
}

// The chain of noun phrases that ends before `end`, read across an aside in parentheses
// (« toutes les pages gauches (numérotées paires) du document sont », « de nombreux
// événements (voir plus haut) n’ont »): when nothing but a complement follows the closing
// parenthesis, the chain before the opening one.
std::vector<Noun> chain_across_aside(const Parser& parser, std::size_t end, std::size_t& start) {
  std::vector<Noun> nouns = chain_before(parser, end, start);
  if (start <= 2 || word_at(parser, start - 1).value != ")" ||
      (!nouns.empty() && !listed(word_at(parser, start).value, {"du", "de", "des", "d’", "au", "aux"})))
    return nouns;
  for (std::size_t k = start - 1, seen = 0; k > 1 && seen < 16; --k, ++seen) {
    const std::string value = word_at(parser, k - 1).value;
    if (value == ")" || listed(value, {".", ";", ":"})) break;
    if (value != "(") continue;
    std::size_t before_start = k - 1;
    std::vector<Noun> before = chain_before(parser, k - 1, before_start);
    if (before.empty()) break;
    start = before_start;
    return before;
  }
  return nouns;
}

// Whether the phrase that starts at `start`, right after « et » or « ou », with `front` its
// first noun, is a second complement of the chain that starts at `before_start` before the
// conjunction: « les listes de prix et de tarifs », « les champs d’un enregistrement ou d’une
// cellule », « le texte entre le curseur et la marque »; not « et de nombreux … », an article.
bool continues_complement(const Parser& parser, std::size_t start, const Noun& front, std::size_t before_start) {
  if (listed(word_at(parser, start).value, {"de", "d’", "du"}) &&
      (front.index == start + 1 ||
       (front.index == start + 2 && listed(word_at(parser, start + 1).value, {"un", "une", "la", "l’"}))))
    return true;
  if (word_at(parser, start - 1).value != "et") return false;
  for (std::size_t k = before_start; k + 1 < start; ++k)
    if (word_at(parser, k).value == "entre") return true;
  return false;
}

// « la valeur qu’il fournit à l’appel est », « les erreurs qui ne permettent pas l’abandon
// sont »: the index of the « qui » or « que » of a relative clause whose verb stands right
// before the phrase that starts at `start` (only its object between), or 0.
std::size_t relative_before(const Parser& parser, std::size_t start) {
  std::size_t i = skip_adverbs(parser, start);
  // « que vous avez effectuées », « que vous voulez exécuter »: the conjugated verb before.
  if (i > 3 && word_at(parser, i - 2).finite && !word_at(parser, i - 2).noun &&
      (word_at(parser, i - 1).infinitive ||
       (word_at(parser, i - 1).adjective && chain::lemma_among(parser, i - 2, ":V", {"avoir", "être"}))) &&
      !word_at(parser, i - 1).noun)
    --i;
  if (i <= 2 || !word_at(parser, i - 1).finite || word_at(parser, i - 1).noun) return 0;
  --i;
  i = skip_adverbs(parser, i);
  // « que vous définissez »: « nous », « vous » right after « que » are the subject.
  const auto subject_after_que = [&](std::size_t k) {
    return k > 2 && listed(word_at(parser, k - 1).value, {"nous", "vous"}) &&
           listed(word_at(parser, k - 2).value, {"que", "qu’"});
  };
  while (i > 1 && object_pronoun(word_at(parser, i - 1)) && !subject_after_que(i)) --i;
  i = skip_adverbs(parser, i);
  if (i <= 2) return 0;
  const std::string value = word_at(parser, i - 1).value;
  if (value == "qui") return i - 1;
  // « les champs auxquels une clé est assignée sont », « les paquets auxquels il se réfère
  // ont », « les lignes dont le contenu correspond aux critères sont »: a relative clause
  // with a pronoun or noun subject.
  const auto opens_relative = [&](std::size_t k, bool que) {
    const std::string opener = word_at(parser, k).value;
    return (que && listed(opener, {"que", "qu’"})) ||
           listed(opener, {"dont", "auquel", "auxquels", "auxquelles", "duquel", "desquels", "desquelles"});
  };
  if (listed(value, {"j’", "je", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles"}))
    return i > 3 && opens_relative(i - 2, true) ? i - 2 : 0;
  std::size_t clause = i;
  if (chain_across_aside(parser, i, clause).empty() || clause <= 2) return 0;
  return opens_relative(clause - 1, false) ? clause - 1 : 0;
}

// « ces formulaires arrivent trop tard pour être », « la loi met du temps à être », « avant
// d’être », « les logiciels reposent sur ce champ en étant »: the conjugated verb of the
// clause that « pour », « afin de », « avant de », « en » or « à » (right after the verb or a
// few words of time or effort) ties `verb` at `i` to; its subject is that of `verb`. 0 when
// the words before are no such clause.
std::size_t main_verb(const Parser& parser, std::size_t i, std::string_view verb) {
  if (i <= 3) return 0;
  const std::string value = word_at(parser, i - 1).value;
  const bool to = value == "à";
  std::size_t k = i - 1;
  if (verb == "étant") {
    if (value != "en") return 0;
  } else if (listed(value, {"de", "d’"}) && listed(word_at(parser, i - 2).value, {"avant", "afin"})) {
    k = i - 2;
  } else if (verb != "être" || (!to && value != "pour")) {
    return 0;
  }
  const std::size_t floor = k > 20 ? k - 20 : 1;
  for (std::size_t j = k - 1; j >= floor; --j) {
    const Word w = word_at(parser, j), before = word_at(parser, j - 1);
    if (!w.word || listed(w.value, {"que", "qu’", "si", "quand", "lorsque", "où", "dont"})) return 0;
    // « demande », « a » read as nouns too: after a noun or a pronoun, the verb; « conçus »,
    // « pris » after « sont », « a »: the participle.
    if (w.finite && !(w.adjective && before.finite) &&
        ((!w.noun && !w.adjective) || !(before.det || before.prep) || before.noun))
      return j;
    if (to && !listed(w.value, {"du", "de", "la", "temps", "mal", "peine", "beaucoup", "plus", "longtemps"})) return 0;
  }
  return 0;
}

// The subject of the verb at index `verb`; `joined`: a verb joined by « et » before may lend
// its own (once).
std::string subject_at(const Parser& parser, std::size_t verb, bool joined) {
  std::size_t i = verb;
  const Word v = word_at(parser, i);
  char number = v.finite && v.verb_number != 'i' ? v.verb_number : 0;
  bool nearest = false;
  const auto skip_negation = [&] { i = skip_adverbs(parser, i); };
  skip_negation();
  if (!v.finite && i > 1) {
    if (const std::size_t clause = main_verb(parser, i, v.value); clause) return subject_at(parser, clause, joined);
    // « doivent déjà avoir été »: the infinitive auxiliary (« avoir » is a noun too) after the modal.
    if (v.value == "été" && i > 2 && word_at(parser, i - 1).value == "avoir") {
      --i;
      skip_negation();
    }
    i = skip_joined_infinitive(parser, i);
    // « doivent y être installés », « doit en être retiré »
    if (i > 2 && listed(word_at(parser, i - 1).value, {"y", "en"}) && word_at(parser, i - 2).finite) --i;
    i = skip_to_modal(parser, i);
    Word before = word_at(parser, i - 1);
    // « ne peuvent qu’être »
    if (listed(before.value, {"que", "qu’"}) && i > 2 && word_at(parser, i - 2).finite) {
      --i;
      before = word_at(parser, i - 1);
    }
    // « doit » and « a » are nouns too (the debit, the letter): before « être », the verb.
    if (before.finite && (!before.noun || listed(before.value, {"a", "doit"}))) {
      number = before.verb_number != 'i' ? before.verb_number : 0;
      --i;
    } else if (before.present || before.value == "devant") {
      nearest = true;
      --i;
    }
    skip_negation();
  }
  while (i > 1 && object_pronoun(word_at(parser, i - 1))) --i;
  skip_negation();
  const bool relative = i > 1 && word_at(parser, i - 1).value == "qui";
  if (relative) {
    nearest = true;
    --i;
  }
  if (inverted(parser, i)) return subject_after(parser, verb, number);
  std::size_t start = i;
  std::vector<Noun> nouns = chain_across_aside(parser, i, start);
  // « l’utilisation de cet outil comme moyen d’accès est »: a noun without determiner after
  // « comme » names the role of the phrase before it, which is the subject.
  if (!nouns.empty() && !nouns.front().determined && start > 2 && word_at(parser, start - 1).value == "comme") {
    std::size_t before_start = start - 1;
    std::vector<Noun> before = chain_before(parser, start - 1, before_start);
    if (!before.empty()) nouns = std::move(before), start = before_start;
  }
  // « aux », « au » that open the chain: a complement of the verb before, never a subject.
  if (!nouns.empty() && listed(word_at(parser, start).value, {"au", "aux"})) nouns.front().complement = true;
  // A second complement after « et », « ou » goes with the phrase before the conjunction.
  while (!nouns.empty() && start > 2 && listed(word_at(parser, start - 1).value, {"et", "ou"})) {
    std::size_t before_start = start - 1;
    std::vector<Noun> before = chain_before(parser, start - 1, before_start);
    if (before.empty() || !continues_complement(parser, start, nouns.front(), before_start)) break;
    nouns = std::move(before), start = before_start;
  }
  if (const std::size_t earlier = nouns.empty() && joined ? joined_verb(parser, i, number) : 0; earlier)
    return subject_at(parser, earlier, false);
  if (!nearest) {
    std::string pair = coordinated(parser, start, nouns, number);
    if (!pair.empty()) return pair;
  }
  const auto fits = [&](const Noun& n) {
    const char nn = number_of(n);
    return !number || nn == number || nn == 'i';
  };
  const Noun* head = nullptr;
  // « c’est la valeur du paramètre qui est »: the phrase a cleft sentence puts forward.
  if (relative && start > 2 && listed(word_at(parser, start - 1).value, {"est", "sont"}) &&
      listed(word_at(parser, start - 2).value, {"c’", "ce"}))
    nearest = false;
  if (nearest) {
    // Before « qui », a complement without determiner names a kind of the noun before it
    // (« un état de sortie qui », « la boîte de dialogue qui »), unless only it has the
    // verb's number.
    for (auto it = nouns.rbegin(); relative && it != nouns.rend() && !head; ++it)
      if (fits(*it) && !(it->complement && !it->determined && std::next(it) != nouns.rend())) head = &*it;
    for (auto it = nouns.rbegin(); it != nouns.rend() && !head; ++it)
      if (fits(*it)) head = &*it;
  } else {
    std::size_t k = 0;
    while (k < nouns.size() && nouns[k].complement) ++k;
    // A quantity (« la plupart des ») gives way to the first complement that agrees.
    for (; k < nouns.size() && !head; ++k)
      if (fits(nouns[k])) head = &nouns[k];
  }
  // Only the object of a relative clause before the verb: the noun phrase before the relative.
  std::vector<Noun> antecedent;
  if (const std::size_t clause = head || nearest ? 0 : relative_before(parser, start); clause) {
    std::size_t antecedent_start = clause;
    antecedent = chain_before(parser, clause, antecedent_start);
    std::size_t k = 0;
    while (k < antecedent.size() && antecedent[k].complement) ++k;
    for (; k < antecedent.size() && !head; ++k)
      if (fits(antecedent[k])) head = &antecedent[k];
  }
  if (!head) {
    // Only complements, or nothing: a pronoun that heads them (« chacune de ces sources »).
    // « le sous-formulaire doit être »: a word the lexicon does not know, after its determiner.
    const Word det = word_at(parser, start);
    if (nouns.empty() && i == start + 2 && det.det && word_at(parser, start + 1).word &&
        !word_at(parser, start + 1).known && (det.det_gender == 'm' || det.det_gender == 'f') &&
        (det.det_number == 's' || det.det_number == 'p') && (!number || number == det.det_number))
      return std::string{':', det.det_gender, ':', det.det_number};
    if (start <= 1) return {};
    std::string pronoun = word_at(parser, start - 1).value;
    // « chacune d’elles », « l’une d’entre elles »: the pronoun before the complement.
    bool one_of = false;
    if (nouns.empty() && start > 3 && listed(pronoun, {"elles", "eux"})) {
      std::size_t k = start - 2;
      if (word_at(parser, k).value == "entre" && k > 2) --k;
      one_of = listed(word_at(parser, k).value, {"d’", "de"});
      if (one_of) pronoun = word_at(parser, k - 1).value;
    }
    // « elle n’a pas besoin d’être »: a personal pronoun when nothing stands between.
    std::string_view gn = nouns.empty() ? personal_gender_number(pronoun) : "";
    if (gn.empty()) gn = pronoun_gender_number(pronoun);
    if (gn.empty() && one_of) gn = pronoun == "une" ? ":f:s" : pronoun == "un" ? ":m:s" : "";
    if (gn.empty() || (number && gn.back() != number)) return {};
    return std::string(gn);
  }
  const char n = number ? number : number_of(*head);
  return agreed(*head, n == 'i' ? number_of(*head) : n);
}

}  // namespace

std::string subject_gender_number(const Parser& parser, std::int64_t verb) {
  return subject_at(parser, parser.token_index(verb), true);
}

namespace {

// clause_subject_gender_number; with `epicene`, a head of either gender whose determiner does
// not tell it either (« l’espace ») gives ":e:" and its number instead of nothing.
std::string clause_subject(const Parser& parser, std::int64_t token, bool after_punctuation, bool epicene) {
  const std::size_t end = parser.token_index(token);
  std::size_t start = end;
  const std::vector<Noun> nouns = chain_before(parser, end, start);
  const Noun* head = first_head(nouns);
  if (!head || nouns.front().complement || start >= end || !word_at(parser, start).det) return {};
  // « a », « doit », « présente » read as nouns or adjectives too: after a noun or an adjective
  // they are the verb (« Le ministre a défendu un projet », « Le tableau suivant présente les
  // événements »), and the phrase before « et » is its object.
  for (std::size_t k = start + 1; k < end; ++k) {
    const Word w = word_at(parser, k), before = word_at(parser, k - 1);
    if (w.finite && (!(before.det || before.prep) || before.noun || before.adjective)) return {};
  }
  if (start > 1) {
    const Word opener = word_at(parser, start - 1);
    // « , du système et total »: after a punctuation mark, « du », « des » go on an enumeration.
    if (!opener.word && listed(word_at(parser, start).value, {"du", "des", "de", "d’"})) return {};
    if (opener.word ? !listed(opener.value, {"que",      "qu’",        "si",      "s’",       "quand",      "lorsque",
                                             "lorsqu’",  "puisque",    "puisqu’", "mais",     "car",        "où",
                                             "dont",     "sinon",      "alors",   "donc",     "lequel",     "laquelle",
                                             "lesquels", "lesquelles", "auquel",  "auxquels", "auxquelles", "duquel"})
                    : !after_punctuation)
      return {};
  }
  if (epicene && !gender_of(*head) && number_of(*head) == 's') return ":e:s";
  return agreed(*head, number_of(*head));
}

}  // namespace

std::string clause_subject_gender_number(const Parser& parser, std::int64_t token, bool after_punctuation) {
  return clause_subject(parser, token, after_punctuation, false);
}

bool g_subject_attribute(const Parser& parser, std::int64_t token, std::int64_t attribute) {
  // An epicene subject (« L’espace de noms sont détruit ») takes an attribute of either gender.
  const std::string gn = clause_subject(parser, token, true, true);
  if (gn.size() != 4 || gn[3] != 's') return false;
  const lexicon::Morphs morphs = parser.token_morph(*parser.token(attribute));
  for (const std::string& m : morphs ? *morphs : lexicon::MorphList{}) {
    const std::string_view tags = chain::tags_of(m);
    if (!tags.starts_with(":A") && !(tags.starts_with(":V") && tags.find(":Q") != std::string_view::npos)) continue;
    const auto [gender, number] = cregex::get_gender_number(std::span(&m, 1));
    if (gender.empty()) continue;
    if ((gender[1] == gn[1] || gender == ":e" || gn[1] == 'e') && (number == ":s" || number == ":i")) return true;
  }
  return false;
}

bool g_subject_opens(const Parser& parser, std::int64_t token) {
  const std::string gn = clause_subject_gender_number(parser, token, false);
  return gn.size() == 4 && gn[3] == 's';
}

std::string sugg_ppas_subject(const Parser& parser, std::string_view word, std::int64_t verb, const Tables& tables) {
  const std::string gn = subject_gender_number(parser, verb);
  return gn.empty() ? std::string() : sugg_verb_ppas(parser, word, gn, tables);
}

}  // namespace elvarin::grammar::functions
