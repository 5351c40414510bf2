#include "quebec/foreign_use.h"

#include <algorithm>
#include <array>

#include <unicode/uchar.h>

#include "common/case_map.h"
#include "common/code_nouns.h"
#include "common/english_words.h"
#include "common/sentences.h"
#include "common/utf8.h"
#include "quebec/chars.h"
#include "quebec/text.h"

namespace elvarin::quebec {

namespace {

// Nouns that name a piece of code, beside those of code_nouns: the word written right after
// them is its name (« le champ bin », « l’option de montage silent »).
constexpr auto kCodeNouns = std::to_array<std::string_view>(
    {"bibliothèque", "classe",    "clé",        "compte", "démon",   "dossier",  "fichier",
     "format",       "groupe",    "indicateur", "membre", "menu",    "module",   "montage",
     "méthode",      "niveau",    "outil",      "paquet", "pilote",  "position", "procédure",
     "programme",    "protocole", "répertoire", "script", "service", "type",     "utilisateur"});

// Of them, nouns whose complement in « de » names a value (« les valeurs de timer »); « le
// service de dispatch » is the regional noun.
constexpr auto kValueNouns = std::to_array<std::string_view>(
    {"argument", "attribut", "constante", "drapeau", "option", "paramètre", "propriété", "valeur", "variable"});

// Words that open a noun phrase of their own: a word right after them is no name
// (« le service de dispatch » is the regional noun, « la procédure de distribution dispatch » a name).
constexpr auto kPhraseOpeners = std::to_array<std::string_view>(
    {"au",  "aux",   "avec", "ce",  "ces",  "cette", "d’",   "dans",  "de",    "des", "du",
     "en",  "et",    "l’",   "la",  "le",   "les",   "leur", "leurs", "ma",    "mes", "mon",
     "nos", "notre", "ou",   "par", "pas",  "plus",  "pour", "sa",    "sans",  "ses", "son",
     "sur", "ta",    "tes",  "ton", "très", "un",    "une",  "vos",   "votre", "à"});

// Characters that end a clause: a word beyond them is no neighbour.
constexpr std::u32string_view kClauseEnd = U".!?;:()[]«»\"“”";

bool upper_initial(std::string_view w) {
  if (w.empty()) return false;
  const auto d = chars::at(w, 0);
  return u_isupper(static_cast<UChar32>(d.cp)) != 0;
}

bool all_capitals(std::string_view w) {
  for (std::size_t i = 0; i < w.size();) {
    const auto d = chars::at(w, i);
    if (u_islower(static_cast<UChar32>(d.cp))) return false;
    i += d.len;
  }
  return true;
}

// The text between two tokens holds no clause end.
bool same_clause(std::string_view between) {
  for (std::size_t i = 0; i < between.size();) {
    const auto d = chars::at(between, i);
    if (kClauseEnd.find(d.cp) != std::u32string_view::npos) return false;
    i += d.len;
  }
  return true;
}

// The last character before `pos` that is not white space, U+0000 when none.
char32_t previous_char(std::string_view p, std::size_t pos) {
  while (pos > 0) {
    pos = utf8::previous_start(p, pos);
    const auto d = chars::at(p, pos);
    if (!chars::is_space(d.cp)) return d.cp;
  }
  return U'\0';
}

// Titles written before a name, abbreviated with a full stop: « Mr. Patate », « M. Tremblay ».
constexpr auto kTitles = std::to_array<std::string_view>({"dr", "m", "me", "mr", "mrs", "pr", "st"});

// The word follows such a title: a name, though a full stop stands before it.
bool after_title(std::span<const WordToken> tokens, std::size_t i, std::string_view p) {
  if (i == 0) return false;
  const WordToken& title = tokens[i - 1];
  return p.substr(title.end, tokens[i].start - title.end).starts_with(". ") && upper_initial(title.text) &&
         std::ranges::find(kTitles, norm_key(title.text)) != kTitles.end();
}

// A neighbour that French lacks (no lemma): an English phrase or code. A compound with a
// hyphen or an apostrophe (« dépêche-toi ») may lack one and still be French.
bool unknown_neighbour(std::string_view paragraph, const WordToken& w, const WordToken& n) {
  const std::size_t from = std::min(w.end, n.end), to = std::max(w.start, n.start);
  if (from > to || !same_clause(paragraph.substr(from, to - from))) return false;
  return n.lemmas.empty() && has_alphabetic(n.text) && n.text.find_first_of("-'") == std::string::npos &&
         n.text.find("\u2019") == std::string::npos;
}

bool glued_to_code_signs(std::string_view p, const WordToken& w) {
  const char before = w.start > 0 ? p[w.start - 1] : ' ';
  const char after = w.end < p.size() ? p[w.end] : ' ';
  const char after2 = w.end + 1 < p.size() ? p[w.end + 1] : ' ';
  if (before == '.' || before == '_' || before == '/' || before == '(' || before == '=') return true;
  // A string of a formula or a call: ;"Weekend", ("off".
  if (before == '"' && w.start >= 2 && std::string_view(";,(=[{").find(p[w.start - 2]) != std::string_view::npos)
    return true;
  if (p.substr(w.end).starts_with(" ()")) return true;  // « input () »
  return after == '(' || after == '_' || after == '/' || after == '=' ||
         (after == '.' && after2 != ' ' && after2 != '\0');
}

// An item of a list of names, each with its note in parentheses: « cifs (depuis Linux 2.6.12),
// fuse (depuis Linux 2.6.16) ».
bool in_noted_list(std::string_view p, const WordToken& w) {
  return p.substr(0, w.start).ends_with("), ") && p.substr(w.end).starts_with(" (");
}

// An item of a menu or help path: « Scilab Help >> Console > input », « Outils > Options ».
bool in_path(std::string_view p, const WordToken& w) {
  const std::string_view before = p.substr(0, w.start);
  const std::size_t sign = before.find_last_not_of(' ');
  return sign != std::string_view::npos && sign > 0 && sign + 1 < before.size() && before[sign] == '>' &&
         (before[sign - 1] == ' ' || before[sign - 1] == '>');
}

// An English word opening a quotation: « hose value », "fill in".
bool quoted_english(std::string_view p, const WordToken& w) {
  const char32_t c = previous_char(p, w.start);
  return w.lemmas.empty() && (c == U'\u00AB' || c == U'\u201C' || c == U'"');
}

bool after_code(std::span<const ByteSpan> code, std::string_view p, std::size_t start) {
  for (const ByteSpan& c : code) {
    if (c.end > start) break;
    const std::string_view between = p.substr(c.end, start - c.end);
    if (between.size() <= 2 && between.find_first_not_of(" ,") == std::string_view::npos) return true;
  }
  return false;
}

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

// The word, singular or plural, passes `in` (« les systèmes », « les drapeaux »).
template <class In>
bool noun_in(const WordToken& t, In in) {
  std::string key = norm_key(t.text);
  if (in(key)) return true;
  if (key.size() < 2 || (key.back() != 's' && key.back() != 'x')) return false;
  key.pop_back();
  return in(key);
}

// A noun naming code (« les systèmes de fichiers »).
bool code_noun(const WordToken& t) {
  return noun_in(t, [](std::string_view key) { return code_nouns::names_code(key) || listed(kCodeNouns, key); });
}

// A noun whose complement names a value (« les valeurs de timer »).
bool value_noun(const WordToken& t) {
  return noun_in(t, [](std::string_view key) { return listed(kValueNouns, key); });
}

bool is_verb_être_or_avoir(const WordToken& t) {
  return std::any_of(t.lemmas.begin(), t.lemmas.end(),
                     [](const std::string& l) { return l == "être" || l == "avoir"; });
}

// How many words before a name a noun naming code may stand, its complement or adjectives
// between (« l’argument final supplémentaire caller »).
constexpr std::size_t kCodeNounReach = 3;

// The word names a piece of code: it follows a noun naming code, right after it, or, when French
// lacks it, after that noun's adjectives or complement in the same clause (« la procédure de
// distribution dispatch »), with no verb « être » or « avoir » between (« le bouton est off »
// is French) and no word that opens a phrase of its own right before it.
bool after_code_noun(std::string_view p, std::span<const WordToken> tokens, std::size_t i) {
  if (i == 0) return false;
  const WordToken& prev = tokens[i - 1];
  const std::string_view between = p.substr(prev.end, tokens[i].start - prev.end);
  if (between.find_first_not_of(' ') != std::string_view::npos) return false;
  if (code_noun(prev)) return true;
  const std::string opener = norm_key(prev.text);
  if (i >= 2 && (opener == "de" || opener == "d’") && value_noun(tokens[i - 2]) &&
      same_clause(p.substr(tokens[i - 2].end, prev.start - tokens[i - 2].end)))
    return true;  // « les valeurs de timer »
  if (!tokens[i].lemmas.empty() || listed(kPhraseOpeners, opener)) return false;
  for (std::size_t back = 1; back <= kCodeNounReach && back <= i; ++back) {
    const WordToken& t = tokens[i - back];
    const WordToken& after = tokens[i - back + 1];
    if (!same_clause(p.substr(t.end, after.start - t.end)) || is_verb_être_or_avoir(t)) return false;
    if (back > 1 && code_noun(t)) return true;
  }
  return false;
}

// The paragraph opens with a list of values, the word last, described after it as a term is
// (« none, off Ne jamais réaliser de sauvegarde. »): a word French lacks, after words joined by
// commas only, and a capital after it, or a paragraph that opens in lower case, as values do
// (« none, off ne jamais archiver »; « Bon, off ce soir. » is French).
bool listed_value(std::string_view p, std::span<const WordToken> tokens, std::size_t i) {
  if (i == 0 || i + 1 >= tokens.size() || !tokens[i].lemmas.empty()) return false;
  if (!upper_initial(tokens[i + 1].text) && upper_initial(tokens[0].text)) return false;
  if (p.substr(0, tokens[0].start).find_first_not_of(' ') != std::string_view::npos) return false;
  for (std::size_t k = 1; k <= i; ++k) {
    const std::string_view between = p.substr(tokens[k - 1].end, tokens[k].start - tokens[k - 1].end);
    if (between.find_first_not_of(", ") != std::string_view::npos ||
        std::count(between.begin(), between.end(), ',') != 1)
      return false;
  }
  return p.substr(tokens[i].end, tokens[i + 1].start - tokens[i].end) == " ";
}

// The word is coordinated with a value named right after a noun naming code (« les valeurs
// on et off »).
bool coordinated_value(std::string_view p, std::span<const WordToken> tokens, std::size_t i) {
  if (i < 2) return false;
  const std::string link = norm_key(tokens[i - 1].text);
  return (link == "et" || link == "ou") &&
         same_clause(p.substr(tokens[i - 2].end, tokens[i].start - tokens[i - 2].end)) &&
         after_code_noun(p, tokens, i - 2);
}

// A word in capitals after two numbers or more, with only spaces between: a row of a table of
// codes (« 010 8 08 BS « » (espace arrière) »).
bool in_number_row(std::string_view p, const WordToken& w) {
  if (!all_capitals(w.text)) return false;
  std::size_t pos = w.start, numbers = 0;
  bool in_number = false;
  while (pos > 0 && (p[pos - 1] == ' ' || (p[pos - 1] >= '0' && p[pos - 1] <= '9'))) {
    --pos;
    const bool digit = p[pos] != ' ';
    if (digit && !in_number) ++numbers;
    in_number = digit;
  }
  return numbers >= 2;
}

// The paragraph opens with a term described after it: « printer : le nom… », « pad Cela
// devrait… », « caller [expr] Renvoyer… », the title of a reference page.
bool paragraph_term(std::string_view p, std::span<const WordToken> tokens) {
  const WordToken& w = tokens.front();
  if (p.substr(0, w.start).find_first_not_of(' ') != std::string_view::npos) return false;
  std::string_view rest = p.substr(w.end);
  if (rest.starts_with(":") || rest.starts_with(" :") || rest.starts_with(" \u2014 ") || rest.starts_with(" - "))
    return true;  // « fix — arrondi vers zéro »
  if (rest.starts_with(" [") || rest.starts_with(" (")) {
    const std::size_t close = rest.find_first_of("])");
    if (close == std::string_view::npos) return false;
    rest = rest.substr(close + 1);
  }
  const std::size_t next = rest.find_first_not_of(' ');
  return next != std::string_view::npos && next > 0 && !upper_initial(w.text) && upper_initial(rest.substr(next));
}

// A short gloss in parentheses: « (standard input) », « (background) ».
bool in_short_parentheses(std::string_view p, std::span<const WordToken> tokens, std::size_t i) {
  const std::size_t open = p.rfind('(', tokens[i].start);
  if (open == std::string_view::npos || p.substr(open, tokens[i].start - open).find(')') != std::string_view::npos)
    return false;
  const std::size_t close = p.find(')', tokens[i].end);
  if (close == std::string_view::npos) return false;
  const auto inside =
      std::count_if(tokens.begin(), tokens.end(), [&](const WordToken& t) { return t.start > open && t.end < close; });
  return inside <= 3;
}

// A heading or a label of at most three words without a full stop (« Sinks palette »), or a
// clause of four words or more of which French lacks most: English or code.
bool english_around(std::string_view p, std::span<const WordToken> tokens, std::size_t i) {
  const std::string_view trimmed = p.substr(0, p.find_last_not_of(" \t") + 1);
  if (tokens.size() <= 3 && !trimmed.empty() && trimmed.find_last_of(".!?") != trimmed.size() - 1) return true;
  std::size_t first = i, last = i;
  while (first > 0 && same_clause(p.substr(tokens[first - 1].end, tokens[first].start - tokens[first - 1].end)))
    --first;
  while (last + 1 < tokens.size() && same_clause(p.substr(tokens[last].end, tokens[last + 1].start - tokens[last].end)))
    ++last;
  const std::size_t words = last - first + 1;
  const auto unknown = std::count_if(tokens.begin() + static_cast<std::ptrdiff_t>(first),
                                     tokens.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                                     [](const WordToken& t) { return t.lemmas.empty() && has_alphabetic(t.text); });
  return words >= 4 && static_cast<std::size_t>(unknown) * 2 > words;
}

// Characters that end a clause of a list or a reference: « …, the package tracker, (… ».
constexpr std::u32string_view kPieceEnd = U".!?…;:,()";

// Whether the text between two words holds one of `signs`.
bool holds_one_of(std::string_view between, std::u32string_view signs) {
  for (std::size_t i = 0; i < between.size();) {
    const auto d = chars::at(between, i);
    if (signs.find(d.cp) != std::u32string_view::npos) return true;
    i += d.len;
  }
  return false;
}

// A word beyond a final sign or « ; » is in another sentence.
bool sentence_apart(std::string_view between) {
  return holds_one_of(between, sentences::kFinalSigns) || holds_one_of(between, U";");
}

// A word French lacks with an English ending, five letters at least: « removed », « formatted ».
bool english_inflection(const WordToken& t, std::string_view lower) {
  return t.lemmas.empty() && english_words::verb_ending(lower);
}

// Whether the words around tokens[i], up to a text between two words that `ends`, hold a
// word `tells` takes for English and no French function word; an elided word (« l’ »,
// « C’ ») is French.
template <class Ends, class Tells>
bool english_span(std::string_view p, std::span<const WordToken> tokens, std::size_t i, Ends ends, Tells tells) {
  const auto apart = [&](std::size_t k) { return ends(p.substr(tokens[k].end, tokens[k + 1].start - tokens[k].end)); };
  std::size_t first = i, last = i;
  while (first > 0 && !apart(first - 1)) --first;
  while (last + 1 < tokens.size() && !apart(last)) ++last;
  bool english = false;
  for (std::size_t k = first; k <= last; ++k) {
    const std::string& text = tokens[k].text;
    if (text.ends_with('\'') || text.ends_with("\u2019")) return false;
    const std::string lower = case_map::lower(text);
    if (english_words::french(lower)) return false;
    english = english || tells(tokens[k], lower);
  }
  return english;
}

// The sentence around the word holds an English function word, a word of English reference
// pages in lower case or a word French lacks with an English ending, and no French function
// word (« It allows multiple input ports. », « returns standard input », « Input argument bits
// removed. »): English, even when too plain for the engine's check of English sentences. So is
// a piece of a list between commas or parentheses with a strong English word and no French
// one (« the bug tracking system (BTS), the package tracker, (see… ».
bool in_english_sentence(std::string_view p, std::span<const WordToken> tokens, std::size_t i) {
  const bool sentence = english_span(p, tokens, i, sentence_apart, [](const WordToken& t, const std::string& lower) {
    return english_words::english(lower) || (lower == t.text && english_words::english_term(lower)) ||
           english_inflection(t, lower);
  });
  const auto piece_apart = [](std::string_view between) { return holds_one_of(between, kPieceEnd); };
  return sentence || english_span(p, tokens, i, piece_apart, [](const WordToken&, const std::string& lower) {
           return english_words::strong_english(lower);
         });
}

}  // namespace

bool foreign_use(std::string_view paragraph, std::span<const WordToken> tokens, std::size_t i,
                 std::span<const ByteSpan> code) {
  const WordToken& w = tokens[i];
  if (upper_initial(w.text) && !all_capitals(w.text)) {
    // Not at a sentence's start (« Merci ! — Bienvenue ! » starts two), or after a title: a
    // name or a label.
    if (!sentences::starts_sentence(paragraph.substr(0, w.start)) || after_title(tokens, i, paragraph)) return true;
    if (i + 1 < tokens.size() && upper_initial(tokens[i + 1].text) &&
        same_clause(paragraph.substr(w.end, tokens[i + 1].start - w.end)))
      return true;  // « Ben Collins »
  }
  if (tokens.size() == 1) return true;  // a label alone: « Background »
  if ((i == 0 && paragraph_term(paragraph, tokens)) || listed_value(paragraph, tokens, i)) return true;
  if (i > 0 && unknown_neighbour(paragraph, w, tokens[i - 1])) return true;
  if (i + 1 < tokens.size() && unknown_neighbour(paragraph, w, tokens[i + 1])) return true;
  if (in_short_parentheses(paragraph, tokens, i) || english_around(paragraph, tokens, i) ||
      in_english_sentence(paragraph, tokens, i))
    return true;
  return glued_to_code_signs(paragraph, w) || quoted_english(paragraph, w) || after_code(code, paragraph, w.start) ||
         after_code_noun(paragraph, tokens, i) || coordinated_value(paragraph, tokens, i) ||
         in_number_row(paragraph, w) || in_path(paragraph, w) || in_noted_list(paragraph, w);
}

}  // namespace elvarin::quebec
