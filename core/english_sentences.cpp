/*
 * Finds the sentences of a token stream that read as English, so far as word counts can tell.
 * Tokens are taken in text order and tallied into one set of counts, which is judged and reset at
 * each sentence end. The evidence is two short word lists, elided words, and the caller's test for
 * words French knows. The ranges returned use the tokens' own offsets.
 */
#include "core/english_sentences.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/case_map.h"
#include "core/chars.h"

namespace elvarin::core {

namespace {

using spell::tokenizer::Token;
using spell::tokenizer::TokenKind;

// English words that French text does not use, and French words that English text does not
// use; sorted by bytes for the binary search.
constexpr auto kEnglish = std::to_array<std::string_view>(
    {"about",   "after",   "against", "all",     "also",  "and",   "any",   "are",     "at",     "be",    "because",
     "been",    "before",  "being",   "between", "both",  "but",   "by",    "can",     "cannot", "could", "does",
     "doesn't", "don't",   "each",    "either",  "for",   "from",  "had",   "has",     "have",   "he",    "her",
     "here",    "his",     "how",     "if",      "in",    "into",  "is",    "isn't",   "it",     "its",   "just",
     "like",    "many",    "may",     "more",    "most",  "much",  "must",  "neither", "no",     "not",   "of",
     "only",    "other",   "our",     "own",     "same",  "shall", "she",   "should",  "so",     "some",  "such",
     "than",    "that",    "the",     "their",   "them",  "then",  "there", "these",   "they",   "this",  "those",
     "through", "to",      "too",     "under",   "upon",  "user",  "very",  "was",     "we",     "were",  "what",
     "when",    "where",   "whether", "which",   "while", "who",   "whom",  "whose",   "why",    "will",  "with",
     "within",  "without", "yours"});
// No word stands in both lists, so a token adds to one language at most. Accented letters sort
// after ASCII ones, which puts « été » and « être » last.
constexpr auto kFrench = std::to_array<std::string_view>(
    {"au",   "aussi", "aux",  "avec",  "ce",      "ces",  "cette", "comme", "dans", "de",  "des",
     "donc", "du",    "elle", "elles", "en",      "est",  "et",    "fait",  "il",   "ils", "la",
     "le",   "les",   "leur", "leurs", "lorsque", "mais", "ne",    "nous",  "ou",   "par", "pas",
     "peut", "plus",  "pour", "quand", "que",     "qui",  "sa",    "sans",  "se",   "ses", "si",
     "son",  "sont",  "sur",  "très",  "un",      "une",  "vous",  "été",   "être"});
// Out of order, the binary search would miss words silently; this stops the build instead.
static_assert(std::is_sorted(kEnglish.begin(), kEnglish.end()) && std::is_sorted(kFrench.begin(), kFrench.end()));

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view w) {
  return std::binary_search(list.begin(), list.end(), w);
}

bool ends_sentence(const Token& t) {
  return t.kind == TokenKind::Punc && (t.value == "." || t.value == "!" || t.value == "?" || t.value == "\u2026");
}

struct Counts {
  std::size_t english = 0;
  std::size_t french = 0;
  std::size_t words = 0;
  std::size_t unknown = 0;  // words French lacks
};

void count(const Token& t, const KnownWord& known, Counts& c) {
  if (t.kind == TokenKind::WordElided) {  // l’, d’, qu’: French
    ++c.french;
    ++c.words;
    return;
  }
  if (t.kind != TokenKind::Word) return;
  ++c.words;
  const std::string lower = case_map::lower(t.value);
  if (listed(kEnglish, lower)) ++c.english;
  if (listed(kFrench, lower)) ++c.french;
  // Both spellings are tried: the lower-case one for a capital at the start of a sentence, the
  // written one for names known only with their capital.
  if (!known(t.value) && !known(lower)) ++c.unknown;
}

// Three ways to pass. Three English words and no French one are enough. With one English word and
// no French, at least 4 words are needed, more than half of them unknown: 3 of 5 passes, 2 of 4
// does not. Otherwise English needs two hits, three times the French ones, and a sixth of all
// words: 3 English and 1 French pass in 18 words, not in 19.
bool reads_as_english(const Counts& c) {
  if (c.english >= 3 && c.french == 0) return true;
  if (c.french == 0 && c.english >= 1 && c.words >= 4 && c.unknown * 2 > c.words) return true;
  return c.english >= 2 && c.english >= 3 * c.french && c.english * 6 >= c.words;
}

}  // namespace

std::vector<TextRange> english_sentences(std::span<const Token> tokens, const KnownWord& known) {
  std::vector<TextRange> out;
  std::size_t first = 0;
  Counts counts;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    count(tokens[i], known, counts);
    // A full stop glued to what follows (« 5.5.2 », « ld.so ») ends nothing.
    const bool last = i + 1 == tokens.size();
    // The last token closes its sentence even without a full stop, and testing it first keeps
    // tokens[i + 1] within the span.
    if (!last && !(ends_sentence(tokens[i]) && tokens[i + 1].start > tokens[i].end)) continue;
    if (reads_as_english(counts)) out.push_back({tokens[first].start, tokens[i].end});
    first = i + 1;
    counts = {};
  }
  return out;
}

}  // namespace elvarin::core
