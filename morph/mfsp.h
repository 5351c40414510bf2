// Feminine forms of masculine nouns and adjectives, and irregular plurals, from the
// compiled-in mfsp.json. Words are matched exactly (case-sensitive, no normalisation).
#ifndef ELVARIN_MORPH_MFSP_H_
#define ELVARIN_MORPH_MFSP_H_

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "morph/string_map.h"

namespace elvarin::morph::mfsp {

struct MfspData {
  // Irregular plurals: suffix codes joined by "|" ("0s|2a": "addendums", "addenda").
  std::vector<std::string> lTagMiscPlur;
  // Feminine forms: singular codes, "/", plural codes ("0e|3rice/0es|3rices").
  std::vector<std::string> lTagFemForm;
  StringMap<std::uint32_t> dMiscPlur;  // word → index into lTagMiscPlur
  StringMap<std::uint32_t> dMasForm;   // masculine word → index into lTagFemForm
};

// Look-ups in the compiled-in table.
bool is_mas_form(std::string_view word);
// The feminine forms, singular or plural, in the order of the entry's codes.
std::vector<std::string> get_fem_form(std::string_view word, bool plural);
bool has_misc_plural(std::string_view word);
std::vector<std::string> get_misc_plural(std::string_view word);

// The same look-ups in a given table.
std::vector<std::string> get_fem_form(const MfspData& d, std::string_view word, bool plural);
std::vector<std::string> get_misc_plural(const MfspData& d, std::string_view word);

// Reads an mfsp.json document; indexes are checked against their lists. The error follows
// "mfsp.json invalide: ".
std::expected<MfspData, std::string> parse_data(std::string_view document);
// The process-wide table, parsed on first use (fatal "mfsp.json invalide: …" on failure).
const MfspData& data();

}  // namespace elvarin::morph::mfsp

#endif  // ELVARIN_MORPH_MFSP_H_
