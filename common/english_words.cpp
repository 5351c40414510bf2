/*
 * Classifies lower-case words by exact look-up in five fixed lists, and judges other words by
 * their endings. The lists are sorted arrays checked at compile time, and each single-list
 * question is a binary search in one of them. The combined question goes to a hash map filled from
 * the same arrays on its first call, so a word added to an array reaches both paths.
 */
#include "common/english_words.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace elvarin::english_words {

namespace {

// Sorted by bytes for the binary search.
constexpr auto kEnglish = std::to_array<std::string_view>(
    {"about",   "after",   "against", "all",     "also",  "and",   "any",   "are",     "at",     "be",    "because",
     "been",    "before",  "being",   "between", "both",  "but",   "by",    "can",     "cannot", "could", "does",
     "doesn't", "don't",   "each",    "either",  "for",   "from",  "had",   "has",     "have",   "he",    "her",
     "here",    "his",     "how",     "if",      "in",    "into",  "is",    "isn't",   "it",     "its",   "just",
     "like",    "many",    "may",     "more",    "most",  "much",  "must",  "neither", "new",    "no",    "not",
     "of",      "only",    "other",   "our",     "own",   "same",  "shall", "she",     "should", "so",    "some",
     "such",    "than",    "that",    "the",     "their", "them",  "then",  "there",   "these",  "they",  "this",
     "those",   "through", "to",      "too",     "under", "upon",  "user",  "very",    "was",    "we",    "were",
     "what",    "when",    "where",   "whether", "which", "while", "who",   "whom",    "whose",  "why",   "will",
     "with",    "within",  "without", "you",     "your",  "yours"});
// The binary search would silently miss words if this order broke, so a misplaced entry stops the
// build instead.
static_assert(std::is_sorted(kEnglish.begin(), kEnglish.end()));

// Each of these words is in kEnglish too; a word added here belongs there as well.
constexpr auto kStrongEnglish =
    std::to_array<std::string_view>({"and",  "are",   "be", "been", "by",   "can",    "does", "for", "from",  "has",
                                     "have", "into",  "is", "not",  "of",   "should", "that", "the", "their", "these",
                                     "this", "those", "to", "was",  "were", "which",  "with", "you", "your"});
static_assert(std::is_sorted(kStrongEnglish.begin(), kStrongEnglish.end()));

constexpr auto kEnglishTerms = std::to_array<std::string_view>(
    {"character", "characters", "computes",  "default",   "defines",    "following",  "function", "functions",
     "given",     "input",      "inputs",    "list",      "lists",      "loads",      "matrix",   "number",
     "optional",  "output",     "outputs",   "parameter", "parameters", "polynomial", "real",     "returns",
     "scalar",    "sequence",   "specified", "specifies", "stands",     "string",     "strings",  "system",
     "systems",   "used",       "using",     "value",     "values",     "vector"});
static_assert(std::is_sorted(kEnglishTerms.begin(), kEnglishTerms.end()));

// Accented letters sort by their UTF-8 bytes, after ASCII: « été » and « être » start with 0xC3
// and so follow « vous », then 0xA9 comes before 0xAA.
constexpr auto kFrench = std::to_array<std::string_view>(
    {"au",   "aussi", "aux",  "avec",  "ce",      "ces",  "cette", "comme", "dans", "de",  "des",
     "donc", "du",    "elle", "elles", "en",      "est",  "et",    "fait",  "il",   "ils", "la",
     "le",   "les",   "leur", "leurs", "lorsque", "mais", "ne",    "nous",  "ou",   "par", "pas",
     "peut", "plus",  "pour", "quand", "que",     "qui",  "sa",    "sans",  "se",   "ses", "si",
     "son",  "sont",  "sur",  "très",  "un",      "une",  "vous",  "été",   "être"});
static_assert(std::is_sorted(kFrench.begin(), kFrench.end()));

constexpr auto kShared = std::to_array<std::string_view>({"a", "an", "as", "on", "or"});
static_assert(std::is_sorted(kShared.begin(), kShared.end()));

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view w) {
  // Whole words are compared byte for byte: a capital letter or a typographic apostrophe («
  // doesn’t ») finds nothing.
  return std::binary_search(list.begin(), list.end(), w);
}

}  // namespace

bool english(std::string_view lower) { return listed(kEnglish, lower); }
bool strong_english(std::string_view lower) { return listed(kStrongEnglish, lower); }
bool english_term(std::string_view lower) { return listed(kEnglishTerms, lower); }
bool french(std::string_view lower) { return listed(kFrench, lower); }
bool shared(std::string_view lower) { return listed(kShared, lower); }

Kinds kinds(std::string_view lower) {
  // Built once, on the first call, even when several threads arrive together. The keys are views
  // of string literals, which last as long as the program.
  static const std::unordered_map<std::string_view, Kinds> table = [] {
    std::unordered_map<std::string_view, Kinds> map;
    // operator[] adds a missing word with its flags all false, so each loop sets just its own flag
    // and lists may overlap: « the » ends up with both english and strong_english.
    for (const std::string_view w : kEnglish) map[w].english = true;
    for (const std::string_view w : kStrongEnglish) map[w].strong_english = true;
    for (const std::string_view w : kEnglishTerms) map[w].english_term = true;
    for (const std::string_view w : kFrench) map[w].french = true;
    for (const std::string_view w : kShared) map[w].shared = true;
    return map;
  }();
  const auto found = table.find(lower);
  return found == table.end() ? Kinds{} : found->second;
}

bool verb_ending(std::string_view lower) {
  // The length keeps out short words such as « need » and « king »; « added », at five bytes,
  // passes.
  return lower.size() >= 5 && (lower.ends_with("ed") || lower.ends_with("ing"));
}

bool english_ending(std::string_view lower) {
  // « only » has four bytes and fails, « fully » passes.
  return verb_ending(lower) || (lower.size() >= 5 && lower.ends_with("ly"));
}

}  // namespace elvarin::english_words
