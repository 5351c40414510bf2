/*
 * Turns a typed word into parts the word graph can look up, vets elided suggestions, and puts
 * morphology strings into French. The constant rows at the top are loaded into two hash tables,
 * and the patterns are compiled, inside function-local statics, so a call pays only for what it
 * uses first. split() runs the elision pattern and then the pronoun pattern on what remains.
 * readable_morph() rewrites the string before cutting it into tags, and the order of those
 * rewrites matters. Nothing is changed after it is built, so no lock is taken here.
 */
#include "spell/lexgraph_fr.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "common/case_map.h"
#include "common/fatal.h"
#include "common/utf8.h"
#include "common/pystr.h"

namespace elvarin::spell::lexgraph_fr {
namespace {

// The typographic apostrophe takes three bytes in UTF-8, which the size test in is_valid_sugg()
// counts on. That function looks for this character alone, not for the other apostrophes that
// elision_rx() accepts.
constexpr std::string_view kApostrophe = "’";

using Row = std::pair<std::string_view, std::string_view>;

// Abbreviations, chat spellings and frequent slips.
constexpr Row kSuggestionRows[] = {
    {"apr", "après"},
    {"avt", "avant"},
    {"bcp", "beaucoup"},
    {"ca", "ça"},
    {"cad", "c’est-à-dire"},
    {"càd", "c’est-à-dire"},
    {"cb", "combien|CB"},
    {"cdlt", "cordialement"},
    {"construirent", "construire|construisirent|construisent|construiront"},
    {"chai", "j’sais|je sais"},
    {"chais", "j’sais|je sais"},
    {"chq", "chaque"},
    {"chui", "j’suis|je suis"},
    {"chuis", "j’suis|je suis"},
    {"dc", "de|donc"},
    {"dj", "DJ|déjà"},
    {"done", "donc|donne|dôme"},
    {"dp", "depuis|de|du"},
    {"dps", "depuis|des|dos|dès|dés"},
    {"email", "courriel|e-mail|émail"},
    {"emails", "courriels|e-mails"},
    {"ete", "êtes|été"},
    {"Etes-vous", "Êtes-vous"},
    {"Etiez-vous", "Étiez-vous"},
    {"Etions-nous", "Étions-nous"},
    {"jm", "jamais"},
    {"jms", "jamais"},
    {"loins", "loin"},
    {"meme", "même|mème|mémé|môme|mama|mime"},
    {"mn", "min"},
    {"mns", "min"},
    {"oeil", "œil"},
    {"online", "en ligne"},
    {"parce-que", "parce que"},
    {"pb", "ppb|problème"},
    {"pcq", "parce que"},
    {"pd", "pendant|pédé"},
    {"pdq", "pendant que"},
    {"pdt", "pendant"},
    {"pdtq", "pendant que"},
    {"pécunier", "pécuniaire"},
    {"pécuniers", "pécuniaires"},
    {"pk", "pourquoi"},
    {"pkoi", "pourquoi"},
    {"pq", "pourquoi|PQ"},
    {"prq", "pourquoi|presque"},
    {"prsq", "presque"},
    {"qcq", "quiconque"},
    {"qd", "quand"},
    {"qq", "quelque|quelques"},
    {"qqch", "quelque chose"},
    {"qqn", "quelqu’un"},
    {"qqne", "quelqu’une"},
    {"qqp", "quelque part"},
    {"qqs", "quelques"},
    {"qqunes", "quelques-unes"},
    {"qquns", "quelques-uns"},
    {"ss", "se|sa|si|SS|sans|sous"},
    {"svt", "souvent"},
    {"tdq", "tandis que"},
    {"tj", "toujours"},
    {"tjs", "toujours"},
    {"tps", "temps|tes"},
    {"tq", "tant que|tandis que"},
    {"ttq", "tant que"},
    {"ts", "tous"},
    {"tt", "tant|tout"},
    {"tte", "toute"},
    {"ttes", "toutes"},
    {"y’a", "y a"},
};

// Labels of the morphology tags: leading space and trailing comma as they are joined.
constexpr Row kTagRows[] = {
    {":N", " nom,"},
    {":A", " adjectif,"},
    {":M1", " prénom,"},
    {":M2", " patronyme,"},
    {":MP", " nom propre,"},
    {":W", " adverbe,"},
    {":J", " interjection,"},
    {":B", " nombre,"},
    {":Br", " nombre romain,"},
    {":T", " titre,"},
    {":e", " épicène"},
    {":m", " masculin"},
    {":f", " féminin"},
    {":s", " singulier"},
    {":p", " pluriel"},
    {":i", " invariable"},
    {":V1_", " verbe (1ᵉʳ gr.),"},
    {":V2_", " verbe (2ᵉ gr.),"},
    {":V3_", " verbe (3ᵉ gr.),"},
    {":V1e", " verbe (1ᵉʳ gr.),"},
    {":V2e", " verbe (2ᵉ gr.),"},
    {":V3e", " verbe (3ᵉ gr.),"},
    {":V0e", " verbe,"},
    {":V0a", " verbe,"},
    {":Y", " infinitif,"},
    {":P", " participe présent,"},
    {":Q", " participe passé,"},
    {":Ip", " présent,"},
    {":Iq", " imparfait,"},
    {":Is", " passé simple,"},
    {":If", " futur,"},
    {":K", " conditionnel présent,"},
    {":Sp", " subjonctif présent,"},
    {":Sq", " subjonctif imparfait,"},
    {":E", " impératif,"},
    {":1s", " 1ʳᵉ p. sg.,"},
    {":1ŝ", " présent interr. 1ʳᵉ p. sg.,"},
    {":1ś", " présent interr. 1ʳᵉ p. sg.,"},
    {":2s", " 2ᵉ p. sg.,"},
    {":3s", " 3ᵉ p. sg.,"},
    {":1p", " 1ʳᵉ p. pl.,"},
    {":2p", " 2ᵉ p. pl.,"},
    {":3p", " 3ᵉ p. pl.,"},
    {":3p!", " 3ᵉ p. pl.,"},
    {":G", "[mot grammatical]"},
    {":X", " adverbe de négation,"},
    {":U", " adverbe interrogatif,"},
    {":R", " préposition,"},
    {":Rv", " préposition verbale,"},
    {":D", " déterminant,"},
    {":Dd", " déterminant démonstratif,"},
    {":De", " déterminant exclamatif,"},
    {":Dp", " déterminant possessif,"},
    {":Di", " déterminant indéfini,"},
    {":Dn", " déterminant négatif,"},
    {":Od", " pronom démonstratif,"},
    {":Oi", " pronom indéfini,"},
    {":On", " pronom indéfini négatif,"},
    {":Ot", " pronom interrogatif,"},
    {":Or", " pronom relatif,"},
    {":Ow", " pronom adverbial,"},
    {":Os", " pronom personnel sujet,"},
    {":Oo", " pronom personnel objet,"},
    {":Ov", " préverbe,"},
    {":O1", " 1ʳᵉ pers.,"},
    {":O2", " 2ᵉ pers.,"},
    {":O3", " 3ᵉ pers.,"},
    {":C", " conjonction,"},
    {":Cc", " conjonction de coordination,"},
    {":Cs", " conjonction de subordination,"},
    {":ÉC", " élément de conjonction,"},
    {":ÉCs", " élément de conjonction de subordination,"},
    {":ÉN", " élément de locution nominale,"},
    {":ÉA", " élément de locution adjectivale,"},
    {":ÉV", " élément de locution verbale,"},
    {":ÉW", " élément de locution adverbiale,"},
    {":ÉR", " élément de locution prépositive,"},
    {":ÉJ", " élément de locution interjective,"},
    {":L", " locution"},
    {":LN", " locution nominale"},
    {":LA", " locution adjectivale"},
    {":LV", " locution verbale"},
    {":LW", " locution adverbiale"},
    {":LR", " locution prépositive"},
    {":LRv", " locution prépositive verbale"},
    {":LO", " locution pronominale"},
    {":LC", " locution conjonctive"},
    {":LJ", " locution interjective"},
    {":Zp", " préfixe,"},
    {":Zs", " suffixe,"},
    {":H", ""},
    {":HEL", " lettre ‹l› euphonique"},
    {":@", ""},
    {":@p", " signe de ponctuation"},
    {":@s", " signe"},
    {";S", " : symbole (unité de mesure)"},
    {";C", " : couleur"},
    {";É", ""},
    {";é", ""},
    {"#G", " : gentilé"},
    {"#L", ""},
    {"#C", " : cité"},
    {"#P", " : pays"},
    {"/*", ""},
    {"/C", " <classique>"},
    {"/M", ""},
    {"/R", " <réforme>"},
    {"/A", ""},
    {"/X", ""},
};

// Patterns here are constants, so a failure to compile is fatal instead of being handed to
// callers. The dereference at the end relies on die_on_corrupt_data() not returning.
regex::Regex compile(std::string_view pattern) {
  regex::Limits limits;
  // 64 << 20 is 67,108,864 bytes, or 64 MiB.
  limits.linear_max_mem = std::int64_t{64} << 20;
  auto re = regex::Regex::linear(pattern, limits);
  if (!re) {
    die_on_corrupt_data("motif du découpage lexical", re.error());
  }
  return std::move(*re);
}

// Writes one X per ten, then the unit: 14 gives "X" + "IV". It holds for 0 to 39 only, since 40
// would come out as "XXXX"; the empty first unit serves 10, 20 and 30.
std::string roman(int n) {
  static constexpr std::array<std::string_view, 10> kUnits = {"",  "I",  "II",  "III",  "IV",
                                                              "V", "VI", "VII", "VIII", "IX"};
  return std::string(static_cast<std::size_t>(n / 10), 'X') + std::string(kUnits[static_cast<std::size_t>(n % 10)]);
}

// Appends `target` to the "|"-joined suggestions of `key`, in the order of the calls.
void add_suggestion(Table& table, std::string key, std::string_view target) {
  // try_emplace leaves an existing value untouched, so a second target is appended: "iiième" is
  // built from II + "ième" and again from III + "ème", and ends as "IIᵉ|IIIᵉ".
  auto [it, inserted] = table.try_emplace(std::move(key), target);
  if (!inserted) it->second.append("|").append(target);
}

// Ordinal spellings of the Roman numerals I to XXX ("XIVème", "xivième", "XIVIÈME"…) to the
// numeral with its superscript ending. A spelling that two numerals share lists both,
// the smaller first.
void add_roman_ordinals(Table& table) {
  // Counting upwards is what puts the smaller numeral first in a shared entry. The range must keep
  // 22 in it, because table.at() after the loop throws if "xxiiième" was not added.
  for (int n = 1; n <= 30; ++n) {
    const std::string numeral = roman(n);
    std::vector<std::pair<std::string_view, std::string>> endings;
    if (n == 1) {
      // The first ordinal has its own endings, masculine and feminine, and gets neither "ème" nor
      // "ième".
      endings = {{"er", "Iᵉʳ"}, {"ier", "Iᵉʳ"}, {"ère", "Iʳᵉ"}, {"ière", "Iʳᵉ"}};
    } else {
      endings = {{"ème", numeral + "ᵉ"}, {"ième", numeral + "ᵉ"}};
    }
    for (const auto& [ending, target] : endings) {
      // Three casings go in for each ending, as lookups are case-sensitive: for XIV and "ème" they
      // are "XIVème", "xivème" and "XIVÈME". Other mixtures, such as "Xivème", find nothing.
      add_suggestion(table, numeral + std::string(ending), target);
      add_suggestion(table, case_map::lower(numeral) + std::string(ending), target);
      add_suggestion(table, case_map::upper(numeral + std::string(ending)), target);
    }
  }
  // "xxiiième" reads as XXIIᵉ only.
  table.at("xxiiième") = "XXIIᵉ";
}

// Leaked on purpose, like every process-wide table.
template <class T>
const T& keep(T value) {
  // The object is never destroyed, so references and views into it stay valid even while static
  // objects are torn down at exit.
  return *std::make_unique<T>(std::move(value)).release();
}

// Removes the conjugation flags after a verb tag: "V0ait____a" becomes "V0a".
std::string strip_verb_flags(std::string_view m) {
  // Holds "e", "a" and "_" too, which may also be the third character of the tag; that one is
  // saved before the skipping starts.
  constexpr std::string_view kFlags = "itpqnmr_eaxz";
  std::string out;
  out.reserve(m.size());
  std::size_t i = 0;
  while (i < m.size()) {
    // Only V, a digit from 0 to 3 and one of "e", "a" or "_" count as a verb tag. The bound on i +
    // 2 keeps a V near the end of the text from being read past.
    if (m[i] == 'V' && i + 2 < m.size() && m[i + 1] >= '0' && m[i + 1] <= '3' &&
        std::string_view("ea_").find(m[i + 2]) != std::string_view::npos) {
      out.append(m.substr(i, 3));
      i += 3;
      while (i < m.size() && kFlags.find(m[i]) != std::string_view::npos) ++i;
      continue;
    }
    // Copying byte by byte keeps accented letters whole, because no byte of a multi-byte UTF-8
    // character equals 'V'.
    out.push_back(m[i++]);
  }
  return out;
}

// `what` must not be empty: an empty text is found at every position and the loop would not end.
// The search resumes at the cut, so adjacent occurrences are all removed.
void erase_all(std::string& s, std::string_view what) {
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

// The result is a view into `s`, so a temporary passed in must outlive its use, as it does within
// a single format call.
std::string_view trim_commas(std::string_view s) {
  while (!s.empty() && s.back() == ',') s.remove_suffix(1);
  return s;
}

// A tag with an empty label, such as ":H", counts as known and adds nothing; only a tag absent
// from the table is shown in brackets with a question mark.
std::string label_or_unknown(std::string_view tag) {
  if (auto label = get_tag_labels(tag)) return std::string(*label);
  return fmt::format(" [{}]?", tag);
}

}  // namespace

// \w is the word class (word_classes_test checks it), and takes the linear engine's
// narrowed classes on Latin text, built at a small part of the full ones' cost.
const regex::Regex& elision_rx() {
  // Case is ignored for the elided word only, and five apostrophe characters are accepted. The
  // second group admits hyphens, so that a pronoun suffix stays attached for the next pattern.
  static const regex::Regex& r =
      keep(compile("\\A((?i:[ldmtsnjcç]|lorsqu|presqu|jusqu|puisqu|quoiqu|quelqu|qu))[’'‘`ʼ]([\\w\\-]+)"));
  return r;
}

const regex::Regex& pronoun_suffix_rx() {
  // The stem admits no hyphen and the suffix must reach the end, so "donne-le-moi" gives "donne"
  // and "-le-moi", while "arc-en-ciel" does not match despite its "-en". One final newline is
  // tolerated and belongs to neither group.
  static const regex::Regex& r =
      keep(compile("\\A(\\w+)(-(?i:(?:les?|la)-(?:moi|toi|lui|[nv]ous|leur)|t-(?:il|elle|on)|y|en|"
                   "[mts]’(?:y|en)|les?|l[aà]|[mt]oi|leur|lui|je|tu|ils?|elles?|on|[nv]ous|ce))\\n?\\z"));
  return r;
}

const regex::Regex& tag_rx() {
  // A tag is a separator, one character of the given class, then everything up to the next
  // separator. In ">avoir/:V0a" the slash is followed by a colon, so it starts no tag and ":V0a"
  // is the first match.
  static const regex::Regex& r = keep(compile("[:;/#][\\w@*!][^:;/#]*"));
  return r;
}

const Table& d_sugg() {
  static const Table& t = keep([] {
    Table table;
    // 224 is the exact number of keys: 70 rows plus 154 ordinal spellings (186 generated, 32 of
    // them shared by two numerals). Adjust it when rows or the numeral range change.
    table.reserve(224);
    // Rows go in before the ordinals, so an ordinal spelling also listed as a row would keep the
    // row's text first and have the numeral appended.
    for (const auto& [key, value] : kSuggestionRows) table.emplace(key, value);
    add_roman_ordinals(table);
    return table;
  }());
  return t;
}

const Table& d_tags() {
  static const Table& t = keep([] {
    Table table;
    table.reserve(std::size(kTagRows));
    for (const auto& [key, value] : kTagRows) table.emplace(key, value);
    return table;
  }());
  return t;
}

// "Qu'a-t-il" yields prefix "Qu’", stem "a" and suffix "-t-il". With no match at either step the
// whole word becomes the stem.
Split split(std::string_view word) {
  Split out;
  std::string_view rest = word;
  std::vector<regex::Span> g;
  if (elision_rx().find_at(word, 0, g)) {
    // The typed letters keep their case, but whichever apostrophe was typed is replaced by the
    // typographic one.
    out.prefix = std::string(word.substr(g[1].start, g[1].end - g[1].start)).append(kApostrophe);
    rest = word.substr(g[2].start, g[2].end - g[2].start);
  }
  if (pronoun_suffix_rx().find_at(rest, 0, g)) {
    out.stem = rest.substr(g[1].start, g[1].end - g[1].start);
    out.suffix = rest.substr(g[2].start, g[2].end - g[2].start);
  } else {
    out.stem = rest;
  }
  return out;
}

bool is_valid_sugg(std::string_view suggestion, const MorphTest& has_morph) {
  // The character-indexed helpers need valid UTF-8.
  const std::string repaired = utf8::is_valid(suggestion) ? std::string() : utf8::decode_lossy(suggestion);
  // An empty `repaired` means the input was already valid: the empty string is valid UTF-8, so
  // only non-empty text gets repaired.
  const std::string_view sugg = repaired.empty() ? suggestion : std::string_view(repaired);
  if (sugg.size() >= 2 && (sugg.ends_with("è") || sugg.ends_with("È"))) return false;
  if (sugg.find(kApostrophe) == std::string_view::npos) return true;
  // A one-byte letter and the apostrophe need four bytes, so anything shorter cannot be an
  // elision.
  if (sugg.size() < 4) return true;
  // Slices count characters, not bytes: "d’eau" gives the head "d’", whereas "qu’il" gives "qu"
  // and is accepted without a morphology test.
  const std::string_view head = pystr::slice(sugg, 0, 2);
  if (!head.ends_with(kApostrophe)) return true;
  const std::string_view rest = pystr::slice(sugg, 2);
  // This compares the first byte only. "l’" and a head starting with a multi-byte letter such as
  // "ç" match no case and are accepted.
  switch (head.front()) {
    case 'd':
    // By the labels above, these are infinitive, noun, adjective and adverb.
    case 'D': return has_morph(rest, ":[YNAW]");
    case 'n':
    case 'N':
    case 'm':
    case 'M':
    case 't':
    case 'T':
    case 's':
    case 'S': return has_morph(rest, ":V");
    case 'j':
    // Besides the infinitive, a form of any person passes, not just the first.
    case 'J': return has_morph(rest, ":(?:Y|[123][sp])");
    case 'c':
    case 'C': return has_morph(rest, ":3[sp]");
    default: return true;
  }
}

// The view points into the table that lives for the whole process, so callers may keep it.
std::optional<std::string_view> get_default_sugg(std::string_view word) {
  const Table& t = d_sugg();
  if (auto it = t.find(word); it != t.end()) return it->second;
  return std::nullopt;
}

// An empty view and nullopt differ: the first is a known tag with nothing to say, the second an
// unknown tag.
std::optional<std::string_view> get_tag_labels(std::string_view tag) {
  const Table& t = d_tags();
  if (auto it = t.find(tag); it != t.end()) return it->second;
  return std::nullopt;
}

std::string readable_morph(std::string_view morphology) {
  if (morphology.empty()) return "mot inconnu";
  std::string m = utf8::is_valid(morphology) ? std::string(morphology) : utf8::decode_lossy(morphology);
  // This has to come first: the table knows only the short verb tags, and the cut below takes
  // exactly four characters, which would leave the flags behind.
  if (m.find(":V") != std::string::npos) m = strip_verb_flags(m);
  // A past participle names its verb after the lemma rather than among the tags.
  std::string verb_tag;
  if (m.find(":Q") != std::string::npos) {
    const std::int64_t at = pystr::find(m, ":V");
    if (at >= 0) {
      verb_tag = pystr::slice(m, at, at + 4);
      // Taking the verb tag out makes the participle label come first, which the test on `r` below
      // also expects.
      m = std::string(pystr::slice(m, std::nullopt, at)).append(pystr::slice(m, at + 4));
    }
  }
  // These two tags have labels in the table, yet are left out of the description.
  erase_all(m, ":1ŝ");
  erase_all(m, ":1ś");

  std::string r;
  std::vector<regex::Span> g;
  // A match is at least two characters long, so `pos` always advances; text between tags, such as
  // the lemma, is skipped.
  for (std::size_t pos = 0; pos < m.size() && tag_rx().find_at(m, pos, g); pos = g[0].end) {
    r += label_or_unknown(std::string_view(m).substr(g[0].start, g[0].end - g[0].start));
  }
  if (r.empty()) return fmt::format(" [{}]: étiquettes inconnues", m);
  if (r.starts_with(" verbe") || r.starts_with(" participe")) {
    // Skips the leading ">" and stops at the first slash. The view points into `m`, which must not
    // change before the formatting.
    const std::string_view lemma = pystr::slice(m, 1, pystr::find(m, "/"));
    if (verb_tag.empty())
      r += fmt::format(" [{}]", lemma);
    else
      r += fmt::format(" [{} : {}]", lemma, trim_commas(label_or_unknown(verb_tag)));
  }
  return std::string(trim_commas(r));
}

}  // namespace elvarin::spell::lexgraph_fr
