// The tables of an ELDAWG image laid out for reading in place: its arc values and two-grams,
// written after the items by the image builder (tools/dawg) instead of as JSON arrays in the
// header, so that a load reads them without parsing 90 kB of JSON text.
//
// Layout: the signature "ELDAWGT\n", then little-endian 32-bit numbers: the version, the
// arc value count, the two-gram count, then each text as its byte length and its bytes.
// Pure functions, callable from any thread.
#ifndef ELVARIN_SPELL_ELDAWG_TABLES_H_
#define ELVARIN_SPELL_ELDAWG_TABLES_H_

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace elvarin::spell::eldawg_tables {

inline constexpr std::uint32_t kVersion = 1;

struct Tables {
  std::vector<std::string> arc_values;
  std::vector<std::string> two_grams;
};

// Appends the tables' bytes to `out`.
void write(const Tables& tables, std::vector<unsigned char>& out);

// Whether `bytes` begin with the tables' signature.
bool starts_tables(std::span<const unsigned char> bytes);

// The tables that are exactly `bytes`, or the French reason they are not (another version,
// truncated, bytes left over).
std::expected<Tables, std::string> read(std::span<const unsigned char> bytes);

}  // namespace elvarin::spell::eldawg_tables

#endif  // ELVARIN_SPELL_ELDAWG_TABLES_H_
