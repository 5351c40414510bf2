#include "prose_code/synopsis_ellipses.h"

#include <array>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// A synopsis names a few operands; a longer run of words is prose.
constexpr std::size_t kMostOperands = 10;

// Words of a French sentence that no operand is.
constexpr auto kFunctionWords = std::to_array<std::string_view>(
    {"à",  "au",  "aux",   "avec",  "ce",     "dans", "de",   "des", "du",    "elle", "en",   "est",  "et",
     "il", "la",  "le",    "les",   "ne",     "ou",   "par",  "pas", "pour",  "puis", "que",  "qui",  "sur",
     "un", "une", "ainsi", "aussi", "encore", "etc",  "sans", "si",  "suite", "tout", "tous", "voir", "y"});

bool function_word(std::string_view w) {
  if (w.starts_with("d'") || w.starts_with("l'") || w.starts_with("d’") || w.starts_with("l’")) return true;
  for (std::string_view f : kFunctionWords)
    if (f == w) return true;
  return false;
}

// An operand of a synopsis: a word, an option or a bracket, with no mark of a sentence after it.
bool operand(std::string_view c) {
  static constexpr std::string_view kSentenceMarks = ",;:.!?";
  return !c.empty() && kSentenceMarks.find(c.back()) == std::string_view::npos && !function_word(c);
}

bool command_name(std::string_view c) {
  if (c.empty() || !ascii::lower(c[0]) || function_word(c)) return false;
  for (char ch : c)
    if (!ascii::lower(ch) && !ascii::digit(ch) && ch != '_' && ch != '-' && ch != '.') return false;
  return true;
}

// The capital that opens the description: ASCII, or a Latin-1 capital in UTF-8 (« Écrire »).
bool capital(std::string_view c) {
  return ascii::upper(c[0]) || (c.size() >= 2 && static_cast<unsigned char>(c[0]) == 0xC3 &&
                                static_cast<unsigned char>(c[1]) >= 0x80 && static_cast<unsigned char>(c[1]) <= 0x9E);
}

}  // namespace

std::vector<CodeSpan> synopsis_ellipses(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const std::span<const std::string_view> chunks = paragraph.words();
  if (chunks.size() < 3 || !command_name(chunks[0])) return {};
  for (std::size_t k = 1; k < chunks.size() && k <= kMostOperands; ++k) {
    if (chunks[k] == "...") {
      const bool closes = k + 1 == chunks.size() || capital(chunks[k + 1]);
      if (k < 2 || !closes) return {};
      const auto start = static_cast<std::size_t>(chunks[k].data() - p.data());
      return {{start, start + 3, CodeKind::Pattern}};
    }
    if (!operand(chunks[k])) return {};
  }
  return {};
}

}  // namespace elvarin::prose_code
