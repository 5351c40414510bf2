#include "grammar/functions/subject.h"

#include <vector>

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

// Two noun phrases joined by « et » before a plural verb (« l’accès et la modification
// sont »): ":f:p" when both are feminine, ":m:p" otherwise; empty when the words before
// `start` are no such pair. The first phrase must open the clause (sentence start, a
// punctuation mark or a conjunction), so that an object of an earlier verb (« il ouvre la
// porte et les fenêtres sont ») is not taken for a subject.
std::string coordinated(const Parser& parser, std::size_t start, const std::vector<Noun>& nouns) {
  if (start <= 2 || word_at(parser, start - 1).value != "et") return {};
  const Noun* second = first_head(nouns);
  std::size_t first_start = start - 1;
  const std::vector<Noun> before = chain_before(parser, start - 1, first_start);
  const Noun* first = first_head(before);
  if (!first || !second || before.front().complement) return {};
  if (first_start > 1) {
    const Word opener = word_at(parser, first_start - 1);
    if (opener.word && !listed(opener.value, {"que", "qu’", "si", "quand", "lorsque", "mais", "car", "où", "dont"}))
      return {};
  }
  return gender_of(*first) == 'f' && gender_of(*second) == 'f' ? ":f:p" : ":m:p";
}

}  // namespace

std::string subject_gender_number(const Parser& parser, std::int64_t verb) {
  std::size_t i = parser.token_index(verb);
  const Word v = word_at(parser, i);
  char number = v.finite && v.verb_number != 'i' ? v.verb_number : 0;
  bool nearest = false;
  const auto skip_negation = [&] {
    while (i > 1 && negation(word_at(parser, i - 1))) --i;
  };
  skip_negation();
  if (!v.finite && i > 1) {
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
    } else if (before.present) {
      nearest = true;
      --i;
    }
    skip_negation();
  }
  while (i > 1 && object_pronoun(word_at(parser, i - 1))) --i;
  skip_negation();
  if (i > 1 && word_at(parser, i - 1).value == "qui") {
    nearest = true;
    --i;
  }
  std::size_t start = i;
  const std::vector<Noun> nouns = chain_before(parser, i, start);
  if (number == 'p' && !nearest) {
    std::string pair = coordinated(parser, start, nouns);
    if (!pair.empty()) return pair;
  }
  const auto fits = [&](const Noun& n) {
    const char nn = number_of(n);
    return !number || nn == number || nn == 'i';
  };
  const Noun* head = nullptr;
  if (nearest) {
    for (auto it = nouns.rbegin(); it != nouns.rend() && !head; ++it)
      if (fits(*it)) head = &*it;
  } else {
    std::size_t k = 0;
    while (k < nouns.size() && nouns[k].complement) ++k;
    // A quantity (« la plupart des ») gives way to the first complement that agrees.
    for (; k < nouns.size() && !head; ++k)
      if (fits(nouns[k])) head = &nouns[k];
  }
  if (!head) {
    // Only complements, or nothing: a pronoun that heads them (« chacune de ces sources »).
    if (start <= 1) return {};
    const std::string_view gn = pronoun_gender_number(word_at(parser, start - 1).value);
    if (gn.empty() || (number && gn.back() != number)) return {};
    return std::string(gn);
  }
  const char n = number ? number : number_of(*head);
  return agreed(*head, n == 'i' ? number_of(*head) : n);
}

std::string sugg_ppas_subject(const Parser& parser, std::string_view word, std::int64_t verb, const Tables& tables) {
  const std::string gn = subject_gender_number(parser, verb);
  return gn.empty() ? std::string() : sugg_verb_ppas(parser, word, gn, tables);
}

}  // namespace elvarin::grammar::functions
