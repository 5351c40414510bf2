#include "prose_code/code_words.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/ascii.h"
#include "common/chars.h"
#include "common/sorted_spans.h"
#include "prose_code/code_strings.h"

namespace elvarin::prose_code {

namespace {

using spell::tokenizer::Token;
using spell::tokenizer::TokenKind;

// A call such as dh_perl(1) looks this far for its closing parenthesis.
constexpr std::size_t kMaxCallBytes = 300;

// Words after which a lone letter names a key or an option: « taper s », « la touche q ».
constexpr std::array<std::string_view, 12> kKeyWords = {"touche", "touches", "taper",     "tapez",
                                                        "tape",   "tapant",  "lettre",    "lettres",
                                                        "option", "options", "raccourci", "appuyez"};

bool has(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }
bool has_any(std::string_view s, std::string_view set) { return s.find_first_of(set) != std::string_view::npos; }

struct Range {
  std::size_t start;
  std::size_t end;
};

Range range_of(const Paragraph& p, std::string_view word) {
  const std::size_t start = p.offset(word);
  return {start, start + word.size()};
}

// Opening marks that may stand before code, closing ones and sentence punctuation after it.
constexpr std::array<std::string_view, 6> kOpeners = {"(", "[", "\u00AB", "\u201C", "\u2018", "\""};
constexpr std::array<std::string_view, 13> kClosers = {".", ",", ";", ":",      "!",      "?", "\u2026",
                                                       ")", "]", "}", "\u00BB", "\u201D", "\""};

std::size_t count(std::string_view s, char c) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), c)); }

// The brackets and straight quotes of a core, kept up to date while closers are cut from
// its end, so that a run of closers costs one count, not one per closer.
class BracketCounts {
 public:
  explicit BracketCounts(std::string_view core) {
    for (char c : core)
      if (const std::size_t i = kMarks.find(c); i != std::string_view::npos) ++counts_[i];
  }
  // A closing bracket or quote stays when the core holds its partner.
  bool keeps(std::string_view closer) const {
    if (closer == ")") return of('(') >= of(')');
    if (closer == "]") return of('[') >= of(']');
    if (closer == "}") return of('{') >= of('}');
    if (closer == "\"") return of('"') % 2 == 0;
    return false;
  }
  // The closer is cut from the core's end.
  void cut(std::string_view closer) {
    if (const std::size_t i = kMarks.find(closer.front()); closer.size() == 1 && i != std::string_view::npos)
      --counts_[i];
  }

 private:
  static constexpr std::string_view kMarks = "()[]{}\"";
  std::size_t of(char c) const { return counts_[kMarks.find(c)]; }
  std::array<std::size_t, 7> counts_{};
};

// The chunk without the punctuation of the sentence around it.
Range core_of(std::string_view p, Range c) {
  bool trimmed = true;
  while (trimmed && c.start < c.end) {
    trimmed = false;
    for (std::string_view o : kOpeners)
      if (p.substr(c.start, c.end - c.start).starts_with(o)) {
        c.start += o.size();
        trimmed = true;
        break;
      }
  }
  BracketCounts brackets(p.substr(c.start, c.end - c.start));
  trimmed = true;
  while (trimmed && c.start < c.end) {
    trimmed = false;
    const std::string_view s = p.substr(c.start, c.end - c.start);
    for (std::string_view k : kClosers)
      if (s.ends_with(k) && !brackets.keeps(k)) {
        c.end -= k.size();
        brackets.cut(k);
        trimmed = true;
        break;
      }
  }
  return c;
}

// Digits with separators: numbers, dates, hours, versions; the number rules read them.
bool numeric(std::string_view s) {
  return !s.empty() && ascii::digit(s.front()) &&
         std::all_of(s.begin(), s.end(), [](char c) { return ascii::digit(c) || has(".,:/-h", c); });
}

bool ascii_word(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), ascii::letter); }

bool is_path(std::string_view s, const KnownWord& known) {
  if (s == ".." || s.starts_with("~/") || s.starts_with("./") || s.starts_with("../")) return true;
  if (s.size() > 1 && s.front() == '/') return true;
  const std::size_t slash = s.find('/');
  if (slash == std::string_view::npos || slash == 0 || s.back() == '/') return s.size() > 1 && s.back() == '/';
  if (count(s, '/') > 1 || has_any(s, ".*_~[{$0123456789")) return true;
  // word/word: code when a part is an ASCII word French does not have (debian/rules, not et/ou).
  for (std::string_view part : {s.substr(0, slash), s.substr(slash + 1)})
    if (ascii_word(part) && !known(part)) return true;
  return false;
}

bool is_option(std::string_view s) {
  if (s.size() < 2 || s[0] != '-') return false;
  if (s[1] == '-') return s.size() > 2 && ascii::alnum(s[2]);
  return ascii::letter(s[1]);
}

bool is_link(std::string_view s) {
  if (s.find("://") != std::string_view::npos) return true;
  if (s.size() > 3 && s[0] == '@' && ascii::alnum(s[1]) && has(s, '.')) return true;  // @domaine.fr
  if (s.size() > 4 && (s.starts_with("www.") || s.starts_with("WWW."))) return true;
  const std::size_t at = s.find('@');
  return at != std::string_view::npos && at > 0 && ascii::alnum(s[at - 1]) &&
         s.find('.', at) != std::string_view::npos && at + 1 < s.size() && ascii::alnum(s[at + 1]);
}

bool is_identifier(std::string_view s) {
  const bool letters = std::any_of(s.begin(), s.end(), ascii::letter);
  if (has(s, '_') && letters) return true;
  if (!ascii::letter(s.front()) || !std::any_of(s.begin(), s.end(), [](char c) { return ascii::digit(c); }))
    return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return ascii::alnum(c) || has("-_.+", c); });
}

// sources.list, www.example.org, auth.notice;mail.info: a dot between an ASCII letter or digit
// and at least two lower-case letters or digits, in a chunk of ASCII name characters.
bool is_dotted_name(std::string_view s) {
  if (!std::all_of(s.begin(), s.end(), [](char c) { return ascii::alnum(c) || has("._+-;,", c); })) return false;
  for (std::size_t i = 1; i + 2 < s.size(); ++i)
    if (s[i] == '.' && ascii::alnum(s[i - 1]) && (ascii::lower(s[i + 1]) || ascii::digit(s[i + 1])) &&
        ascii::alnum(s[i + 2]))
      return true;
  return false;
}

bool is_pattern(std::string_view s) {
  if (s.size() < 2) return false;
  if (s.front() == '~' || s.front() == '>' || s.front() == '<' || s.front() == '|') return true;
  if (has_any(s, "*{}|<>")) return true;
  if (count(s, ':') >= 2 && s.back() != ':') return true;  // 8000:serveur:25
  // A question mark between ASCII letters or digits: a search pattern (napt?priority).
  for (std::size_t i = 1; i + 1 < s.size(); ++i)
    if (s[i] == '?' && ascii::alnum(s[i - 1]) && (ascii::lower(s[i + 1]) || ascii::digit(s[i + 1]))) return true;
  return false;
}

// P,Q,X,Shape, x,y,z or Name,DateOfBirth: arguments, outputs or fields listed without spaces (a
// French list has them). Two names of variables (« Num,Den », « Ac,Bc ») are a list too when
// short and one is no French word: « Ubuntu,qui » and « et,ou » lack a space.
bool is_code_list(std::string_view s, const KnownWord& known) {
  const std::size_t commas = count(s, ',');
  if (commas == 0) return false;
  bool marked = true;  // every piece short, or one with a capital or a digit
  bool capital_or_digit = false;
  bool variables = commas == 1;  // every piece of at most four characters, opening with a letter
  bool unknown = false;
  for (std::size_t pos = 0; pos <= s.size();) {
    const std::size_t end = std::min(s.find(',', pos), s.size());
    const std::string_view piece = s.substr(pos, end - pos);
    const bool capital = std::any_of(piece.begin(), piece.end(), ascii::upper);
    if (piece.empty() || piece.size() > (capital ? 16 : 8) ||
        !std::all_of(piece.begin(), piece.end(), ascii::identifier))
      return false;
    marked = marked && piece.size() <= 2;
    capital_or_digit = capital_or_digit || capital || std::any_of(piece.begin(), piece.end(), ascii::digit);
    variables = variables && piece.size() <= 4 && ascii::letter(piece.front());
    unknown = unknown || !known(piece);
    pos = end + 1;
  }
  if (commas == 1) return variables && unknown;
  return marked || capital_or_digit;
}

// The length of the smiley :-) ;-) :) … that the text starts with, 0 when none.
std::size_t emoticon_length(std::string_view s) {
  if (s.size() < 2 || (s[0] != ':' && s[0] != ';')) return 0;
  const std::size_t face = s[1] == '-' ? 2 : 1;
  return face < s.size() && has(")(DPp", s[face]) ? face + 1 : 0;
}

// m-a, a-i: abbreviations made of single letters joined by hyphens.
bool is_letter_abbreviation(std::string_view s) {
  if (s.size() < 3) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (i % 2 == 0 ? !ascii::letter(s[i]) : s[i] != '-') return false;
  return s.size() % 2 == 1;
}

// A size change of a manual page's markup left in its text: « -1GNU0 », « -1HTTP » (from
// \s-1GNU\s0): a minus, one digit, then two capitals or more.
bool is_size_escape(std::string_view s) {
  return s.size() >= 4 && s[0] == '-' && ascii::digit(s[1]) && ascii::upper(s[2]) && ascii::upper(s[3]);
}

std::optional<CodeKind> classify(std::string_view s, const KnownWord& known) {
  if (s.empty() || numeric(s)) return std::nullopt;
  if (is_letter_abbreviation(s)) return CodeKind::Identifier;
  if (is_link(s)) return CodeKind::Link;
  if (is_option(s)) return CodeKind::Option;
  if (is_size_escape(s)) return CodeKind::Markup;
  if (s.size() > 1 && s[0] == '\\' && ascii::letter(s[1])) return CodeKind::Markup;
  if (s.size() > 1 && s[0] == '$' && (ascii::letter(s[1]) || has("{_(", s[1]))) return CodeKind::Variable;
  // A string of the shell's quoting with « $ »: $'chaîne', $"chaîne".
  if (s.size() > 3 && s[0] == '$' && (s[1] == '\'' || s[1] == '"') && s.back() == s[1]) return CodeKind::Quoted;
  if (const std::size_t eq = s.find('=');
      eq != std::string_view::npos && eq > 0 && (ascii::alnum(s[eq - 1]) || s[eq - 1] == '.'))
    return CodeKind::Assignment;
  if (s.size() > 1 && s[0] == '.' && ascii::letter(s[1])) return CodeKind::FileName;
  if (is_path(s, known)) return CodeKind::Path;
  if (is_pattern(s)) return CodeKind::Pattern;
  if (is_identifier(s) || is_code_list(s, known)) return CodeKind::Identifier;
  if (is_dotted_name(s)) return CodeKind::DottedName;
  return std::nullopt;
}

// The end of a call ident(…) starting at pos, or nothing. Plural marks such as « fichier(s) »
// are no calls; « format() » is one.
std::optional<std::size_t> call_end(std::string_view p, std::size_t pos) {
  std::size_t i = pos;
  if (i >= p.size() || !(ascii::letter(p[i]) || p[i] == '_')) return std::nullopt;
  while (i < p.size() && (ascii::alnum(p[i]) || has("_.", p[i]))) ++i;
  if (i >= p.size() || p[i] != '(') return std::nullopt;
  const std::size_t open = i;
  int depth = 0;
  for (; i < p.size() && i - pos <= kMaxCallBytes; ++i) {
    if (p[i] == '(') ++depth;
    if (p[i] == ')' && --depth == 0) {
      const std::string_view inner = p.substr(open + 1, i - open - 1);
      if (!inner.empty() && inner.size() <= 3 &&
          std::all_of(inner.begin(), inner.end(), [](char c) { return ascii::lower(c); }))
        return std::nullopt;
      return i + 1;
    }
  }
  return std::nullopt;
}

// Whether a position falls in a span found so far, by binary search: the spans given at
// construction (in any order, maybe overlapping) sorted by start with the largest end up to
// each, and the largest end of those added since, which start at or before every position
// asked about later (positions are asked in increasing order).
class Coverage {
 public:
  explicit Coverage(std::span<const CodeSpan> spans) : given_(spans) {}
  bool covers(std::size_t pos) const { return pos < added_end_ || given_.covers(pos); }
  void add(const CodeSpan& s) { added_end_ = std::max(added_end_, s.end); }

 private:
  sorted_spans::AnyOrder given_;
  std::size_t added_end_ = 0;
};

}  // namespace

std::vector<CodeSpan> backquoted_code(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const Coverage markup(paragraph.found());
  std::vector<CodeSpan> out;
  const auto next = [&](std::size_t from) {
    std::size_t i = p.find('`', from);
    while (i != std::string_view::npos && markup.covers(i)) i = p.find('`', i + 1);
    return i;
  };
  for (std::size_t open = next(0); open != std::string_view::npos;) {
    const std::size_t close = next(open + 1);
    if (close == std::string_view::npos) return out;
    if (close > open + 1 && close - open <= kMaxQuotedBytes &&
        p.substr(open, close - open).find('\n') == std::string_view::npos) {
      out.push_back({open, close + 1, CodeKind::Quoted});
      open = next(close + 1);
    } else {
      open = close;
    }
  }
  return out;
}

namespace {

// Quotes right around code belong to it: "$HOME".
CodeSpan with_quotes(std::string_view p, CodeSpan s) {
  if (s.start > 0 && s.end < p.size() && p[s.start - 1] == p[s.end] && (p[s.end] == '"' || p[s.end] == '\'')) {
    --s.start;
    ++s.end;
  }
  return s;
}

// A domain written with its final dot (« machine.exemple.com. avec un point »): the dot of a
// dotted name is the name's own when a lower-case word follows it, not the end of a sentence.
CodeSpan with_final_dot(std::string_view p, Range chunk, std::string_view next_word, CodeSpan s) {
  if (s.kind != CodeKind::DottedName || s.end + 1 != chunk.end || p[s.end] != '.') return s;
  const auto first = next_word.empty() ? std::nullopt : first_char(next_word);
  if (first && is_lower(*first)) ++s.end;
  return s;
}

bool is_command_name(std::string_view p, Range r) {
  const std::string_view s = p.substr(r.start, r.end - r.start);
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](char c) { return ascii::lower(c) || ascii::digit(c) || c == '-'; });
}

}  // namespace

std::vector<CodeSpan> code_words(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const KnownWord& known = paragraph.known();
  const std::span<const std::string_view> words = paragraph.words();
  std::vector<CodeSpan> out;
  std::string previous;
  std::optional<Range> previous_core;  // the previous chunk when no punctuation ends it
  Coverage coverage(paragraph.found());
  const auto add = [&](CodeSpan span) {
    out.push_back(span);
    coverage.add(span);
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Range chunk = range_of(paragraph, words[i]);
    if (coverage.covers(chunk.start)) {
      previous.clear();
      previous_core.reset();
      continue;
    }
    const Range core = core_of(p, chunk);
    const std::string_view s = p.substr(core.start, core.end - core.start);
    if (const std::size_t n = emoticon_length(p.substr(chunk.start, chunk.end - chunk.start))) {
      add({chunk.start, chunk.start + n, CodeKind::Pattern});
    } else if (const auto end = call_end(p, core.start)) {
      add({core.start, *end, CodeKind::Call});
    } else if (const auto formula = s.starts_with('=') ? call_end(p, core.start + 1) : std::nullopt) {
      add({core.start, *formula, CodeKind::Call});  // a spreadsheet formula: =EXACT("a";"b")
    } else if (s.size() == 1 && ascii::letter(s[0]) &&
               std::find(kKeyWords.begin(), kKeyWords.end(), previous) != kKeyWords.end() &&
               !(s == "a" && i + 1 < words.size() && words[i + 1] == "été")) {
      // « la lettre a été envoyée »: « a » before « été » is the verb, not the letter.
      add({core.start, core.end, CodeKind::Key});
    } else if (const auto kind = classify(s, known)) {
      // A lower-case word right before an option is the command: « ssh -L 8000:… ».
      if (*kind == CodeKind::Option && previous_core && is_command_name(p, *previous_core))
        add({previous_core->start, previous_core->end, CodeKind::Identifier});
      const std::string_view next = i + 1 < words.size() ? words[i + 1] : std::string_view();
      add(with_final_dot(p, chunk, next, with_quotes(p, {core.start, core.end, *kind})));
    }
    previous = ascii::to_lower(s);
    previous_core = core.end == chunk.end ? std::optional<Range>(core) : std::nullopt;
  }
  return out;
}

namespace {

// Words after which a sign standing alone names a key or a character: « la touche + »,
// « du type ? », « appuyez sur . et , »; after the others only a sign that is no punctuation of
// the sentence: « est un - », « l’argument -- ».
constexpr std::array<std::string_view, 6> kSignWords = {"touche", "touches", "tapez", "taper", "type", "saisissez"};
constexpr std::array<std::string_view, 8> kCharacterWords = {"un",      "le",       "caractère",  "signe",
                                                             "symbole", "argument", "l'argument", "l’argument"};
constexpr std::array<std::string_view, 6> kPressWords = {"appuyez", "appuyer", "appuie", "tapez", "pressez", "presser"};
// Modifier keys written right before the key they go with: « Ctrl;. ».
constexpr std::array<std::string_view, 7> kModifierKeys = {"Ctrl", "Alt", "AltGr", "Maj", "Shift", "Super", "Cmd"};
constexpr std::string_view kSigns = ".,;:?!+-*/=<>|~^&%#@_\\";
// A doubled sign (« -- », « ++ ») named in a sentence comes after a word that takes it as its
// object (« l’option -- », « après -- », « une ligne contenant -- ») or before a verb or a
// preposition of which it is the subject or the object (« -- est inséré », « utilisent -- pour »);
// a pair of them in one paragraph sets off an aside (« Le module -- et ses outils -- est… »).
constexpr auto kBeforeNamedSign = std::to_array<std::string_view>(
    {"après", "avant", "avec", "contenant", "de", "option", "l'option", "l’option", "par", "précède", "précèdent",
     "séparateur", "suit", "suivent", "utilise", "utiliser", "utilisent"});
constexpr auto kAfterNamedSign =
    std::to_array<std::string_view>({"entre", "est", "indique", "marque", "pour", "sont", "sépare", "termine"});
constexpr std::string_view kSentencePunctuation = ".,;:?!";

// One sign, or two of the same (« -- », « ++ »), standing alone.
bool sign_chunk(std::string_view c) { return (c.size() == 1 || (c.size() == 2 && c[0] == c[1])) && has(kSigns, c[0]); }

// Whether the doubled sign `c` stands between words that name it (`previous`, `next`); the caller
// still checks that no other one stands in the paragraph.
bool named_double(std::string_view c, std::string_view previous, std::string_view next) {
  return c.size() == 2 && (ascii::one_of(kBeforeNamedSign, previous) || ascii::one_of(kAfterNamedSign, next));
}

// How many chunks of the paragraph are the doubled sign `c` outside quotation marks
// (« passez « -- » avant » names it in any case).
std::size_t lone_doubles(std::span<const std::string_view> chunks, std::string_view c) {
  const auto text = [&](std::size_t i) { return chunks[i]; };
  std::size_t n = 0;
  for (std::size_t i = 0; i < chunks.size(); ++i)
    if (text(i) == c &&
        !(i > 0 && i + 1 < chunks.size() && text(i - 1).ends_with("\u00AB") && text(i + 1).starts_with("\u00BB")))
      ++n;
  return n;
}

// A word that may follow a named sign: it begins in lower case (no capital opening the next
// sentence, no other sign: « du type , , ou » is a hole of the text).
bool continues_sentence(std::string_view next) {
  if (next.empty()) return false;
  const auto first = first_char(next);
  return first && is_lower(*first);
}

// Signs named as keys or characters: a sign alone after a word that announces one, or after
// such a sign and « et »/« ou »; the first of two signs glued to a modifier key. A full stop or
// a comma is named only when the sentence goes on after it (« du type . » is a hole of the text).
}  // namespace

std::vector<CodeSpan> named_signs(const Paragraph& paragraph) {
  const std::span<const std::string_view> chunks = paragraph.words();
  std::vector<CodeSpan> out;
  std::string previous, before_previous;
  bool listing = false;       // the chunk before was « et » or « ou » right after a named sign or key
  bool listing_sign = false;  // the same, after a named sign only
  bool named_before = false, sign_before = false;
  // How many of each doubled sign stand in the paragraph, counted once per sign: counted at
  // each one, a paragraph of them cost the square of its length.
  std::vector<std::pair<std::string_view, std::size_t>> doubles;
  const auto lone = [&](std::string_view c) {
    const auto known = std::find_if(doubles.begin(), doubles.end(), [&](const auto& d) { return d.first == c; });
    if (known != doubles.end()) return known->second;
    return doubles.emplace_back(c, lone_doubles(chunks, c)).second;
  };
  // A key letter found before (« tapez q », « la touche q »): a sign coordinated with it is
  // named too (« tapez q ou . »).
  const auto key_letter = [&](const Range& chunk) {
    return std::any_of(paragraph.found().begin(), paragraph.found().end(), [&](const CodeSpan& s) {
      return s.kind == CodeKind::Key && s.start == chunk.start && s.end >= chunk.end - 1;
    });
  };
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    const std::string_view c = chunks[i];
    const Range chunk = range_of(paragraph, c);
    const std::string_view next = i + 1 < chunks.size() ? chunks[i + 1] : std::string_view();
    const bool punctuation = has(kSentencePunctuation, c[0]);
    bool named = false;
    if (sign_chunk(c)) {
      const bool announced = ascii::one_of(kSignWords, previous) || listing ||
                             (previous == "sur" && ascii::one_of(kPressWords, before_previous));
      // The paragraph is counted only for a sign between naming words, which is rare.
      named = punctuation ? announced && (c.size() > 1 || continues_sentence(next))
                          : announced || ascii::one_of(kCharacterWords, previous) ||
                                (named_double(c, previous, ascii::to_lower(next)) && lone(c) == 1);
    }
    // A letter coordinated with a named sign is a key too (« tapez . ou q »).
    if (!named && listing_sign && c.size() == 1 && ascii::letter(c[0])) named = true;
    if (named) out.push_back({chunk.start, chunk.end, CodeKind::Key});
    const bool coordination = c == "et" || c == "ou";
    listing = (named_before || key_letter(chunk)) && coordination;
    listing_sign = named_before && sign_before && coordination;
    sign_before = named && sign_chunk(c);
    named_before = named || key_letter(chunk);
    for (std::string_view key : kModifierKeys)
      if (c.size() >= key.size() + 2 && c.starts_with(key) && has(kSigns, c[key.size()]) &&
          has(kSigns, c[key.size() + 1]))
        out.push_back({chunk.start + key.size(), chunk.start + key.size() + 1, CodeKind::Key});
    before_previous = std::move(previous);
    previous = ascii::to_lower(c);
  }
  return out;
}

// echo "texte" >fichier: a string in straight quotes written to a file or a pipe is code.
std::vector<CodeSpan> redirected_strings(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> more;
  for (const CodeSpan& s : paragraph.found()) {
    if (s.kind != CodeKind::Pattern || (p[s.start] != '>' && p[s.start] != '|') || s.start < 3) continue;
    const std::size_t close = s.start - 2;
    if (p[close + 1] != ' ' || p[close] != '"') continue;
    const std::size_t open = p.rfind('"', close - 1);
    if (open == std::string_view::npos || close - open > kMaxQuotedBytes) continue;
    more.push_back({open, close + 1, CodeKind::Quoted});
  }
  return more;
}

// Code strings that no span found so far overlaps: "$HOME" stays a variable.
std::vector<CodeSpan> free_code_strings(const Paragraph& paragraph) {
  const sorted_spans::AnyOrder found{paragraph.found()};
  std::vector<CodeSpan> out;
  // A short string may hold code found before it (« "[abc123]" » around « abc123 »): it takes
  // it in, unless a span sticks out across one of its ends. A longer one is a message quoted
  // whole (a table cell), whose words stay French.
  constexpr std::size_t kMaxTakingBytes = 42;
  for (const CodeSpan& s : code_strings(paragraph)) {
    const bool blocked = s.end - s.start <= kMaxTakingBytes
                             ? found.overlaps(s.start, s.start) || found.overlaps(s.end, s.end)
                             : found.overlaps(s.start, s.end);
    if (!blocked) out.push_back(s);
  }
  return out;
}

std::vector<CodeSpan> unknown_words(const Paragraph& paragraph) {
  const Coverage coverage(paragraph.found());
  std::vector<CodeSpan> out;
  for (const Token& t : paragraph.tokens()) {
    if (t.kind != TokenKind::Word || coverage.covers(t.start)) continue;
    const auto first = first_char(t.value);
    if (first && is_lower(*first) && !paragraph.known()(t.value))
      out.push_back({t.start, t.end, CodeKind::UnknownWord});
  }
  return out;
}
}  // namespace elvarin::prose_code
