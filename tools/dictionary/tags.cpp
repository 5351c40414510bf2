/*
 * Turns grammatical tags into French text for readers. A lexicon string is cut into pieces, each
 * piece is looked up as a verb group or in a fixed table, and the labels found are gathered into
 * comma-separated parts. Wiki tags go through a second table that also gives each one a slot, so
 * the order of the output follows the slots rather than the input. Both paths drop unknown tags,
 * but only the lexicon path hands its input back when nothing was recognised. The tables are
 * constant and calls share no other state.
 */
#include "tools/dictionary/tags.h"

#include <array>
#include <utility>
#include <vector>

#include "tools/dictionary/join.h"

namespace elvarin::tools::dictionary {
namespace {

// How a label joins the description: a new part, or after a gender in the same part.
enum class Kind { Part, Gender, Number };

// The tag is held without its leading colon. For verbs it views the caller's string, so such a
// label must not outlive that string; the text points at a literal.
struct Label {
  std::string_view tag;
  std::string_view text;
  Kind kind = Kind::Part;
};

// Tags are compared whole and by case, so "P" (participe présent) and "p" (pluriel) are different
// rows. Several tags may share one text, as "1s", "1ŝ" and "1ś" do.
constexpr std::array kLexiconLabels = {
    Label{"N", "nom"},
    Label{"A", "adjectif"},
    Label{"W", "adverbe"},
    Label{"J", "interjection"},
    Label{"B", "nombre"},
    Label{"Br", "nombre romain"},
    Label{"T", "titre"},
    Label{"M1", "prénom"},
    Label{"M2", "nom de famille"},
    Label{"MP", "nom propre"},
    Label{"G", "mot grammatical"},
    Label{"R", "préposition"},
    Label{"Rv", "préposition verbale"},
    Label{"C", "conjonction"},
    Label{"Cc", "conjonction de coordination"},
    Label{"Cs", "conjonction de subordination"},
    Label{"D", "déterminant"},
    Label{"Dd", "déterminant démonstratif"},
    Label{"De", "déterminant exclamatif"},
    Label{"Dp", "déterminant possessif"},
    Label{"Di", "déterminant indéfini"},
    Label{"Dn", "déterminant négatif"},
    Label{"Od", "pronom démonstratif"},
    Label{"Oi", "pronom indéfini"},
    Label{"On", "pronom indéfini négatif"},
    Label{"Ot", "pronom interrogatif"},
    Label{"Or", "pronom relatif"},
    Label{"Ow", "pronom adverbial"},
    Label{"Os", "pronom personnel sujet"},
    Label{"Oo", "pronom personnel objet"},
    Label{"Ov", "préverbe"},
    Label{"O1", "1re personne"},
    Label{"O2", "2e personne"},
    Label{"O3", "3e personne"},
    Label{"X", "adverbe de négation"},
    Label{"U", "adverbe interrogatif"},
    Label{"L", "locution"},
    Label{"LN", "locution nominale"},
    Label{"LA", "locution adjectivale"},
    Label{"LV", "locution verbale"},
    Label{"LW", "locution adverbiale"},
    Label{"LR", "locution prépositive"},
    Label{"LO", "locution pronominale"},
    Label{"LC", "locution conjonctive"},
    Label{"LJ", "locution interjective"},
    Label{"Zp", "préfixe"},
    Label{"Zs", "suffixe"},
    Label{"Y", "infinitif"},
    Label{"P", "participe présent"},
    Label{"Q", "participe passé"},
    Label{"Ip", "indicatif présent"},
    Label{"Iq", "indicatif imparfait"},
    Label{"Is", "passé simple"},
    Label{"If", "futur simple"},
    Label{"K", "conditionnel présent"},
    Label{"Sp", "subjonctif présent"},
    Label{"Sq", "subjonctif imparfait"},
    Label{"E", "impératif présent"},
    Label{"1s", "1re personne du singulier"},
    Label{"1ŝ", "1re personne du singulier"},
    Label{"1ś", "1re personne du singulier"},
    Label{"2s", "2e personne du singulier"},
    Label{"3s", "3e personne du singulier"},
    Label{"1p", "1re personne du pluriel"},
    Label{"2p", "2e personne du pluriel"},
    Label{"3p", "3e personne du pluriel"},
    Label{"3p!", "3e personne du pluriel"},
    Label{"m", "masculin", Kind::Gender},
    Label{"f", "féminin", Kind::Gender},
    Label{"e", "épicène", Kind::Gender},
    Label{"s", "singulier", Kind::Number},
    Label{"p", "pluriel", Kind::Number},
    Label{"i", "invariable", Kind::Number},
};

// Verb tags carry a variable tail, so they cannot be rows of the exact-match table; the code is
// the single character after the "V".
struct VerbGroup {
  char code;
  std::string_view text;
};
constexpr VerbGroup kVerbGroups[] = {
    {'0', "verbe"}, {'1', "verbe du 1er groupe"}, {'2', "verbe du 2e groupe"}, {'3', "verbe du 3e groupe"}};

// Where a translated tag goes in a form's description.
enum class Slot { Other, Gender, Number, Person };

// A row that names no slot lands in Other, whose words come before person, gender and number.
struct Translation {
  std::string_view english, french;
  Slot slot = Slot::Other;
};
// "historic" also becomes "simple", so "past" followed by "historic" reads "passé simple".
constexpr Translation kWikiTags[] = {
    {"plural", "pluriel", Slot::Number},
    {"singular", "singulier", Slot::Number},
    {"invariable", "invariable", Slot::Number},
    {"masculine", "masculin", Slot::Gender},
    {"feminine", "féminin", Slot::Gender},
    {"neuter", "neutre", Slot::Gender},
    {"first-person", "1re personne", Slot::Person},
    {"second-person", "2e personne", Slot::Person},
    {"third-person", "3e personne", Slot::Person},
    {"indicative", "indicatif"},
    {"subjunctive", "subjonctif"},
    {"conditional", "conditionnel"},
    {"imperative", "impératif"},
    {"infinitive", "infinitif"},
    {"participle", "participe"},
    {"present", "présent"},
    {"past", "passé"},
    {"imperfect", "imparfait"},
    {"future", "futur"},
    {"simple", "simple"},
    {"historic", "simple"},
    {"comparative", "comparatif"},
    {"superlative", "superlatif"},
    {"diminutive", "diminutif"},
    {"augmentative", "augmentatif"},
};

// The pointer leads into the constant table and stays valid for the whole program; null means the
// tag is unknown.
const Translation* translation(std::string_view english) {
  for (const auto& t : kWikiTags)
    if (t.english == english) return &t;
  return nullptr;
}

std::optional<Label> lexicon_label(std::string_view tag) {
  // Only the second character decides: "V1_it_q_zz" gives "verbe du 1er groupe" whatever follows
  // the 1. With another code the search goes on to the table, which has no tag starting with "V",
  // and ends in nullopt.
  if (tag.size() >= 2 && tag[0] == 'V')
    for (const auto& [group, text] : kVerbGroups)
      if (tag[1] == group) return Label{tag, text};
  for (const auto& l : kLexiconLabels)
    if (l.tag == tag) return l;
  return std::nullopt;
}

// Adds a label: genders start a part that a following number completes.
void add_label(std::vector<std::string>& parts, Kind& last, const Label& label) {
  // ":m:s" becomes the single part "masculin singulier", while in ":N:i" the number follows a
  // plain part and stands alone as "invariable".
  if (label.kind == Kind::Number && last == Kind::Gender && !parts.empty()) {
    parts.back().append(" ").append(label.text);
  } else {
    parts.emplace_back(label.text);
  }
  // Once a number is joined, the last kind is Number, so a second number starts its own part.
  // Unknown tags never get here and so do not break up a gender and its number.
  last = label.kind;
}

}  // namespace

std::string describe_lexicon_tags(std::string_view tags) {
  std::vector<std::string> parts;
  Kind last = Kind::Part;
  std::size_t pos = 0;
  while (pos < tags.size()) {
    // Searching from pos + 1 steps over the mark that opens the current piece: ":N:m:s" is cut
    // into ":N", ":m" and ":s". It also means that each turn moves forward by at least one
    // character.
    const std::size_t end = tags.find_first_of(":;#", pos + 1);
    const std::string_view tag = tags.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? tags.size() : end;
    // The size test drops a lone ":" such as the first one of "::", and text before the first
    // colon is passed over as well.
    if (tag.size() < 2 || tag[0] != ':') continue;  // sub-parts (";S", "#G") carry no description
    if (const auto label = lexicon_label(tag.substr(1))) add_label(parts, last, *label);
  }
  // ":Zz" therefore comes back unchanged and an empty input stays empty.
  return parts.empty() ? std::string(tags) : join(parts, ", ");
}

std::optional<std::string_view> french_tag(std::string_view english) {
  if (const auto* t = translation(english)) return t->french;
  return std::nullopt;
}

std::string describe_wiki_form(std::string_view readable_pos, std::span<const std::string> tags) {
  std::vector<std::string> others, gender, number, person;
  for (const auto& tag : tags) {
    const auto* t = translation(tag);
    if (t == nullptr) continue;
    // The reference picks the list that receives the word, so input order matters only inside one
    // slot: "singular", "third-person", "indicative" still gives "indicatif, 3e personne du
    // singulier".
    auto& slot = t->slot == Slot::Gender   ? gender
                 : t->slot == Slot::Number ? number
                 : t->slot == Slot::Person ? person
                                           : others;
    slot.emplace_back(t->french);
  }
  std::vector<std::string> parts;
  if (!readable_pos.empty()) parts.emplace_back(readable_pos);
  if (!others.empty()) parts.push_back(join(others, " "));
  if (!person.empty()) {
    // "3e personne du singulier"
    parts.push_back(join(person, " ") + (number.empty() ? "" : " du " + join(number, " ")));
    // The number is now part of the person's text; left in place, it would be repeated in the
    // gender part below.
    number.clear();
  }
  // Without a person, the number follows the gender: "plural", "feminine" gives "féminin pluriel".
  gender.insert(gender.end(), number.begin(), number.end());
  if (!gender.empty()) parts.push_back(join(gender, " "));
  return join(parts, ", ");
}

}  // namespace elvarin::tools::dictionary
