#include "prose_code/interface_names.h"

#include <array>
#include <cstddef>
#include <optional>

#include "prose_code/name_words.h"
#include "prose_code/word_spans.h"

namespace elvarin::prose_code {

namespace {

// The words that name a piece of the interface, each with the space that follows it.
constexpr auto kNamingWords = std::to_array<std::string_view>(
    {"boîte de dialogue ", "boîtes de dialogue ", "option ", "options ", "onglet ", "commande ", "bouton ", "boutons ",
     "case ", "cases ", "menu ", "zone ", "zones ", "champ ", "icône ", "entrée "});
// The article before them: the help names one entry, « la zone X », « l'option X ».
constexpr auto kArticles =
    std::to_array<std::string_view>({"le ", "la ", "les ", "l'", "l\u2019", "Le ", "La ", "Les ", "L'", "L\u2019"});
constexpr std::size_t kMaxNameWords = 4;

bool after_article(std::string_view p, std::size_t at) {
  for (std::string_view a : kArticles)
    if (at >= a.size() && p.substr(at - a.size(), a.size()) == a && (at == a.size() || p[at - a.size() - 1] == ' '))
      return true;
  return false;
}

// The end of the name that starts at `start`: right before the relative « qui » that follows it
// within a few words; `start` when nothing ends it so.
std::size_t name_end(std::string_view p, std::size_t start) {
  std::size_t at = start;
  for (std::size_t words = 0; words < kMaxNameWords && at < p.size(); ++words) {
    const std::string_view word = word_at(p, at);
    if (word.empty() || word.find_first_of(kNameStops) != std::string_view::npos) return start;
    const std::size_t end = at + word.size();
    if (end >= p.size()) return start;
    if (word_at(p, end + 1) == "qui") return end;
    at = end + 1;
  }
  return start;
}

}  // namespace

std::vector<CodeSpan> interface_names(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  return word_spans(p, kNamingWords, [p](std::size_t at, std::string_view naming) -> std::optional<CodeSpan> {
    const std::size_t start = at + naming.size();
    if (!after_article(p, at) || !capitalised(word_at(p, start))) return std::nullopt;
    const std::size_t end = name_end(p, start);
    if (end == start) return std::nullopt;
    return CodeSpan{start, end, CodeKind::Label};
  });
}

}  // namespace elvarin::prose_code
