/*
 * Turns a verb typed by a user into its display table. conjugation_table checks and trims the
 * text, takes off a reflexive pronoun, looks the verb up, and settles whether the table is
 * pronominal before building any line, since that choice feeds the lines, the participles and the
 * auxiliary. The constant layouts then drive the finite moods row by row, and the imperative is
 * added apart with its three persons.
 */
#include "morph/table.h"

#include <span>

#include <unicode/uchar.h>

#include "common/utf8.h"
#include "common/white_space.h"
#include "morph/verb.h"

namespace elvarin::morph::table {
namespace {

using conj::Verb;

constexpr std::string_view kSix[] = {":1s", ":2s", ":3s", ":1p", ":2p", ":3p"};
constexpr std::string_view kImperative[] = {":2s", ":1p", ":2p"};

// A compound row names the tense of its auxiliary: passé composé is ":Ip" with compound set,
// plus-que-parfait is ":Iq". The second conditional past reuses ":Sq", without que.
struct Row {
  std::string_view label;
  std::string_view tense;
  bool compound;
  bool que;
};

struct MoodLayout {
  std::string_view name;
  std::span<const Row> rows;
};

constexpr Row kIndicative[] = {
    {"Présent", ":Ip", false, false},        {"Imparfait", ":Iq", false, false},
    {"Passé simple", ":Is", false, false},   {"Futur simple", ":If", false, false},
    {"Passé composé", ":Ip", true, false},   {"Plus-que-parfait", ":Iq", true, false},
    {"Passé antérieur", ":Is", true, false}, {"Futur antérieur", ":If", true, false},
};
constexpr Row kSubjunctive[] = {
    {"Présent", ":Sp", false, true},
    {"Imparfait", ":Sq", false, true},
    {"Passé", ":Sp", true, true},
    {"Plus-que-parfait", ":Sq", true, true},
};
constexpr Row kConditional[] = {
    {"Présent", ":K", false, false},
    {"Passé (1ʳᵉ forme)", ":K", true, false},
    {"Passé (2ᵉ forme)", ":Sq", true, false},
};
constexpr MoodLayout kMoods[] = {
    {"Indicatif", kIndicative}, {"Subjonctif", kSubjunctive}, {"Conditionnel", kConditional}};

// The verb with its reflexive pronoun removed, and whether there was one.
std::pair<std::string_view, bool> split_pronoun(std::string_view input) {
  // "s’en " must be tried before "s’", or "s’en aller" would leave "en aller" instead of "aller".
  // The space in "se " keeps "semer" whole.
  for (std::string_view prefix : {"s’en ", "s'en ", "se ", "s’", "s'"})
    if (input.starts_with(prefix)) return {trim_white_space(input.substr(prefix.size())), true};
  return {input, false};
}

bool kept(const std::string& line) { return !line.empty() && line[0] != '#'; }

Tense finite_tense(const Verb& verb, const Row& row, bool pronominal) {
  Tense t{std::string(row.label), {}};
  for (std::string_view person : kSix) {
    std::string line = verb.conjugue(row.tense, person, pronominal, false, row.compound, false, false);
    // The prefix is chosen on the finished line, pronoun included: "il se lève" gives "qu’il se
    // lève". A skipped person leaves no gap, so an index in forms does not identify a person.
    if (kept(line)) t.forms.push_back(row.que ? with_que(line) : std::move(line));
  }
  return t;
}

Tense imperative_tense(const Verb& verb, std::string_view label, bool compound, bool pronominal) {
  Tense t{std::string(label), {}};
  for (std::string_view person : kImperative) {
    std::string line = verb.imperatif(person, pronominal, false, compound, false);
    if (kept(line)) t.forms.push_back(std::move(line));
  }
  return t;
}

std::string describe(const Verb& verb, bool pronominal) {
  std::string d = verb.description();
  // The length replaced is in bytes, four here, because "·" takes two in UTF-8; a later separator
  // would stay.
  if (auto dot = d.find(" · "); dot != std::string::npos) d.replace(dot, std::string_view(" · ").size(), ", ");
  const std::string_view aux = pronominal ? std::string_view("être") : std::string_view(verb.aux_verb());
  return (verb.group() == '0' ? "verbe " : "verbe du ") + d + ", auxiliaire " + std::string(aux);
}

}  // namespace

std::string with_que(std::string_view line) {
  for (std::string_view v : {"a", "e", "é", "è", "ê", "i", "o", "u", "œ", "h", "y"})
    if (line.starts_with(v)) return "qu’" + std::string(line);
  return "que " + std::string(line);
}

std::optional<ConjugationTable> conjugation_table(std::string_view input) {
  if (!utf8::is_valid(input)) return std::nullopt;
  auto [name, pronominal] = split_pronoun(trim_white_space(input));
  auto verb = Verb::make(name);
  if (!verb) return std::nullopt;
  if (pronominal && verb->pronominable() < 0) return std::nullopt;
  // A value of 1 makes the table pronominal even when the verb was typed without its pronoun.
  if (verb->pronominable() == 1) pronominal = true;

  ConjugationTable table;
  table.infinitive = verb->infinitif(pronominal, false, false, false, false);
  table.description = describe(*verb, pronominal);
  table.present_participle = verb->participe_present(pronominal, false, false, false, false);
  // The slots follow the order declared for past_participles; a missing form becomes empty text
  // and keeps its slot.
  for (std::size_t i = 0; std::string_view person : {":m:s", ":m:p", ":f:s", ":f:p"})
    table.past_participles[i++] = std::string(verb->form(":Q", person).value_or(""));
  for (const MoodLayout& layout : kMoods) {
    // The reference holds while the mood is filled because moods grows again only on the next
    // turn.
    Mood& mood = table.moods.emplace_back(Mood{std::string(layout.name), {}});
    for (const Row& row : layout.rows) mood.tenses.push_back(finite_tense(*verb, row, pronominal));
  }
  Mood& imperative = table.moods.emplace_back(Mood{"Impératif", {}});
  imperative.tenses.push_back(imperative_tense(*verb, "Présent", false, pronominal));
  if (!pronominal) imperative.tenses.push_back(imperative_tense(*verb, "Passé", true, pronominal));
  return table;
}

}  // namespace elvarin::morph::table
