#include "prose_code/announced_names.h"

#include <array>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// Verbs that describe what an argument is or does, right after its name. « son » is « sont »
// miswritten, and so is « peu » before an infinitive (« l'argument fd peu être nul », not « le
// paramètre assez peu utilisé »): the name stays a name, and the rules see the verb's error only.
constexpr auto kSingularVerbs = std::to_array<std::string_view>(
    {"est", "vaut", "indique", "pointe", "doit", "peut", "contient", "désigne", "représente", "spécifie", "définit"});
constexpr auto kPluralVerbs =
    std::to_array<std::string_view>({"sont", "son", "valent", "indiquent", "pointent", "doivent", "peuvent",
                                     "contiennent", "désignent", "représentent"});
// Words after the noun that are no name: the sentence goes on.
constexpr auto kFunctionWords = std::to_array<std::string_view>(
    {"de", "du", "des", "d", "le", "la", "les", "un", "une", "est", "sont", "et", "ou", "qui", "que", "en", "à", "y"});

// Whether `chunk` is `word` (in lower case), its first letter maybe a capital.
bool is_word(std::string_view chunk, std::string_view word) {
  if (chunk.size() != word.size() || chunk.empty()) return false;
  return ascii::to_lower(chunk.front()) == word.front() && chunk.substr(1) == word.substr(1);
}

// « l'argument », « le paramètre » (1) or « les arguments », « les paramètres » (2) ending at
// chunk `k`, else 0.
int announcer_at(std::span<const std::string_view> chunks, std::size_t k) {
  const std::string_view c = chunks[k];
  if (is_word(c, "l'argument") || is_word(c, "l\u2019argument")) return 1;
  if (k == 0) return 0;
  if (is_word(chunks[k - 1], "le") && c == "paramètre") return 1;
  if (is_word(chunks[k - 1], "les") && (c == "arguments" || c == "paramètres")) return 2;
  return 0;
}

// A word in lower case without signs, that is no function word.
bool name_like(std::string_view w) {
  if (w.empty() || !ascii::word_byte(w.front()) || ascii::upper(w.front())) return false;
  for (const char c : w)
    if (!ascii::word_byte(c) && !ascii::digit(c) && c != '_') return false;
  return !ascii::one_of(kFunctionWords, w);
}

// A singular verb of description at chunk `k`, or « peu » before an infinitive.
bool singular_verb_at(std::span<const std::string_view> chunks, std::size_t k) {
  if (ascii::one_of(kSingularVerbs, chunks[k])) return true;
  if (chunks[k] != "peu" || k + 1 >= chunks.size()) return false;
  const std::string_view next = chunks[k + 1];
  return next.ends_with("er") || next.ends_with("ir") || next.ends_with("re");
}

bool singular_like(std::string_view w) { return !w.ends_with('s') && !w.ends_with('x'); }

CodeSpan span_of(std::string_view paragraph, std::string_view chunk) {
  const auto start = static_cast<std::size_t>(chunk.data() - paragraph.data());
  return {start, start + chunk.size(), CodeKind::Identifier};
}

}  // namespace

std::vector<CodeSpan> announced_names(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const std::span<const std::string_view> chunks = paragraph.words();
  std::vector<CodeSpan> out;
  for (std::size_t k = 0; k + 2 < chunks.size(); ++k) {
    const int announced = announcer_at(chunks, k);
    if (announced == 1 && name_like(chunks[k + 1]) && singular_verb_at(chunks, k + 2)) {
      out.push_back(span_of(p, chunks[k + 1]));
    } else if (announced == 2 && k + 4 < chunks.size() && (chunks[k + 2] == "et" || chunks[k + 2] == "ou") &&
               name_like(chunks[k + 1]) && name_like(chunks[k + 3]) && singular_like(chunks[k + 1]) &&
               singular_like(chunks[k + 3]) && ascii::one_of(kPluralVerbs, chunks[k + 4])) {
      out.push_back(span_of(p, chunks[k + 1]));
      out.push_back(span_of(p, chunks[k + 3]));
    }
  }
  return out;
}

}  // namespace elvarin::prose_code
