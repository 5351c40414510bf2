// The display conjugation table of a verb, as the command-line checker and the desktop
// program show it: every line complete with its pronouns ("que je me sois levé").
#ifndef ELVARIN_MORPH_TABLE_H_
#define ELVARIN_MORPH_TABLE_H_

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::morph::table {

struct Tense {
  std::string label;               // "Présent", "Passé composé", …
  std::vector<std::string> forms;  // at most one line per person, in person order; may be empty
};

struct Mood {
  std::string name;  // "Indicatif", "Subjonctif", "Conditionnel", "Impératif"
  std::vector<Tense> tenses;
};

struct ConjugationTable {
  std::string infinitive;   // "aimer", "se lever", "s’en aller"
  std::string description;  // "verbe du 1ᵉʳ groupe, transitif (+ usage pronominal), auxiliaire avoir"
  std::string present_participle;
  std::array<std::string, 4>
      past_participles;     // masculine singular, masculine plural, feminine singular, feminine plural
  std::vector<Mood> moods;  // always four
};

// The table of a verb typed by a user, possibly with its reflexive pronoun ("se lever",
// "s’en aller", "s'aimer"); surrounding white space is ignored. None when no known verb
// remains, or when a pronominal form is asked of a verb that has none ("se finir").
std::optional<ConjugationTable> conjugation_table(std::string_view input);

// "qu’" before a vowel or "h"/"y" (first character of the line), else "que ".
std::string with_que(std::string_view line);

}  // namespace elvarin::morph::table

#endif  // ELVARIN_MORPH_TABLE_H_
