#include "prose_code/formula_signs.h"

#include "common/ascii.h"

#include <algorithm>
#include <array>

namespace elvarin::prose_code {

namespace {

// A term is short: a longer piece is a word or a path.
constexpr std::size_t kMaxTermBytes = 24;

// Greek letters (U+0391–U+03C9) start with the bytes CE or CF in UTF-8.
bool greek_lead(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == 0xCE || b == 0xCF;
}

// Only letters, digits, signs of formulas and Greek letters.
bool term_chars(std::string_view t) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (ascii::letter(c) || ascii::digit(c) || std::string_view("()[].^*/'+-_=").find(c) != std::string_view::npos)
      continue;
    if (greek_lead(c) && i + 1 < t.size()) {
      ++i;
      continue;
    }
    return false;
  }
  return true;
}

bool plain_number(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return ascii::digit(c) || c == '.' || c == ','; });
}

// French words of one or two letters that a minus sign may stand beside in prose (« - si
// paramétré sur 0 », « - il s'agit »).
constexpr auto kShortWords = std::to_array<std::string_view>(
    {"au", "ce", "de", "du", "en", "et", "il", "la", "le", "ne", "ni", "on", "ou", "sa", "se", "si", "un", "y", "à"});

// The term without the brackets that open or close it: « (A » is « A », « Page) » is « Page ».
std::string_view unbracketed(std::string_view t) {
  while (!t.empty() && (t.front() == '(' || t.front() == '[')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ')' || t.back() == ']' || t.back() == ',')) t.remove_suffix(1);
  return t;
}

// Marks of mathematics inside a term: a digit, a bracket within it, a dot, a power, a product,
// a Greek letter (« tn-1 », « yn(0) », « B.i », « -π/2 », « SR-1C)X »).
bool math_marks(std::string_view t) {
  return !t.empty() && term_chars(t) && !plain_number(t) &&
         (t.find_first_of("0123456789()[].^*") != std::string_view::npos ||
          std::any_of(t.begin(), t.end(), greek_lead));
}

// A letter naming a value, or two lower-case letters that make no French word (« tn »).
bool short_name(std::string_view t) {
  if (t.size() == 1) return ascii::letter(t[0]);
  return t.size() == 2 && std::all_of(t.begin(), t.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
         std::find(kShortWords.begin(), kShortWords.end(), t) == kShortWords.end();
}

// Two terms of mathematics: both marked, a marked one beside a short name, or two letters
// (« A - B »).
bool math_terms(std::string_view left, std::string_view right) {
  if (left.size() > kMaxTermBytes || right.size() > kMaxTermBytes) return false;
  const std::string_view l = unbracketed(left), r = unbracketed(right);
  const bool ml = math_marks(l), mr = math_marks(r);
  if (ml && mr) return true;
  if (ml || mr) return short_name(ml ? r : l);
  return l.size() == 1 && r.size() == 1 && ascii::letter(l[0]) && ascii::letter(r[0]);
}

// A bracketed operation is short: « (n + 1) », « (largeur * 2) ».
constexpr std::size_t kMaxBracketedBytes = 48;

// Whether [open, close] of the paragraph is a bracketed operation: the brackets hold a sign of
// arithmetic between spaces (« (n + 1) »), not words of an aside (« (voir plus haut) »).
bool operation_inside(std::string_view p, std::size_t open, std::size_t close) {
  if (close <= open || close - open > kMaxBracketedBytes) return false;
  const std::string_view inside = p.substr(open + 1, close - open - 1);
  for (std::string_view sign : {" + ", " - ", " * ", " / ", " × ", " = "})
    if (inside.find(sign) != std::string_view::npos) return true;
  return false;
}

// The term left of the sign at `at` closes a bracketed operation (« (n + 1) - 2 »), or the term
// right of it opens one (« 2 - (n * 3) »).
bool bracketed_before(std::string_view p, std::size_t at) {
  if (at == 0 || p[at - 1] != ')') return false;
  const std::size_t open = p.rfind('(', at - 1);
  return open != std::string_view::npos && operation_inside(p, open, at - 1);
}
bool bracketed_after(std::string_view p, std::size_t right) {
  if (right >= p.size() || p[right] != '(') return false;
  const std::size_t close = p.find(')', right);
  return close != std::string_view::npos && operation_inside(p, right, close);
}

// A term that an operation may stand beside: a number, a name of one letter or two, or a
// marked term.
bool operand(std::string_view t) {
  const std::string_view u = unbracketed(t);
  return plain_number(u) || short_name(u) || math_marks(u);
}

}  // namespace

std::vector<CodeSpan> formula_signs(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  for (std::size_t at = p.find(" - "); at != std::string_view::npos; at = p.find(" - ", at + 1)) {
    const std::size_t sign = at + 1;
    const std::size_t left_start = p.rfind(' ', at == 0 ? 0 : at - 1);
    const std::size_t from = left_start == std::string_view::npos ? 0 : left_start + 1;
    const std::size_t right_end = std::min(p.find(' ', sign + 2), p.size());
    const std::string_view left = p.substr(from, at - from);
    const std::string_view right = p.substr(sign + 2, right_end - sign - 2);
    const bool operation = (bracketed_before(p, at) && (bracketed_after(p, sign + 2) || operand(right))) ||
                           (bracketed_after(p, sign + 2) && operand(left));
    if (operation || math_terms(left, right)) out.push_back({sign, sign + 1, CodeKind::Pattern});
  }
  return out;
}

}  // namespace elvarin::prose_code
