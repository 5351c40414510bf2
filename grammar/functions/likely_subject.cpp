#include "grammar/functions/likely_subject.h"

#include <vector>

#include "common/ascii.h"
#include "grammar/functions/noun_chain.h"
#include "grammar/functions/verbs.h"

namespace elvarin::grammar::functions {
namespace {

using chain::Word;
using chain::word_at;

// How far back the reader looks, in tokens: a subject farther away is no guess.
constexpr std::size_t kReach = 14;

bool clause_break(const Word& w) { return !w.word && chain::listed(w.value, {".", ";", ":", "!", "?", "(", ")"}); }

// « la réunion de lundi, prévue depuis un mois, est », « la valeur (du même index) est »:
// the comma or parenthesis that opens the aside closed just before `end`, or 0.
std::size_t aside_open(const Parser& parser, std::size_t end) {
  if (end <= 2) return 0;
  const Word last = word_at(parser, end - 1);
  const std::string_view closing = last.value;
  if (closing != "," && closing != ")") return 0;
  const std::string_view opening = closing == "," ? "," : "(";
  for (std::size_t i = end - 1, seen = 0; i > 1 && seen < 12; --i, ++seen) {
    const Word w = word_at(parser, i - 1);
    if (w.value == opening) return i - 1;
    if (clause_break(w)) return 0;
  }
  return 0;
}

// The verb group ending with `verb` (« ne peut pas être », « doivent toujours être »,
// « finissent par être », « qui est »): where it starts, the number of its conjugated verb
// (0 when none is read), and whether « qui » opens it.
struct Group {
  std::size_t start = 0;
  char number = 0;
  bool relative = false;
};

Group verb_group(const Parser& parser, std::size_t verb) {
  Group g{verb, word_at(parser, verb).verb_number, false};
  for (std::size_t seen = 0; g.start > 1 && seen < 5 && !g.relative; ++seen) {
    const Word w = word_at(parser, g.start - 1);
    // « a », « doit » read as nouns too: auxiliaries and modal verbs stay verbs.
    const bool conjugated =
        w.finite && !w.det &&
        (!w.noun || chain::lemma_among(parser, g.start - 1, ":V", {"avoir", "être", "pouvoir", "devoir"}));
    if (conjugated) {
      if (g.number == 0) g.number = w.verb_number;
    } else if (w.value == "qui") {
      g.relative = true;
    } else if (const std::size_t open = w.value == ")" ? aside_open(parser, g.start) : 0) {
      g.start = open + 1;  // « ne peuvent pas (encore) être »
    } else if (!chain::negation(w) && !chain::listed(w.value, {"par", "de", "d’", "à", "pour", "également", "aussi"})) {
      break;
    }
    --g.start;
  }
  return g;
}

// Subjects that agree in the masculine singular (« ce qui est », « rien n’est »).
bool neuter(const Word& w) {
  return chain::listed(w.value, {"ce", "c’", "rien", "tout", "cela", "ça", "ceci", "quelqu’un", "chacun", "personne"});
}

bool fits(char number, char wanted) { return wanted == 0 || wanted == 'i' || number == wanted || number == 'i'; }

// A word that a text rule has replaced by underscores (a name, a path, a command).
bool masked(const Word& w) { return !w.value.empty() && w.value.find_first_not_of('_') == std::string::npos; }

// A word, not a sign: its first character is a letter or a digit.
bool lettered(const Word& w) {
  const char first = w.value.empty() ? ' ' : w.value.front();
  return w.word && (ascii::word_byte(first) || ascii::digit(first));
}

// « si NULL est », « dest est », « Firefox est »: a name, a symbol or a word the lexicon does
// not know (or that a text rule has masked), without a determiner, right before the verb group
// is its subject and tells no gender: the masculine, not a noun read farther back (« Dans la
// première forme, dest est »).
bool genderless_subject(const Parser& parser, std::size_t i) {
  const Word w = word_at(parser, i);
  // After a determiner, a noun, an adjective or a word the lexicon does not know either, it is a
  // name in apposition (« la sous-commande openssl-list », « la variable PATH »): the noun
  // before it agrees.
  const Word before = word_at(parser, i - 1);
  if (before.det || before.noun || before.adjective || (lettered(before) && !before.known) || masked(before))
    return false;
  if (masked(w)) return true;
  if (!lettered(w)) return false;
  if (!w.known) return true;
  return w.capital && !(w.noun && (w.noun_gender == 'm' || w.noun_gender == 'f')) && !w.det && !w.prep &&
         !chain::listed(w.value, {"il", "elle", "ils", "elles", "je", "tu", "nous", "vous", "on", "qui", "que", "qu’"});
}

// The head of the chain of noun phrases that ends before `end`, with its gender.
std::string chain_head(const Parser& parser, std::size_t end, char wanted) {
  std::size_t start = end;
  const std::vector<chain::Noun> nouns = chain::chain_before(parser, end, start);
  if (nouns.empty() || nouns.front().complement) return {};
  const chain::Noun& head = nouns.front();
  const char number = chain::number_of(head);
  if (!chain::gender_of(head) || !fits(number, wanted)) return {};
  return chain::agreed(head, number == 'p' ? 'p' : 's');
}

// « le fichier et la page sont »: two noun phrases joined by « et » that end before `end`;
// a plural, feminine only when both heads are.
std::string coordinated_heads(const Parser& parser, std::size_t end, char wanted) {
  if (wanted == 's') return {};
  std::size_t second_start = end;
  const std::vector<chain::Noun> second = chain::chain_before(parser, end, second_start);
  if (second.empty() || second.front().complement || second_start <= 2) return {};
  if (word_at(parser, second_start - 1).value != "et") return {};
  std::size_t first_start = second_start - 1;
  const std::vector<chain::Noun> first = chain::chain_before(parser, second_start - 1, first_start);
  if (first.empty() || first.front().complement) return {};
  const char one = chain::gender_of(first.front());
  const char two = chain::gender_of(second.front());
  if (!one || !two) return {};
  return one == 'f' && two == 'f' ? ":f:p" : ":m:p";
}

// « où sont ranger les verres », « que sera devenir la ville »: after « où », « que »,
// « comment », « quand », the subject stands after the verb and the word that follows it,
// a determiner and its noun.
std::string inverted(const Parser& parser, std::size_t start, std::size_t verb, char wanted) {
  if (start <= 1 || !chain::listed(word_at(parser, start - 1).value, {"où", "que", "qu’", "comment", "quand"}))
    return {};
  const Word det = word_at(parser, verb + 2);
  const Word noun = word_at(parser, verb + 3);
  if (!det.det || !noun.noun || noun.capital || (noun.noun_gender != 'm' && noun.noun_gender != 'f')) return {};
  const char number = det.det_number == 's' || det.det_number == 'p' ? det.det_number : noun.noun_number;
  if ((number != 's' && number != 'p') || !fits(number, wanted) || !fits(noun.noun_number, number)) return {};
  return std::string(":") + noun.noun_gender + ":" + number;
}

// The nearest pronoun subject, or noun right after its determiner, of the wanted number.
std::string nearest(const Parser& parser, std::size_t end, char wanted) {
  for (std::size_t i = end, seen = 0; i > 1 && seen < kReach; --i, ++seen) {
    const Word w = word_at(parser, i - 1);
    if (clause_break(w)) return {};
    if (chain::listed(w.value, {"il", "elle", "ils", "elles"})) {
      const char number = w.value.ends_with('s') ? 'p' : 's';
      if (!fits(number, wanted)) return {};
      return std::string(w.value.starts_with('e') ? ":f:" : ":m:") + number;
    }
    if (chain::listed(w.value, {"je", "j’", "tu", "nous", "vous", "on"})) return {};
    const Word before = word_at(parser, i - 2);
    // A word the lexicon does not know (« la sous-fenêtre »): its determiner tells.
    if (w.word && !w.known && !w.capital && before.det && (before.det_gender == 'm' || before.det_gender == 'f') &&
        (before.det_number == 's' || before.det_number == 'p') && fits(before.det_number, wanted))
      return std::string(":") + before.det_gender + ":" + before.det_number;
    if (!w.noun || w.capital || (w.noun_gender != 'm' && w.noun_gender != 'f')) continue;
    // « les deux villages »: the determiner's number as well as the noun's.
    if (!before.det || !fits(w.noun_number, wanted) || !fits(before.det_number, wanted)) continue;
    const char number = w.noun_number == 'i' ? (wanted == 'p' ? 'p' : 's') : w.noun_number;
    return std::string(":") + w.noun_gender + ":" + number;
  }
  return {};
}

}  // namespace

std::string likely_subject_gender_number(const Parser& parser, std::int64_t verb) {
  const std::size_t at = parser.token_index(verb);
  const Group group = verb_group(parser, at);
  std::size_t end = group.start;
  if (std::string after = inverted(parser, end, at, group.number); !after.empty()) return after;
  if (end > 1 && neuter(word_at(parser, end - 1))) return group.number == 'p' ? std::string() : ":m:s";
  if (end > 1 && genderless_subject(parser, end - 1)) return group.number == 'p' ? ":m:p" : ":m:s";
  // The antecedent of « qui » stands right before it, a comma aside (« le caractère
  // souhaité, qui est »); else an aside may stand between the subject and its verb.
  if (group.relative && end > 1 && word_at(parser, end - 1).value == ",")
    --end;
  else if (const std::size_t comma = group.relative ? 0 : aside_open(parser, end))
    end = comma;
  if (std::string both = coordinated_heads(parser, end, group.number); !both.empty()) return both;
  if (std::string head = chain_head(parser, end, group.number); !head.empty()) return head;
  return nearest(parser, end, group.number);
}

std::string sugg_ppas_likely(const Parser& parser, std::string_view word, std::int64_t verb, const Tables& tables) {
  const std::string gn = likely_subject_gender_number(parser, verb);
  if (gn.empty()) return {};
  std::string other = gn;
  other[1] = gn[1] == 'f' ? 'm' : 'f';
  const std::string first = sugg_verb_ppas(parser, word, gn, tables);
  const std::string second = sugg_verb_ppas(parser, word, other, tables);
  if (first.empty()) return {};
  const std::string head = first.substr(0, first.find('|'));
  const std::string tail = second.substr(0, second.find('|'));
  return tail.empty() || tail == head ? head : head + "|" + tail;
}

}  // namespace elvarin::grammar::functions
