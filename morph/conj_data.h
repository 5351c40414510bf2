// The conjugation table: per verb a type code and a tag row; per tense column a list of
// suffix-code objects (person code → suffix code) that the tag rows point into.
//
// Read from conj.json by the build, which lays it out as the image the program reads in place
// (conj_image.h); the document's reader stays for the build and for checking that image.
#ifndef ELVARIN_MORPH_CONJ_DATA_H_
#define ELVARIN_MORPH_CONJ_DATA_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morph/string_map.h"

namespace elvarin::morph::conj {

inline constexpr std::size_t kTenseColumns = 10;

// One pattern index per tense column: ":P", ":Q", ":Ip", ":Iq", ":Is", ":If", ":K", ":Sp",
// ":Sq", ":E".
using TagRow = std::array<std::uint16_t, kTenseColumns>;

// Person code → suffix code (a handful of entries, searched in turn).
using PatternObject = std::vector<std::pair<std::string, std::string>>;

struct VerbEntry {
  std::uint32_t vtyp;  // index into ConjData::vtyps
  std::uint32_t tags;  // index into ConjData::tag_rows
};

struct ConjData {
  std::vector<std::string> vtyps;  // nine characters each
  std::vector<TagRow> tag_rows;
  std::array<std::vector<PatternObject>, kTenseColumns> patterns;  // by tense column
  StringMap<VerbEntry> verb_index;                                 // infinitive → entry
  StringMap<std::vector<std::string>> verb_names;                  // infinitive → derived words
};

// Tense keys of the document in tense-column order.
inline constexpr std::array<std::string_view, kTenseColumns> kTenseKeys = {":P",  ":Q", ":Ip", ":Iq", ":Is",
                                                                           ":If", ":K", ":Sp", ":Sq", ":E"};

// Reads a conj.json document. Every index and type code is checked here, so that queries
// never meet corrupt data. The error is the French description that follows
// "conj.json invalide: ".
std::expected<ConjData, std::string> parse_data(std::string_view document);

}  // namespace elvarin::morph::conj

#endif  // ELVARIN_MORPH_CONJ_DATA_H_
