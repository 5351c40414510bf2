#include "prose_code/punctuated_signs.h"

#include <algorithm>
#include <array>

#include "common/ascii.h"
#include "common/case_map.h"
#include "common/chars.h"

namespace elvarin::prose_code {

namespace {

// Signs a sentence may name; a named one is at most this long (« ;; », « && », « ??? »).
constexpr std::string_view kSigns = "|&;:!?*<>/=+-~^%#@\\";
constexpr std::size_t kMaxSignRun = 3;
// The special parameters of the shell: « $ » and one of these (not a digit: « $2, » is money).
constexpr std::string_view kShellParameters = "?!#@*$-";
constexpr std::size_t kMaxSchemeLetters = 12;
// Words right before the name of a scheme or of a prompt.
constexpr auto kSchemeWords =
    std::to_array<std::string_view>({"mécanisme", "schéma", "préfixe", "protocole", "invite", "commande"});

// Words right before a sign that they name or take as their object.
constexpr auto kNamingWords = std::to_array<std::string_view>(
    {"opérateur", "opérateurs", "caractère", "caractères", "joker", "jokers", "signe", "signes", "symbole", "symboles",
     "interne", "internes", "par", "de", "un", "le", "généralement", "habituellement", "normalement"});

bool all_signs(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return kSigns.find(c) != std::string_view::npos; });
}
bool punctuation(char c) { return c == ',' || c == '.'; }
// « ;, », « !. »: a short run of signs and the sentence's comma or full stop.
bool punctuated_sign(std::string_view c) {
  return c.size() >= 2 && c.size() <= kMaxSignRun + 1 && punctuation(c.back()) && all_signs(c.substr(0, c.size() - 1));
}
// « & », « && », « *, »: a sign standing as an item of a list.
bool sign_item(std::string_view c) {
  if (!c.empty() && c.back() == ',') c.remove_suffix(1);
  return c.size() <= kMaxSignRun && all_signs(c);
}
// « 1, », « A, »: one character listed before the sign (« (a, b, A, 1, !, ...) »).
bool one_character_item(std::string_view c) { return c.size() == 2 && c[1] == ',' && c[0] > ' ' && c[0] < 0x7F; }

// « ??? », « !! »: what a program writes for a value it lacks, not the sentence's marks.
bool question_marks(std::string_view c) {
  return c.size() > 1 && std::all_of(c.begin(), c.end(), [](char m) { return m == '?' || m == '!'; });
}

class Reader {
 public:
  explicit Reader(const Paragraph& p) : p_(p.text()), chunks_(p.words()) {}

  std::vector<CodeSpan> run() {
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
      const std::string_view c = chunks_[i];
      if (punctuated_sign(c) && named(i)) add(i, c.size() - 1, CodeKind::Key);
      if (const std::size_t n = shell_parameter(c)) add(i, n, CodeKind::Variable);
      if (const std::size_t n = scheme(c); n > 0 && names_scheme(i)) add(i, n, CodeKind::Identifier);
      if (question_marks(c) && at(i - 1) == "\u00AB" && at(i + 1).starts_with("\u00BB"))
        add(i, c.size(), CodeKind::Key);
    }
    return out_;
  }

 private:
  // The chunk at i, empty out of range (i - 1 at the first chunk wraps to out of range).
  std::string_view at(std::size_t i) const { return i < chunks_.size() ? chunks_[i] : std::string_view(); }
  // The first `bytes` of the chunk at i.
  void add(std::size_t i, std::size_t bytes, CodeKind kind) {
    const auto start = static_cast<std::size_t>(chunks_[i].data() - p_.data());
    out_.push_back({start, start + bytes, kind});
  }

  // After a word that names it, in a list of signs or characters, or coordinated with a sign
  // (« les jokers * et ?, », « les commandes / et !. »); a colon that ends an interface label
  // (« les boutons À :, Cc : », « le champ Où :. »).
  bool named(std::size_t i) const {
    const std::string_view previous = at(i - 1);
    if (chunks_[i].size() == 2 && chunks_[i][0] == ':' && label_before(i)) return true;
    if (ascii::one_of(kNamingWords, case_map::lower(previous))) return true;
    if (previous.ends_with(',') && (sign_item(previous) || one_character_item(previous))) return true;
    if ((previous == "et" || previous == "ou") && sign_item(at(i - 2))) return true;
    return sign_item(at(i + 1));
  }

  // Whether the word before the colon at i is an interface label written with the French space
  // before its colon: it begins with a capital (after an opening bracket) and a word of the
  // sentence goes before it, so that it does not open the sentence (« Attention :, » does).
  bool label_before(std::size_t i) const {
    if (i < 2) return false;
    std::string_view label = at(i - 1);
    while (!label.empty() && label.front() == '(') label.remove_prefix(1);
    if (!starts_upper(label)) return false;
    const std::string_view before = at(i - 2);
    return !before.empty() && std::string_view(".!?").find(before.back()) == std::string_view::npos;
  }

  // The length of « $? » at the start of the chunk when nothing but a comma, a full stop, a
  // semicolon or a closing parenthesis follows it; 0 otherwise.
  static std::size_t shell_parameter(std::string_view c) {
    if (c.size() < 2 || c[0] != '$' || kShellParameters.find(c[1]) == std::string_view::npos) return 0;
    const std::string_view rest = c.substr(2);
    return rest.empty() || (rest.size() == 1 && (punctuation(rest[0]) || rest[0] == ';' || rest[0] == ')')) ? 2 : 0;
  }

  // « news: »: lower-case letters glued to a colon.
  static bool scheme_name(std::string_view s) {
    if (s.size() < 2 || s.size() > kMaxSchemeLetters + 1 || s.back() != ':') return false;
    return std::all_of(s.begin(), s.end() - 1, ascii::lower);
  }

  // The length of « news: » in « news:. » or « boot:, », the colon glued to the sentence's
  // punctuation as French never writes it; 0 otherwise.
  static std::size_t scheme(std::string_view c) {
    return !c.empty() && punctuation(c.back()) && scheme_name(c.substr(0, c.size() - 1)) ? c.size() - 1 : 0;
  }

  // After a word that names a scheme or a prompt, or in a paragraph that names another scheme
  // (« le mécanisme nntp: est déconseillé en faveur de celui news:. »); « par exemple:, » stays
  // a fault.
  bool names_scheme(std::size_t i) const {
    if (ascii::one_of(kSchemeWords, case_map::lower(at(i - 1)))) return true;
    for (std::size_t j = 0; j < chunks_.size(); ++j)
      if (j != i && scheme_name(chunks_[j])) return true;
    return false;
  }

  std::string_view p_;
  std::span<const std::string_view> chunks_;
  std::vector<CodeSpan> out_;
};

// Whether a sign stands right before a comma, a full stop or a closing French quotation mark,
// or « $ » before a sign: most paragraphs have none, and need no reading.
bool worth_reading(std::string_view p) {
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    if (p[i] == '$' && kShellParameters.find(p[i + 1]) != std::string_view::npos) return true;
    if (kSigns.find(p[i]) == std::string_view::npos) continue;
    const std::string_view after = p.substr(i + 1);
    if (punctuation(after[0])) return true;
    for (std::string_view quote : {" \u00BB", "\u00A0\u00BB", "\u202F\u00BB"})
      if (after.starts_with(quote)) return true;
  }
  return false;
}

}  // namespace

std::vector<CodeSpan> punctuated_signs(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  if (!worth_reading(p)) return {};
  return Reader(paragraph).run();
}

}  // namespace elvarin::prose_code
