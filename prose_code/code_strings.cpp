#include "prose_code/code_strings.h"

#include <algorithm>
#include <array>

#include "common/ascii.h"
#include "common/case_map.h"
#include "common/utf8.h"
#include "prose_code/cell_ranges.h"
#include "common/chars.h"
#include "prose_code/format_lists.h"
#include "prose_code/formula_lines.h"
#include "prose_code/quoted_names.h"
#include "prose_code/value_lists.h"

namespace elvarin::prose_code {

namespace {

// A quoted code value is short; a longer string is a phrase.
constexpr std::size_t kMaxCodeBytes = 40;
// A string without blanks is one name however long it is: longer ones are code by their form
// alone (« "Nomdebasededonnées.Tabledebasededonnées.Nomdechamp" »).
constexpr std::size_t kMaxBlanklessCodeBytes = 80;
// The words that tell what a search pattern finds: « "cri\." trouve "cri." mais pas "crier" »,
// « correspond à la fois à "biais" et "bras" ».
constexpr auto kFindWords = std::to_array<std::string_view>(
    {"trouve", "trouvent", "trouvera", "mais", "pas", "correspond", "correspondent", "correspondra"});
// Words that may stand beside them: « à la fois », « mais pas au mot », « ni aux », « trouve
// uniquement le mot ».
constexpr auto kFindLinks =
    std::to_array<std::string_view>({"au", "aux", "fois", "la", "le", "mot", "mots", "ne", "ni", "uniquement"});
constexpr std::size_t kMaxFindGapBytes = 32;

// Words after which a quoted lower-case word is a value: « l’option "sec" », « égal à "black" »;
// singular only: « des valeurs "fixes" » is an adjective in quotes.
constexpr auto kValueWords =
    std::to_array<std::string_view>({"argument", "chaîne", "drapeau", "mode", "mot-clé", "option", "paramètre",
                                     "propriété", "type", "valeur", "vaut", "égal", "égale"});
// Words that may stand between the value word and the string, or between listed strings.
constexpr auto kLinkWords = std::to_array<std::string_view>({"and", "de", "et", "ou", "or", "soit", "à"});
// An array of strings in brackets is short: « ["on" "off"] ».
constexpr std::size_t kMaxArrayBytes = 200;
// Listed strings are close to one another: « "l", "i" ou "s" ».
constexpr std::size_t kMaxListGapBytes = 12;

// « Aucun(e) », « fichier(s) »: a plural or feminine mark, no code.
std::string_view without_mark(std::string_view s) {
  const std::size_t open = s.rfind('(');
  if (open == std::string_view::npos || open == 0 || s.back() != ')' || s.size() - open > 4) return s;
  const std::string_view mark = s.substr(open + 1, s.size() - open - 2);
  return std::all_of(mark.begin(), mark.end(), ascii::lower) ? s.substr(0, open) : s;
}

// A prefix of capitals before a word (« SFDocuments », « XPropertySet »): the name of a module
// or an interface.
bool capital_prefix(std::string_view s) {
  std::size_t caps = 0;
  while (caps < s.size() && ascii::upper(s[caps])) ++caps;
  std::size_t lower = caps;
  while (lower < s.size() && ascii::lower(s[lower])) ++lower;
  return caps >= 2 && lower - caps >= 3;
}

// Capitals inside a word: « SheetY », « NaN », « eBook », « MarkerFaceColor » are identifiers;
// a name of two capitalised parts (« LibreOffice », « LineStyle ») is only one after a value word.
bool identifier_case(std::string_view s) {
  if (capital_prefix(s)) return true;
  std::size_t humps = ascii::upper(s.front()) ? 1 : 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (ascii::upper(s[i]) && ascii::lower(s[i - 1])) ++humps;
  if (humps == 0 || (humps == 1 && ascii::upper(s.front()))) return false;
  return humps >= 3 || ascii::lower(s.front()) || ascii::upper(s.back());
}

// One piece of a string (no space in it) that is code by its form alone.
bool code_by_form(std::string_view piece) {
  const std::string_view s = without_mark(piece);
  const std::u32string chars = code_points(s);
  const bool letters = std::any_of(chars.begin(), chars.end(), [](char32_t c) { return is_alphabetic(c); });
  if (!letters || chars.size() == 1) return true;                  // "0", "(", "25-01-2001"; "r", "A"
  if (s.front() == '&') return true;                               // "&H", "&o": the prefix of a base
  if (std::any_of(s.begin(), s.end(), ascii::digit)) return true;  // "4-3i", "2x", "Tableau1.A1:E4"
  if (s.find_first_of("+*/\\=<>{}[]()|_~^$%#@;:?") != std::string_view::npos) return true;  // "x+yi", "(?I)"
  for (std::size_t i = 1; i + 1 < s.size(); ++i)
    if (s[i] == '.' && s[i - 1] != '.' && s[i + 1] != '.') return true;  // "A1.B2", not "etc..."
  return identifier_case(s);
}

bool code_by_form_all(std::string_view s) {
  // An operator anywhere makes an expression: « LHS = RHS », « a < b ».
  if (s.find_first_of("=+*/\\<>{}[]|^$%#@") != std::string_view::npos) return true;
  bool any = false;
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t end = std::min(s.find(' ', pos), s.size());
    if (end > pos) {
      if (!code_by_form(s.substr(pos, end - pos))) return false;
      any = true;
    }
    pos = end + 1;
  }
  return any;
}

bool lower_ascii_word(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return ascii::lower(c) || c == '-'; });
}

// The words of `text` from its end, lower-cased, at most `n`.
std::vector<std::string> last_words(std::string_view text, std::size_t n) {
  std::vector<std::string> out;
  std::size_t end = text.size();
  while (out.size() < n && end > 0) {
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == ',' || text[end - 1] == '\'')) --end;
    std::size_t start = end;
    while (start > 0 && text[start - 1] != ' ' && text[start - 1] != ',' && text[start - 1] != '\'' &&
           text[start - 1] != '"' && text[start - 1] != '(')
      --start;
    if (start == end) break;
    out.push_back(case_map::lower(text.substr(start, end - start)));
    end = start;
  }
  return out;
}

// A value word ends the text, maybe followed by link words: « égal à », « de type ».
bool after_value_word(std::string_view before) {
  for (const std::string& w : last_words(before, 3)) {
    if (ascii::one_of(kValueWords, w)) return true;
    if (!ascii::one_of(kLinkWords, w)) return false;
  }
  return false;
}

// Verbs that give the result of a formula: « =DROITEB("bureau";3) renvoie "eau" ».
constexpr auto kResultWords = std::to_array<std::string_view>({"donne", "renvoie", "retourne"});

// A paragraph that opens with a call of a function in capitals, maybe after « = »
// (« =ROMAIN(999;4) », « DROITEB("bureau";3) »): an example of a formula.
bool opens_with_formula(std::string_view p) {
  std::size_t i = p.starts_with('=') ? 1 : 0;
  const std::size_t name = i;
  while (i < p.size() && (ascii::upper(p[i]) || ascii::digit(p[i]) || p[i] == '.' || p[i] == '_')) ++i;
  return i - name >= 2 && ascii::upper(p[name]) && i < p.size() && p[i] == '(';
}

// The string a formula example gives as its result, written in the program's own quotes
// (« =DROITEB("bureau";3) renvoie "eau" », « =ASC("LibreOffice") renvoie la chaîne
// "LibreOffice" »).
bool formula_result(std::string_view p, std::size_t open) {
  if (!opens_with_formula(p)) return false;
  const std::vector<std::string> words = last_words(p.substr(0, open), 3);
  if (!words.empty() && ascii::one_of(kResultWords, words.front())) return true;
  return words.size() == 3 && words[0] == "chaîne" && ascii::one_of(kResultWords, words[2]);
}

// A string that a formula of the paragraph holds, quoted again in the prose that tells what
// it does, whatever its case (« =CONCAT("Hello ", A1:C3) concatène la chaîne "Hello" »,
// « ="Mon nom est""John Doe""." renvoie … "John Doe" »).
bool held_by_formula(std::string_view p, std::size_t open, std::size_t close) {
  const std::string_view inner = p.substr(open + 1, close - open - 1);
  if (inner.empty()) return false;
  for (std::size_t at = p.find('='); at != std::string_view::npos; at = p.find('=', at + 1)) {
    if (at + 1 >= p.size() || !(p[at + 1] == '"' || ascii::upper(p[at + 1])) || (at > 0 && p[at - 1] != ' ')) continue;
    const std::size_t end = formula_end(p, at);
    if (open >= at && open < end) continue;
    const std::string formula = case_map::lower(p.substr(at, end - at));
    if (formula.find("\"" + case_map::lower(inner)) != std::string::npos) return true;
  }
  return false;
}

// Verbs that tell what a search or a criterion matches, read before a test string, with the
// word that must follow them (« commençant par "crayon" », « correspond à "quant" »), or none
// (« contient "abc" »).
struct MatchVerb {
  std::string_view verb;
  std::string_view link;
};
constexpr auto kMatchVerbs = std::to_array<MatchVerb>({
    {"commence", "par"},  {"commencent", "par"}, {"commençant", "par"},  {"débute", "par"},      {"débutant", "par"},
    {"finit", "par"},     {"finissent", "par"},  {"finissant", "par"},   {"termine", "par"},     {"terminent", "par"},
    {"terminant", "par"}, {"correspond", "à"},   {"correspondent", "à"}, {"correspondant", "à"}, {"correspondra", "à"},
    {"égal", "à"},        {"égale", "à"},        {"contient", ""},       {"contiennent", ""},    {"contenant", ""},
    {"trouver", ""},      {"trouve", ""},        {"rechercher", ""},     {"recherchez", ""},
});
// Words that may stand between the verb and the string: « trouver les mots », « ne
// correspondra pas à ».
constexpr auto kMatchLinks = std::to_array<std::string_view>({"chaîne", "la", "le", "les", "mot", "mots", "pas"});
// Words that tell a paragraph holds a search, a filter or a criterion.
constexpr auto kSearchWords =
    std::to_array<std::string_view>({"expression régulière", "expressions régulières", "critère", "filtre", "recherch",
                                     "caractère générique", "caractères génériques"});

// The matching verb that ends `before`, maybe followed by link words; `capital` when the
// string has a capital: a label is often what a dialog « contient », so only the verbs with
// their preposition take it.
bool after_match_verb(std::string_view before, bool capital) {
  const std::vector<std::string> words = last_words(before, 5);
  if (words.size() >= 2 && (words[0] == "critère" || words[0] == "critères"))
    return words[1] == "le" || words[1] == "les" || words[1] == "du" || words[1] == "des";
  std::string_view link;  // the preposition read, if any
  for (const std::string& w : words) {
    for (const MatchVerb& m : kMatchVerbs)
      if (w == m.verb) return m.link == link && (!capital || !link.empty());
    if ((w == "par" || w == "à") && link.empty())
      link = w == "par" ? "par" : "à";
    else if (!ascii::one_of(kMatchLinks, w))
      return false;
  }
  return false;
}

// A paragraph that holds a search: a word of them or a range of cells a criterion reads.
bool holds_search(std::string_view p) {
  const std::string lower = case_map::lower(p);
  return std::any_of(kSearchWords.begin(), kSearchWords.end(),
                     [&](std::string_view w) { return lower.find(w) != std::string::npos; }) ||
         !cell_ranges_in(p).empty();
}

// A one-word test string of a search or a criterion: « les cellules de A2:A6 commençant par
// "crayon" », « le critère "Dupont" »; a French phrase or title in quotes stays French.
bool search_test_string(std::string_view p, std::size_t open, std::string_view inner) {
  if (inner.empty() || inner.size() > kMaxCodeBytes || inner.find(' ') != std::string_view::npos) return false;
  const bool capital = !ascii::lower(inner.front()) && !(static_cast<unsigned char>(inner.front()) >= 0x80);
  return after_match_verb(p.substr(0, open), capital) && holds_search(p);
}

// Between two listed strings: separators and link words only.
bool list_gap(std::string_view between) {
  if (between.size() > kMaxListGapBytes) return false;
  for (std::size_t pos = 0; pos < between.size();) {
    const std::size_t end = std::min(between.find_first_of(" ,;/", pos), between.size());
    if (end > pos && !ascii::one_of(kLinkWords, between.substr(pos, end - pos))) return false;
    pos = end + 1;
  }
  return true;
}

bool opens_string(std::string_view p, std::size_t i) {
  if (i + 1 >= p.size() || p[i + 1] == ' ' || p[i + 1] == '"') return false;
  if (i == 0) return true;
  const char before = p[i - 1];
  return !(ascii::lower(before) || ascii::upper(before) || ascii::digit(before));
}

// A closing quote is not glued to a letter or digit: « "a"b » is no string.
bool closes_string(std::string_view p, std::size_t i) {
  if (i + 1 >= p.size()) return true;
  const char after = p[i + 1];
  return !(ascii::lower(after) || ascii::upper(after) || ascii::digit(after));
}

// Between a pattern and what it finds: « trouve », « mais pas », with link words.
bool find_gap(std::string_view between) {
  if (between.size() > kMaxFindGapBytes) return false;
  bool finds = false;
  for (std::size_t pos = 0; pos < between.size();) {
    const std::size_t end = std::min(between.find_first_of(" ,", pos), between.size());
    const std::string_view word = between.substr(pos, end - pos);
    if (!word.empty()) {
      const std::string lower = case_map::lower(word);  // « Correspond aux mots » opens an entry
      if (ascii::one_of(kFindWords, lower))
        finds = true;
      else if (!ascii::one_of(kLinkWords, lower) && !ascii::one_of(kFindLinks, lower))
        return false;
    }
    pos = end + 1;
  }
  return finds;
}

// A word a pattern matches, written in the entry that opens with what it finds: « Correspond
// aux mots "constitution" et… »; a label with its capital stays French.
bool opens_with_match(std::string_view p, std::size_t open, std::string_view inner) {
  return !inner.empty() && ascii::lower(inner.front()) && inner.find(' ') == std::string_view::npos &&
         (p.starts_with("Correspond") || p.starts_with("Trouve")) && find_gap(p.substr(0, open));
}

// A word a pattern looks for, followed by what may come after it: « "tous" suivi de n'importe
// quel caractère ».
bool before_any_character(std::string_view p, std::size_t close) {
  const std::string_view rest = p.substr(close + 1, kMaxFindGapBytes + 8);
  if (!rest.starts_with(" suivi")) return false;
  return rest.find("n'importe quel") != std::string_view::npos ||
         rest.find("n\u2019importe quel") != std::string_view::npos;
}

// An argument written after the name of a method with capitals inside it, without parentheses:
// « CreateScriptService "Document" ».
bool after_method_name(std::string_view p, std::size_t open) {
  if (open < 2 || p[open - 1] != ' ') return false;
  const std::string_view before = p.substr(0, open - 1);
  const std::size_t start = before.rfind(' ') == std::string_view::npos ? 0 : before.rfind(' ') + 1;
  const std::string_view word = before.substr(start);
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return ascii::letter(c); }) &&
         identifier_case(word);
}

// The name of a control character in parentheses after its code point: « U+0007 ("BEL") ».
bool after_code_point(std::string_view p, std::size_t open) {
  if (open < 2 || p[open - 1] != '(') return false;
  const std::string_view before = p.substr(0, p.find_last_not_of(' ', open - 2) + 1);
  const std::size_t start = before.rfind(' ') == std::string_view::npos ? 0 : before.rfind(' ') + 1;
  const std::string_view point = before.substr(start);
  return point.size() >= 6 && point.starts_with("U+") &&
         std::all_of(point.begin() + 2, point.end(), [](char c) { return ascii::digit(c) || (c >= 'A' && c <= 'F'); });
}

// « nnn... »: a placeholder whose digits go on.
std::string_view without_dots(std::string_view s) { return s.ends_with("...") ? s.substr(0, s.size() - 3) : s; }

// Whether the string between the quotes at `open` and `close` is code; `previous_end` is the
// end of the last code string, or npos.
bool is_code_string(std::string_view p, std::size_t open, std::size_t close, std::size_t previous_end,
                    const KnownWord& known) {
  const std::string_view inner = p.substr(open + 1, close - open - 1);
  if (inner.size() > kMaxBlanklessCodeBytes || !utf8::is_valid(inner)) return false;
  if (inner.size() > kMaxCodeBytes) return inner.find(' ') == std::string_view::npos && code_by_form_all(inner);
  if (code_by_form_all(inner)) return true;
  if (after_code_point(p, open) || after_method_name(p, open) || opens_with_match(p, open, inner)) return true;
  if (inner.find(' ') == std::string_view::npos && before_any_character(p, close)) return true;
  if (previous_end != std::string_view::npos && inner.find(' ') == std::string_view::npos &&
      find_gap(p.substr(previous_end, open - previous_end)))
    return true;
  const std::string_view before = p.substr(0, p.find_last_not_of(' ', open == 0 ? 0 : open - 1) + 1);
  // conversion = "double", {"on"} | "off", "top" | "left"
  if (open > 0 && (before.ends_with('=') || before.ends_with('|') || before.ends_with('{'))) return true;
  if (const std::size_t next = p.find_first_not_of(' ', close + 1); next != std::string_view::npos && p[next] == '|')
    return true;
  if (formula_result(p, open) || held_by_formula(p, open, close)) return true;
  if (search_test_string(p, open, inner)) return true;
  if (std::string_view word = without_dots(inner); lower_ascii_word(word) && !known(word)) return true;  // "nnn..."
  if (capital_code(inner) && after_value_word(p.substr(0, open))) return true;  // la chaîne "ABC"
  if (!lower_ascii_word(inner)) return false;
  return after_value_word(p.substr(0, open)) ||
         (previous_end != std::string_view::npos && list_gap(p.substr(previous_end, open - previous_end)));
}

// A paragraph of quoted strings, separators and link words only is a table cell of values or
// the head of an entry naming them: « "mn" ; "min" », « "Marker" or "MarkStyle": ».
bool only_strings(std::string_view p) {
  bool inside = false, any = false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '"') {
      inside = !inside;
      any = true;
    } else if (!inside && ascii::lower(c)) {
      std::size_t end = i;
      while (end < p.size() && ascii::lower(p[end])) ++end;
      if (!ascii::one_of(kLinkWords, p.substr(i, end - i))) return false;
      i = end - 1;
    } else if (!inside && ascii::digit(c) && i > 0 && (p[i - 1] == '(' || ascii::digit(p[i - 1]))) {
      continue;  // the mark of a note: « "Schooner"(2) »
    } else if (!inside && std::string_view(" ,;:/|()[]\t").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return any && !inside;
}

// The end of an SQL statement that opens the paragraph (« SELECT "Adresse" FROM "biblio" »),
// whose strings are names of columns and tables, before the prose after it (« … = x (si le
// champ "Article"…) »); 0 when there is none.
std::size_t sql_statement_end(std::string_view p) {
  if (!p.starts_with("SELECT ")) return 0;
  const std::size_t end = std::min({p.find(" ("), p.find(". "), p.size()});
  return p.substr(0, end).find(" FROM ") == std::string_view::npos ? 0 : end;
}

// Whether the string between `open` and `close` stands in an array of strings written in
// brackets: « la valeur ["on" "off"] ».
bool in_string_array(std::string_view p, std::size_t open, std::size_t close) {
  // The brackets are looked for only as far as an array reaches: read from each string to the
  // paragraph's ends, a long paragraph of strings cost the square of its length.
  const std::size_t from = close > kMaxArrayBytes ? close - kMaxArrayBytes : 0;
  if (from > open) return false;
  const std::size_t found = p.substr(from, open + 1 - from).rfind('[');
  if (found == std::string_view::npos) return false;
  const std::size_t left = from + found;
  const std::size_t right = p.substr(0, left + kMaxArrayBytes + 1).find(']', close);
  if (right == std::string_view::npos) return false;
  const std::string_view inner = p.substr(left + 1, right - left - 1);
  return inner.find_first_of("[]") == std::string_view::npos && only_strings(inner);
}

// A quoted string; `foreign` when only its name or its list makes it code (a list of names
// can take that back), `named` when its name alone does, `code` when its form or its place does.
struct Candidate {
  std::size_t open;
  std::size_t close;
  bool code;
  bool foreign;
  bool named;
};

// One word of ASCII letters (« "Pie" », « "Base" »), the shape of a value in a list.
bool one_word(std::string_view s) {
  return !s.empty() && s.size() <= kMaxCodeBytes &&
         std::all_of(s.begin(), s.end(), [](char c) { return ascii::lower(c) || ascii::upper(c) || c == '-'; });
}

// Capitals quoted again without the sign a code string before them had: « l'expression "CAL:".
// Si "CAL" n'est pas spécifié ».
bool names_code_before(std::string_view p, const std::vector<Candidate>& before, std::string_view inner) {
  if (!capital_code(inner)) return false;
  return std::any_of(before.begin(), before.end(), [&](const Candidate& c) {
    const std::string_view code = p.substr(c.open + 1, c.close - c.open - 1);
    return c.code && code.size() > inner.size() && code.starts_with(inner) && !ascii::letter(code[inner.size()]);
  });
}

class StringList {
 public:
  StringList(std::string_view p, std::vector<Candidate>& strings) : p_(p), strings_(strings) {}

  // A one-word string listed next to a one-word code string is a value of the same list,
  // before it as well as after it: « "Pie", "Bar", "Donut" », « ("Base", "Calc", "Writer",
  // etc.) »; a label after a key or an expression stays French (« "Ctrl+C" et "Copier" »).
  void spread() {
    for (std::size_t i = 1; i < strings_.size(); ++i) take_from(i, i - 1);
    for (std::size_t i = strings_.size(); i-- > 1;) take_from(i - 1, i);
  }

  // A list that holds as many short acronyms as names French lacks names things (« les
  // licences "GPL", "BSD" et "Artistic" »): its names are no values, unless its sentence
  // announces values. One acronym among many
  // such names is a value too (« "Pie", "Donut", "Column", "XY", "Bubble" »).
  void keep_lists_of_names() {
    for (std::size_t first = 0; first < strings_.size();) {
      std::size_t last = first;
      while (last + 1 < strings_.size() && linked(last, last + 1)) ++last;
      std::size_t acronyms = 0, named = 0;
      for (std::size_t i = first; i <= last; ++i) {
        if (!strings_[i].code && short_acronym(inner(i))) ++acronyms;
        if (strings_[i].named) ++named;
      }
      // Only acronyms, announced as values: « l'une des valeurs suivantes : "ATS", "BEF", "CYP" ».
      const std::size_t items = last - first + 1;
      const std::string_view before = p_.substr(0, strings_[first].open);
      const bool values = (items >= kMinValueListItems && acronyms == items && announces_values(before)) ||
                          (items >= kMinNamedValues && capitals(first, last) && names_values(before));
      for (std::size_t i = first; i <= last; ++i) {
        if (values) {
          strings_[i].foreign = true;
          continue;
        }
        if (acronyms > 0 && acronyms >= named) strings_[i].foreign = false;
        if (acronyms > 0 && acronyms < named && short_acronym(inner(i))) strings_[i].foreign = true;
      }
      first = last + 1;
    }
  }

  // A run of short strings joined by commas alone, half of them code or shaped as formats,
  // names formats: « "24h short", "24h long", "12h short", "12h long" ».
  void mark_format_runs() {
    for (std::size_t first = 0; first < strings_.size();) {
      std::size_t last = first;
      while (last + 1 < strings_.size() && comma_gap(between(last, last + 1))) ++last;
      const std::size_t items = last - first + 1;
      std::size_t shaped = 0;
      bool short_items = true;
      for (std::size_t i = first; i <= last; ++i) {
        if (marked(i) || format_shaped(inner(i))) ++shaped;
        short_items = short_items && inner(i).size() <= kMaxFormatBytes;
      }
      if (items >= kMinFormatRun && short_items && 2 * shaped >= items)
        for (std::size_t i = first; i <= last; ++i) strings_[i].code = true;
      first = last + 1;
    }
  }

 private:
  bool capitals(std::size_t first, std::size_t last) const {
    for (std::size_t i = first; i <= last; ++i)
      if (!capital_code(inner(i))) return false;
    return true;
  }
  std::string_view between(std::size_t a, std::size_t b) const {
    return p_.substr(strings_[a].close + 1, strings_[b].open - strings_[a].close - 1);
  }
  std::string_view inner(std::size_t i) const {
    return p_.substr(strings_[i].open + 1, strings_[i].close - strings_[i].open - 1);
  }
  bool marked(std::size_t i) const { return strings_[i].code || strings_[i].foreign; }
  bool linked(std::size_t a, std::size_t b) const { return list_gap(between(a, b)); }
  void take_from(std::size_t to, std::size_t from) {
    const std::size_t a = std::min(to, from), b = std::max(to, from);
    if (!marked(to) && marked(from) && one_word(inner(to)) && one_word(inner(from)) && linked(a, b))
      strings_[to].foreign = true;
  }

  std::string_view p_;
  std::vector<Candidate>& strings_;
};

}  // namespace

std::vector<CodeSpan> code_strings(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const KnownWord& known = paragraph.known();
  std::vector<Candidate> strings;
  const bool cell = only_strings(p);
  const std::size_t statement_end = sql_statement_end(p);
  std::size_t previous_end = std::string_view::npos;
  for (std::size_t open = p.find('"'); open != std::string_view::npos;) {
    if (!opens_string(p, open)) {
      open = p.find('"', open + 1);
      continue;
    }
    const std::size_t close = p.find('"', open + 1);
    if (close == std::string_view::npos) break;
    if (closes_string(p, close)) {
      const std::string_view inner = p.substr(open + 1, close - open - 1);
      const bool first_code = cell || close < statement_end || in_string_array(p, open, close) ||
                              is_code_string(p, open, close, previous_end, known);
      const bool code = first_code || names_code_before(p, strings, inner);
      const bool foreign = !code && foreign_code_name(inner, known);
      strings.push_back({open, close, code, foreign, foreign});
      if (code) previous_end = close + 1;
    }
    open = p.find('"', close + 1);
  }
  StringList list(p, strings);
  list.spread();
  list.keep_lists_of_names();
  list.mark_format_runs();
  std::vector<CodeSpan> out;
  for (const Candidate& s : strings)
    if (s.code || s.foreign) out.push_back({s.open, s.close + 1, CodeKind::Quoted});
  return out;
}

}  // namespace elvarin::prose_code
