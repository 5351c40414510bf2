#include "prose_code/named_code_words.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

using Names = std::span<const std::string_view>;

constexpr auto kCTypes =
    std::to_array<std::string_view>({"char", "double", "float", "int", "long", "short", "signed", "unsigned", "void"});
constexpr auto kTypeNouns = std::to_array<std::string_view>({"type", "types"});
constexpr auto kTypedNouns = std::to_array<std::string_view>(
    {"entier", "entiers", "valeur", "valeurs", "champ", "champs", "variable", "variables", "argument", "arguments",
     "paramètre", "paramètres", "nombre", "nombres"});

// The exceptions of floating-point arithmetic.
constexpr auto kExceptionNouns = std::to_array<std::string_view>({"exception", "exceptions"});
constexpr auto kExceptions =
    std::to_array<std::string_view>({"inexact", "overflow", "underflow", "invalid", "divbyzero"});

// Built-in commands of the shell; only after « commande(s) interne(s) ».
constexpr auto kBuiltinNouns = std::to_array<std::string_view>({"interne", "internes"});
constexpr auto kBuiltins = std::to_array<std::string_view>(
    {"alias",   "bg",       "bind",    "break",   "builtin", "caller",  "cd",      "command", "compgen",   "complete",
     "compopt", "continue", "declare", "dirs",    "disown",  "echo",    "enable",  "eval",    "exec",      "exit",
     "export",  "fc",       "fg",      "getopts", "hash",    "help",    "history", "jobs",    "kill",      "let",
     "local",   "logout",   "mapfile", "popd",    "printf",  "pushd",   "pwd",     "read",    "readarray", "readonly",
     "return",  "set",      "shift",   "shopt",   "source",  "suspend", "test",    "times",   "trap",      "type",
     "typeset", "ulimit",   "umask",   "unalias", "unset",   "wait"});

// The capability sets of a thread.
constexpr auto kSetNouns = std::to_array<std::string_view>({"ensemble", "ensembles"});
constexpr auto kCapabilitySets =
    std::to_array<std::string_view>({"effective", "permitted", "inheritable", "bounding", "ambient"});

// Files of a system's configuration named without their folder (« le fichier issue »).
constexpr auto kFileNouns = std::to_array<std::string_view>({"fichier", "fichiers"});
constexpr auto kSystemFiles = std::to_array<std::string_view>(
    {"issue", "motd", "passwd", "shadow", "group", "gshadow", "hosts", "fstab", "mtab", "inittab", "crontab"});

// Nouns after which a sign standing alone is named (« l'opérateur , »); a plural one names
// a list of them (« les préfixes + et - »), not the dash of an aside (« sept caractères - des
// zéros et des uns »). Not « commande »: a sign after it is mostly what the extraction of a
// document left of a lost name (« la commande , qui liste »).
constexpr auto kSignNouns =
    std::to_array<std::string_view>({"opérateur", "opérateurs", "caractères", "préfixe", "préfixes", "suffixe",
                                     "suffixes", "séparateur", "séparateurs", "délimiteur", "délimiteurs", "signes",
                                     "symboles", "métacaractère", "métacaractères", "développement", "développements"});
// Nouns whose value a sign may be: « le premier argument est ! ».
constexpr auto kValueNouns = std::to_array<std::string_view>({"argument", "paramètre", "opérande"});

constexpr std::string_view kSigns = "!$%&*+,-./:;<=>?@^|~#\\";
constexpr std::string_view kSentencePunctuation = ".,;:?!";
// French spaces the other marks from the word before them (« la commande : »): alone, only in
// a list are they named.
constexpr std::string_view kUnspacedPunctuation = ".,";

bool has(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

// The chunk without an elided article before it (« l'opérateur » → « opérateur »), in lower
// case for ASCII letters; a chunk that ends with punctuation is no noun of the list.
std::string naming_word(std::string_view chunk) {
  constexpr std::size_t kLongestNoun = 20;
  if (chunk.size() >= 2 && std::string_view("lLdD").find(chunk[0]) != std::string_view::npos) {
    if (chunk[1] == '\'')
      chunk.remove_prefix(2);
    else if (chunk.substr(1).starts_with("’"))
      chunk.remove_prefix(4);
  }
  if (chunk.size() > kLongestNoun) return {};
  return ascii::to_lower(chunk);
}

bool one_of(Names names, std::string_view w) {
  for (std::string_view n : names)
    if (n == w) return true;
  return false;
}

// The name a chunk holds, without the punctuation of the sentence after it (« inexact, »).
std::string_view bare(std::string_view chunk) {
  while (!chunk.empty() && has(".,;:)", chunk.back())) chunk.remove_suffix(1);
  return chunk;
}

// One sign, or two of the same, possibly followed by a mark of the sentence (« !, »); the
// length of the sign, 0 when the chunk is none.
std::size_t sign_length(std::string_view c) {
  if (c.empty() || !has(kSigns, c[0])) return 0;
  if (c.size() == 1) return 1;
  if (c.size() == 2 && c[0] == c[1]) return 2;
  if (c.size() == 2 && has(",;", c[1])) return 1;
  return 0;
}

bool continues_sentence(std::string_view next) {
  return !next.empty() &&
         (ascii::lower(next.front()) || next.front() == '(' || static_cast<unsigned char>(next.front()) >= 0xC3);
}

// Nouns after which a word followed by a sign in parentheses names that sign (« les symboles
// inférieur (<) et supérieur (>) »), whatever its gender.
constexpr auto kSignNameNouns =
    std::to_array<std::string_view>({"symbole", "symboles", "signe", "signes", "caractère", "caractères"});

// A chunk such as « (<) », « (>), » or « (-) »: a sign of one or two bytes in parentheses.
bool parenthesised_sign(std::string_view c) {
  c = c.substr(0, c.rfind(')') == std::string_view::npos ? 0 : c.rfind(')') + 1);
  return c.size() >= 3 && c.size() <= 4 && c.front() == '(' && sign_length(c.substr(1, c.size() - 2)) > 0;
}

// Every noun the reader acts after, sorted: most chunks are none, and one search tells.
template <std::size_t... N>
constexpr auto sorted_union(const std::array<std::string_view, N>&... lists) {
  std::array<std::string_view, (N + ...)> all{};
  std::size_t i = 0;
  ((std::ranges::copy(lists, all.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
  std::ranges::sort(all);
  return all;
}
constexpr std::array<std::string_view, 3> kOtherNouns = {"est", "esc", "commande"};
constexpr auto kAllNouns = sorted_union(kTypeNouns, kTypedNouns, kExceptionNouns, kBuiltinNouns, kSetNouns, kFileNouns,
                                        kSignNouns, kSignNameNouns, kOtherNouns);

bool naming_noun(std::string_view noun) { return std::ranges::binary_search(kAllNouns, noun); }

// « (source) » or « (source), »: the other name of a command, in lower-case ASCII.
bool parenthesised_alias(std::string_view c) {
  if (c.ends_with(',')) c.remove_suffix(1);
  if (c.size() < 3 || c.front() != '(' || c.back() != ')') return false;
  for (char ch : c.substr(1, c.size() - 2))
    if (!ascii::lower(ch)) return false;
  return true;
}

class Reader {
 public:
  explicit Reader(const Paragraph& p) : p_(p.text()), chunks_(p.words()) {}

  std::vector<CodeSpan> read() {
    for (std::size_t k = 1; k < chunks_.size(); ++k) {
      const std::string noun = naming_word(chunks_[k - 1]);
      if (!naming_noun(noun)) continue;
      if (!read_names(k, noun)) read_signs(k, noun);
    }
    return std::move(out_);
  }

 private:
  void take(std::size_t k, std::size_t length) {
    const auto start = static_cast<std::size_t>(chunks_[k].data() - p_.data());
    if (!out_.empty() && out_.back().start >= start) return;
    out_.push_back({start, start + length, CodeKind::Identifier});
  }
  std::string_view at(std::size_t k) const { return k < chunks_.size() ? chunks_[k] : std::string_view(); }

  // The names of the noun's kind from chunk k on, with the names listed after them
  // (« overflow et underflow »); whether one was taken.
  bool take_listed(std::size_t k, Names names) {
    bool taken = false;
    while (k < chunks_.size() && one_of(names, bare(chunks_[k]))) {
      take(k, bare(chunks_[k]).size());
      taken = true;
      if (at(k + 1) == "et" || at(k + 1) == "ou")
        k += 2;
      else if (chunks_[k].ends_with(','))
        k += 1;
      else
        break;
    }
    return taken;
  }

  // Words naming the signs in parentheses after them, listed; whether one was taken.
  bool take_sign_names(std::size_t k) {
    bool taken = false;
    while (k + 1 < chunks_.size() && continues_sentence(chunks_[k]) && parenthesised_sign(chunks_[k + 1])) {
      take(k, chunks_[k].size());
      taken = true;
      if (at(k + 2) != "et" && at(k + 2) != "ou" && !chunks_[k + 1].ends_with(',')) break;
      k += at(k + 2) == "et" || at(k + 2) == "ou" ? 3 : 2;
    }
    return taken;
  }

  bool followed_by_de(std::size_t k) const {
    const std::string_view next = at(k + 1);
    return next == "de" || next == "du" || next == "des" || next.starts_with("d'") || next.starts_with("d’");
  }

  bool read_names(std::size_t k, std::string_view noun) {
    if (one_of(kSignNameNouns, noun) && take_sign_names(k)) return true;
    if (one_of(kExceptionNouns, noun)) return take_listed(k, kExceptions);
    if (one_of(kSetNouns, noun)) return take_listed(k, kCapabilitySets);
    // « un fichier issue de la compilation » is the participle « issu », mistaken.
    if (one_of(kFileNouns, noun)) return !followed_by_de(k) && take_listed(k, kSystemFiles);
    if (one_of(kBuiltinNouns, noun) && k >= 2 && naming_word(chunks_[k - 2]).starts_with("commande"))
      return take_listed(k, kBuiltins);
    if (!one_of(kCTypes, bare(chunks_[k]))) return false;
    // « le type long », « les entiers long C », « une valeur unsigned long ».
    const std::string_view next = bare(at(k + 1));
    if (!one_of(kTypeNouns, noun) && !(one_of(kTypedNouns, noun) && (next == "C" || one_of(kCTypes, next))))
      return false;
    for (; k < chunks_.size() && one_of(kCTypes, bare(chunks_[k])); ++k) take(k, bare(chunks_[k]).size());
    return true;
  }

  // The signs of an escape sequence (« ESC - xx », « ESC $ ( C »), up to two.
  bool read_escape(std::size_t k) {
    static constexpr std::string_view kEscapeSigns = "!$%&*+,-./:;<=>?@^|~#()[]";
    const std::size_t before = out_.size();
    for (std::size_t end = k + 2; k < chunks_.size() && k < end; ++k) {
      if (chunks_[k].size() != 1 || !has(kEscapeSigns, chunks_[k][0])) break;
      take(k, 1);
    }
    return out_.size() > before;
  }

  bool read_signs(std::size_t k, std::string_view noun) {
    if (chunks_[k - 1] == "ESC") return read_escape(k);
    // After « la commande », a sign with its other name after it (« la commande . (source) »).
    if (noun == "commande") {
      if (sign_length(chunks_[k]) != chunks_[k].size() || !parenthesised_alias(at(k + 1))) return false;
      take(k, chunks_[k].size());
      return true;
    }
    bool named = one_of(kSignNouns, noun);
    if (!named && noun == "est" && k >= 2) named = one_of(kValueNouns, naming_word(chunks_[k - 2]));
    if (!named) return false;
    const bool plural = noun.ends_with('s');
    const std::size_t before = out_.size();
    bool taken = false;
    while (k < chunks_.size()) {
      const std::size_t n = sign_length(chunks_[k]);
      if (n == 0) break;
      const bool punctuation = has(kSentencePunctuation, chunks_[k][0]);
      // Sentence punctuation alone is named only where the sentence goes on, or in a list.
      if (punctuation && n == chunks_[k].size() && !taken &&
          (!has(kUnspacedPunctuation, chunks_[k][0]) || !continues_sentence(at(k + 1))))
        break;
      take(k, n);
      taken = true;
      if (at(k + 1) != "et" && at(k + 1) != "ou") break;
      k += 2;
    }
    if (plural && out_.size() < before + 2) out_.resize(before);
    return out_.size() > before;
  }

  std::string_view p_;
  std::span<const std::string_view> chunks_;
  std::vector<CodeSpan> out_;
};

}  // namespace

std::vector<CodeSpan> named_code_words(const Paragraph& paragraph) { return Reader(paragraph).read(); }

}  // namespace elvarin::prose_code
