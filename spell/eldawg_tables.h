// The tables of an ELDAWG image laid out for reading in place: its arc values and two-grams,
// written after the items by the image builder (tools/dawg) instead of as JSON arrays in the
// header, so that a load reads them where they lie.
//
// Layout: the signature "ELDAWGT\n", then little-endian numbers: the version, the arc value
// count N and the two-gram count M (32 bits each), N + 1 offsets of the arc values' texts from
// the first text byte (32 bits, each at or after the one before, the last the texts' size),
// the texts, then the two-grams' hash table: its slot count S (32 bits, a power of two above
// M) and S slots of 64 bits, each 0 or a two-gram (two_gram_key) found from its home slot
// (two_gram_home) by looking on to the next slots before a free one.
// Pure functions and a read-only view, usable from any thread.
#ifndef ELVARIN_SPELL_ELDAWG_TABLES_H_
#define ELVARIN_SPELL_ELDAWG_TABLES_H_

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::spell::eldawg_tables {

inline constexpr std::uint32_t kVersion = 2;

// The number of a pair of adjacent characters.
constexpr std::uint64_t two_gram_key(char32_t a, char32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

struct Tables {
  std::vector<std::string> arc_values;
  std::vector<std::string> two_grams;  // texts of two characters; others are left out
};

// Appends the tables' bytes to `out`.
void write(const Tables& tables, std::vector<unsigned char>& out);

// Whether `bytes` begin with the tables' signature.
bool starts_tables(std::span<const unsigned char> bytes);

// The tables where they lie, in bytes that must outlive the view.
class View {
 public:
  // The tables that are exactly `bytes`, or the French reason they are not (another version,
  // truncated, bytes left over, offsets or two-grams out of order).
  static std::expected<View, std::string> open(std::span<const unsigned char> bytes);

  std::uint32_t arc_value_count() const { return arc_values_; }
  std::string_view arc_value(std::uint32_t i) const;
  std::uint32_t two_gram_count() const { return two_grams_; }
  bool holds_two_gram(std::uint64_t key) const;

 private:
  std::uint64_t slot(std::uint32_t i) const;

  const unsigned char* offsets_ = nullptr;
  const char* texts_ = nullptr;
  const unsigned char* slots_ = nullptr;
  std::uint32_t arc_values_ = 0;
  std::uint32_t two_grams_ = 0;
  std::uint32_t mask_ = 0;  // slot count − 1
};

// The slot where the search for a two-gram starts in a table of mask + 1 slots.
constexpr std::uint32_t two_gram_home(std::uint64_t key, std::uint32_t mask) {
  return static_cast<std::uint32_t>((key * 0x9E37'79B9'7F4A'7C15u) >> 32) & mask;
}

}  // namespace elvarin::spell::eldawg_tables

#endif  // ELVARIN_SPELL_ELDAWG_TABLES_H_
