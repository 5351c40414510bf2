#include "prose_code/argument_letters.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// The letters that French elides before a vowel (« c’est », « l’arbre »): the apostrophe
// rules would read them as an elided word.
constexpr std::string_view kElidable = "cdjlmnst";

// A call of a function, not a reference to a manual page: the parentheses hold no section
// number (« dup(2) », « ls(1p) »).
bool function_call(std::string_view p, const CodeSpan& s) {
  if (s.kind != CodeKind::Call) return false;
  const std::string_view call = p.substr(s.start, s.end - s.start);
  const std::size_t open = call.find('(');
  if (open == std::string_view::npos || !call.ends_with(')')) return false;
  const std::string_view inner = call.substr(open + 1, call.size() - open - 2);
  return inner.empty() || !ascii::digit(inner.front());
}

// The letter of a chunk such as « c », « (c », « c. », « s, »; npos when the chunk is no lone
// letter that may name an argument.
std::size_t letter_at(std::string_view chunk) {
  std::size_t i = 0;
  while (i < chunk.size() && chunk[i] == '(') ++i;
  std::size_t end = chunk.size();
  while (end > i && std::string_view(".,;:)").find(chunk[end - 1]) != std::string_view::npos) --end;
  if (end != i + 1) return std::string_view::npos;
  return std::string_view(kElidable).find(chunk[i]) != std::string_view::npos ? i : std::string_view::npos;
}

// The next chunk opens where no elision can be: a consonant, a sign, French quotes, a digit.
// Accented letters are taken as vowels (« c était »).
bool no_elision_before(std::string_view next) {
  if (next.empty()) return true;
  const char c = next.front();
  if (next.starts_with("«") || next.starts_with("»")) return true;
  if (static_cast<unsigned char>(c) >= 0x80) return false;
  return !ascii::letter(c) || std::string_view("aeiouyhAEIOUYH").find(c) == std::string_view::npos;
}

// The letter of chunk `k` stands where French could not have elided it: a sign glued after
// it (« l’octet c. »), the end of the paragraph, or a next word that cannot take an elision
// (« t Supprimer le début »). After a number it is a unit (« 5 s »), no witness.
bool stands_unelided(std::span<const std::string_view> chunks, std::size_t k, std::size_t letter) {
  if (k > 0 && ascii::digit(chunks[k - 1].back())) return false;
  const std::string_view next = k + 1 < chunks.size() ? chunks[k + 1] : std::string_view();
  // A list of letters closed by an ellipsis (« a, b, c, ... ») is the alphabet, left to the
  // typography of its ellipsis.
  if (chunks[k].ends_with("...") || next.starts_with("...") || next.starts_with("…")) return false;
  if (letter + 1 < chunks[k].size()) return true;
  return no_elision_before(next);
}

bool beside_call(std::string_view paragraph, std::span<const CodeSpan> found) {
  return std::any_of(found.begin(), found.end(), [&](const CodeSpan& s) { return function_call(paragraph, s); });
}

// Function words, and the words French elides « de » before: never the name of an argument.
constexpr std::array kFunctionWords = std::to_array<std::string_view>(
    {"a",      "abord",  "ailleurs", "ainsi",  "alors", "après",  "au",      "aucun", "aucune", "auprès",  "aussi",
     "autant", "autour", "autre",    "autres", "aux",   "avant",  "avec",    "avoir", "ce",     "de",      "des",
     "du",     "elle",   "elles",    "emblée", "en",    "encore", "ensuite", "entre", "envers", "environ", "est",
     "et",     "eux",    "hors",     "ici",    "il",    "ils",    "la",      "le",    "les",    "ne",      "nous",
     "office", "on",     "ou",       "outre",  "où",    "pas",    "plus",    "que",   "qui",    "se",      "un",
     "une",    "unes",   "uns",      "vous",   "y",     "à",      "être"});

// The word that opens a chunk: lower-case ASCII letters, or any letter beyond ASCII (« état »).
std::string_view leading_word(std::string_view chunk) {
  std::size_t n = 0;
  while (n < chunk.size() && (ascii::lower(chunk[n]) || static_cast<unsigned char>(chunk[n]) >= 0x80)) ++n;
  return chunk.substr(0, n);
}

bool argument_name(std::string_view w) {
  return w.size() >= 2 && ascii::lower(w.front()) && !ascii::one_of(kFunctionWords, w);
}

bool vowel_start(std::string_view w) {
  return !w.empty() && (std::string_view("aeiouy").find(w.front()) != std::string_view::npos || w.starts_with("é") ||
                        w.starts_with("è") || w.starts_with("ê") || w.starts_with("œ"));
}

// The chunk before is the word itself, or the word after an elided article (« d'utilisateur
// utilisateur »).
bool repeats(std::string_view before, std::string_view w) {
  if (before == w) return true;
  if (before.size() <= w.size() || !before.ends_with(w)) return false;
  const std::string_view head = before.substr(0, before.size() - w.size());
  return head.ends_with('\'') || head.ends_with("’");
}

// Whether an elidable letter stands alone somewhere (« c », « (s, »): most paragraphs hold none.
// Read on every paragraph, byte by byte: tables, not a search per byte.
using ByteSet = std::array<bool, 256>;
constexpr ByteSet byte_set(std::string_view bytes) {
  ByteSet set{};
  for (const char c : bytes) set[static_cast<unsigned char>(c)] = true;
  return set;
}
bool in(const ByteSet& set, char c) { return set[static_cast<unsigned char>(c)]; }

bool has_lone_letter(std::string_view p) {
  static constexpr ByteSet kLetter = byte_set(kElidable);
  static constexpr ByteSet kBefore = byte_set(" \t\n\r(\xA0");
  static constexpr ByteSet kAfter = byte_set(" \t\n\r.,;:)\xC2");
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (!in(kLetter, p[i]) || (i > 0 && !in(kBefore, p[i - 1]))) continue;
    if (i + 1 == p.size() || in(kAfter, p[i + 1])) return true;
  }
  return false;
}

// A paragraph that opens with an error code (« EACCES La permission… ») tells how the call its
// page documents fails. Words in capitals that French writes as headings are no such code.
bool error_entry(std::span<const std::string_view> chunks) {
  static constexpr std::array kHeadings = std::to_array<std::string_view>({"ERREUR", "ERREURS", "EXEMPLE", "EXEMPLES"});
  if (chunks.size() < 2 || chunks[0].size() < 3 || chunks[0].front() != 'E' || !ascii::upper(chunks[1].front()))
    return false;
  return std::all_of(chunks[0].begin(), chunks[0].end(), [](char c) { return ascii::upper(c) || ascii::digit(c); }) &&
         !ascii::one_of(kHeadings, chunks[0]);
}

// The words an option or a command names before its description (« -t heure Exécuter… »,
// « set_mmp_value champ valeur Modifier… »): the lower-case chunks after the first, up to the
// capital that opens the description; none when the paragraph opens otherwise.
std::vector<std::string_view> synopsis_words(std::span<const std::string_view> chunks) {
  constexpr std::size_t kMaxNames = 4;
  if (chunks.empty() || (!chunks[0].starts_with('-') && chunks[0].find('_') == std::string_view::npos)) return {};
  std::vector<std::string_view> names;
  for (std::size_t k = 1; k < chunks.size() && k <= kMaxNames + 1; ++k) {
    if (ascii::upper(chunks[k].front())) return names;
    if (leading_word(chunks[k]) != chunks[k] || !argument_name(chunks[k])) return {};
    names.push_back(chunks[k]);
  }
  return {};
}

// The words that open an optional part of a synopsis written in the paragraph (« select nom
// [ in mot ] ; do liste ; done »): keywords of the syntax, which « de » does not elide before
// when the description names them (« la liste à la suite de in »).
std::vector<std::string_view> bracketed_keywords(std::span<const std::string_view> chunks) {
  std::vector<std::string_view> out;
  for (std::size_t k = 0; k + 1 < chunks.size(); ++k)
    if (chunks[k] == "[" && argument_name(chunks[k + 1])) out.push_back(chunks[k + 1]);
  return out;
}

// Whether a paragraph may name arguments without a call: it opens with an option, a command
// or an error code, or holds a synopsis's optional part. Read on every paragraph: the first
// byte decides for most.
bool may_name_arguments(std::string_view p) {
  if (p.empty()) return false;
  if (p.front() == '-' || p.front() == 'E') return true;
  const std::size_t space = p.find(' ');
  return p.substr(0, space).find('_') != std::string_view::npos || p.find(" [ ") != std::string_view::npos;
}

// Words after which « a » cannot be the verb, and before which it cannot be either.
// Not « le »: « il le a fait » is an elision to make.
constexpr auto kArticles = std::to_array<std::string_view>({"un", "Un"});
// Not « sont »: « la destination a sont attribut » is « son » mistaken.
constexpr auto kVerbsAfter = std::to_array<std::string_view>({"est"});
// Words after which « a » following « un » is the preposition written without its accent
// (« en sélectionner un a partir d'une liste », « un a un »), not a letter.
constexpr auto kAfterPreposition = std::to_array<std::string_view>(
    {"partir", "cause", "travers", "côté",  "part",   "peu",   "nouveau", "condition", "moins", "propos",
     "un",     "une",   "la",      "le",    "les",    "l",     "chaque",  "ce",        "cet",   "cette",
     "ces",    "tout",  "toute",   "tous",  "toutes", "votre", "vos",     "notre",     "nos",   "son",
     "sa",     "ses",   "leur",    "leurs", "mon",    "ma",    "mes"});

}  // namespace

std::vector<CodeSpan> letter_a_names(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const std::span<const std::string_view> chunks = paragraph.words();
  std::vector<CodeSpan> out;
  if (p.find(" a ") == std::string_view::npos) return out;
  for (std::size_t k = 1; k + 1 < chunks.size(); ++k) {
    if (chunks[k] != "a") continue;
    const std::string_view next = chunks[k + 1];
    const bool preposition = ascii::one_of(kAfterPreposition, leading_word(next)) || next.starts_with("l’");
    const bool after_article = ascii::one_of(kArticles, chunks[k - 1]) && !preposition;
    if (!after_article && !ascii::one_of(kVerbsAfter, chunks[k + 1])) continue;
    const auto start = static_cast<std::size_t>(chunks[k].data() - p.data());
    out.push_back({start, start + 1, CodeKind::Identifier});
  }
  return out;
}

std::vector<CodeSpan> argument_words(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const std::span<const std::string_view> chunks = paragraph.words();
  const std::span<const CodeSpan> found = paragraph.found();
  std::vector<CodeSpan> out;
  const bool call = beside_call(p, found);
  if (!call && !may_name_arguments(p)) return out;
  // Without a call, only a repeated word counts, in an error entry or named by the synopsis.
  const bool error = !call && error_entry(chunks);
  const std::vector<std::string_view> named = call || error ? std::vector<std::string_view>() : synopsis_words(chunks);
  const std::vector<std::string_view> keywords = bracketed_keywords(chunks);
  if (!call && !error && named.empty() && keywords.empty()) return out;
  for (std::size_t k = 1; k < chunks.size(); ++k) {
    const std::string_view w = leading_word(chunks[k]);
    if (!argument_name(w)) continue;
    const bool repeated =
        repeats(chunks[k - 1], w) && (call || error || std::find(named.begin(), named.end(), w) != named.end());
    const bool unelided = chunks[k - 1] == "de" && vowel_start(w) &&
                          (call || std::find(keywords.begin(), keywords.end(), w) != keywords.end());
    if (!repeated && !unelided) continue;
    const auto start = static_cast<std::size_t>(chunks[k].data() - p.data());
    out.push_back({start, start + w.size(), CodeKind::Identifier});
  }
  return out;
}

// A capital that French elides opening the paragraph before a consonant (« S Taille de la
// fonte », « T Renvoyer… »): the letter of an option or a command heading its description;
// a lost apostrophe cannot stand there (« L Europe » keeps its finding).
bool opening_capital(std::string_view p) {
  static constexpr std::string_view kCapitals = "CDJLMNST";
  if (p.size() < 3 || kCapitals.find(p[0]) == std::string_view::npos || p[1] != ' ') return false;
  return ascii::letter(p[2]) && std::string_view("aeiouyhAEIOUYH").find(p[2]) == std::string_view::npos;
}

std::vector<CodeSpan> argument_letters(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const std::span<const std::string_view> chunks = paragraph.words();
  const std::span<const CodeSpan> found = paragraph.found();
  const bool capital = opening_capital(p);
  if (!capital && !has_lone_letter(p)) return {};
  const bool call = beside_call(p, found);
  struct Lone {
    std::size_t start;  // in the p
    char letter;
    bool quoted;  // inside straight double quotes: left to the readers of code strings
  };
  std::vector<Lone> lone;
  std::string witnessed;  // letters seen standing where no elision can be
  bool in_quotes = false;
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    const bool opens_quoted = in_quotes || chunks[k].starts_with('"');
    if (std::count(chunks[k].begin(), chunks[k].end(), '"') % 2 == 1) in_quotes = !in_quotes;
    if (const std::size_t i = letter_at(chunks[k]); i != std::string_view::npos) {
      lone.push_back({static_cast<std::size_t>(chunks[k].data() - p.data()) + i, chunks[k][i], opens_quoted});
      if (!opens_quoted && stands_unelided(chunks, k, i)) witnessed += chunks[k][i];
    }
  }
  std::vector<CodeSpan> out;
  if (capital) out.push_back({0, 1, CodeKind::Identifier});
  for (const Lone& l : lone)
    if (call || (!l.quoted && witnessed.find(l.letter) != std::string::npos))
      out.push_back({l.start, l.start + 1, CodeKind::Identifier});
  return out;
}

}  // namespace elvarin::prose_code
