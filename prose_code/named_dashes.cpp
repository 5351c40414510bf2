#include "prose_code/named_dashes.h"

#include <algorithm>
#include <array>

#include "common/ascii.h"
#include "common/case_map.h"

namespace elvarin::prose_code {

namespace {

// Words after « par » that introduce the mark an argument starts with (« commençant par - »).
constexpr auto kStartWords = std::to_array<std::string_view>(
    {"commençant", "commence", "commencent", "débutant", "débute", "débutent", "précédé", "précédée", "précédés",
     "précédées", "préfixé", "préfixée", "préfixés", "préfixées"});
// Nouns that the mark after them names (« un attribut - », « le double tiret -- »).
constexpr auto kMarkNouns =
    std::to_array<std::string_view>({"attribut", "attributs", "drapeau", "drapeaux", "indicateur", "indicateurs",
                                     "notation", "tiret", "tirets", "préfixe"});
// Determiners: a dash never follows one, the named mark does (« tous les arguments après le -- »).
constexpr auto kDeterminers = std::to_array<std::string_view>({"le", "un", "du", "au", "ce", "chaque"});
// Adjectives that the mark before them goes with (« d’un - initial »).
constexpr auto kPlaceWords =
    std::to_array<std::string_view>({"initial", "initiale", "initiaux", "final", "finale", "finaux"});
// « si - est le premier argument », « donc -- est obligatoire »: a conjunction, the mark as subject, then its verb.
constexpr auto kConjunctions = std::to_array<std::string_view>({"si", "que", "quand", "lorsque", "donc"});
constexpr auto kSubjectVerbs = std::to_array<std::string_view>({"est", "sont", "vaut", "signifie", "désigne"});

bool dash(std::string_view c) { return c == "-" || c == "--"; }
bool code_char(char c) { return ascii::identifier(c) || c == '(' || c == ')'; }

// « ++ », « && »: a sign doubled, as an operator is written.
bool doubled_sign(std::string_view c) {
  return c.size() == 2 && c[0] == c[1] && std::string_view("+-*/&|<>=!").find(c[0]) != std::string_view::npos;
}

// The term without the sentence's full stop or comma after it.
std::string_view term(std::string_view c) {
  while (!c.empty() && (c.back() == '.' || c.back() == ',' || c.back() == ';')) c.remove_suffix(1);
  return c;
}
bool number(std::string_view t) {
  return !t.empty() && ascii::digit(t.front()) &&
         std::all_of(t.begin(), t.end(), [](char c) { return ascii::digit(c) || c == ','; });
}
// A name of code: ASCII letters, digits and « _ », with « _ » inside or a call (« erf(x) »).
bool code_name(std::string_view t) {
  if (t.empty() || !std::all_of(t.begin(), t.end(), code_char)) return false;
  return t.find('_') != std::string_view::npos || (t.find('(') != std::string_view::npos && t.back() == ')');
}

class Reader {
 public:
  explicit Reader(const Paragraph& p) : p_(p.text()), chunks_(p.words()) {}

  std::vector<CodeSpan> run() {
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
      if (!dash(chunks_[i])) continue;
      if (named(i))
        add(i, CodeKind::Key);
      else if (chunks_[i].size() == 1 && minus(i))
        add(i, CodeKind::Pattern);
    }
    return out_;
  }

 private:
  std::string_view at(std::size_t i) const { return i < chunks_.size() ? chunks_[i] : std::string_view(); }
  std::string lower(std::size_t i) const { return case_map::lower(at(i)); }
  void add(std::size_t i, CodeKind kind) {
    const auto start = static_cast<std::size_t>(chunks_[i].data() - p_.data());
    out_.push_back({start, start + chunks_[i].size(), kind});
  }

  bool named(std::size_t i) const {
    if (at(i - 1) == "par" && ascii::one_of(kStartWords, lower(i - 2))) return true;
    if (ascii::one_of(kMarkNouns, lower(i - 1)) || ascii::one_of(kPlaceWords, at(i + 1))) return true;
    if (ascii::one_of(kConjunctions, lower(i - 1)) && ascii::one_of(kSubjectVerbs, at(i + 1))) return true;
    if (ascii::one_of(kDeterminers, lower(i - 1))) return true;
    // « Deux caractères -- indiquent »; a single hyphen there is a dash (« sept caractères - zéros »).
    if (lower(i - 1) == "caractères" && chunks_[i] == "--") return true;
    // The object of a negated verb, read as something (« echo n’interprète pas -- comme »).
    if (at(i - 1) == "pas" && at(i + 1) == "comme") return true;
    return (at(i - 1) == "et" || at(i - 1) == "ou") && doubled_sign(at(i - 2));
  }

  // Between a number and a name of code, or between two names in one pair of parentheses.
  bool minus(std::size_t i) const {
    const std::string_view left = at(i - 1), right = term(at(i + 1));
    if ((number(left) && code_name(right)) || (code_name(left) && number(right))) return true;
    if (left.size() < 2 || left.front() != '(' || !right.ends_with(')')) return false;
    const std::string_view l = left.substr(1), r = right.substr(0, right.size() - 1);
    return std::all_of(l.begin(), l.end(), code_char) && std::all_of(r.begin(), r.end(), code_char) &&
           (code_name(l) || code_name(r));
  }

  std::string_view p_;
  std::span<const std::string_view> chunks_;
  std::vector<CodeSpan> out_;
};

}  // namespace

std::vector<CodeSpan> named_dashes(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  if (p.find(" -") == std::string_view::npos) return {};
  return Reader(paragraph).run();
}

}  // namespace elvarin::prose_code
