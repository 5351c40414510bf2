// One sense of the regional lexicon, its register class, region label and alternatives.
#ifndef ELVARIN_QUEBEC_SENSE_H_
#define ELVARIN_QUEBEC_SENSE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::quebec {

// Register class of a sense. The engine maps it to its own `Register` by name (see
// register_name), not by number: the two enumerations order their values differently.
enum class QcRegister : std::uint8_t {
  QuebecStandard = 0,
  Regional = 1,
  Dated = 2,
  Familiar = 3,
  Slang = 4,
  Anglicism = 5,
};

// "QuebecStandard", "Regional", "Dated", "Familiar", "Slang" or "Anglicism".
std::string_view register_name(QcRegister r);

struct QcSense {
  std::string pos;                     // "nom commun", "verbe", "locution nominale"…
  std::vector<std::string> regions;    // "Québec", "Canada", "Acadie"… as written
  std::vector<std::string> registers;  // register codes ("familier", "quebec"…)
  std::string gloss;                   // as written, not trimmed
  std::vector<std::string> international_equivalents;
  std::string wiktionnaire_url;    // address of the source page; may be empty
  std::uint32_t sense_number = 0;  // rank of the sense in its word; 0 when none

  // The class given by the register codes (first rule that applies): anglicism, popular or
  // vulgar, familiar, dated, Québec-standard, else regional.
  QcRegister register_class() const;
  // The regions joined with ", ", else the labels of the place codes ("quebec" → "Québec"…).
  std::string region_label() const;
  // The equivalents, or else short alternatives read from a gloss such as "Voiture, auto.".
  std::vector<std::string> suggestions() const;
  // Whether the codes hold "quebec", "canada" or "amerique-du-nord".
  bool quebec_marked() const;
};

// All senses that share one key.
struct QcEntry {
  std::string word;  // as written in the first row of the key
  std::vector<QcSense> senses;
  bool has_non_regional_sense = false;
};

}  // namespace elvarin::quebec

#endif  // ELVARIN_QUEBEC_SENSE_H_
