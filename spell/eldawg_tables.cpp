/*
 * Writes arc texts and a hash set of character pairs as one block of bytes, and reads them back in
 * place without building containers. write() lays the block out; View::open() checks sizes,
 * offsets and hash slots once, and the lookups then rely on those checks instead of repeating
 * them. Both sides use the same key and home slot functions, so changing either one makes tables
 * already written unreadable and calls for a new kVersion.
 */
#include "spell/eldawg_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "common/little_endian.h"
#include "common/utf8.h"

namespace elvarin::spell::eldawg_tables {
namespace {

constexpr std::string_view kSignature = "ELDAWGT\n";
// Signature, version and the two counts: 8 + 12 = 20 bytes, so the offsets start at byte 20.
constexpr std::size_t kHead = kSignature.size() + 3 * 4;

std::uint64_t load_le64(const unsigned char* p) {
  return std::uint64_t{load_le32(p)} | std::uint64_t{load_le32(p + 4)} << 32;
}

void append_le64(std::vector<unsigned char>& out, std::uint64_t v) {
  append_le32(out, static_cast<std::uint32_t>(v));
  append_le32(out, static_cast<std::uint32_t>(v >> 32));
}

}  // namespace

void write(const Tables& tables, std::vector<unsigned char>& out) {
  std::vector<std::uint64_t> keys;
  for (const std::string& s : tables.two_grams) {
    // Skipped texts are not counted, so the number written below can be smaller than
    // tables.two_grams.size().
    if (utf8::count_chars(s) != 2) continue;
    const auto a = utf8::decode_valid(s, 0);
    keys.push_back(two_gram_key(a.cp, utf8::decode_valid(s, a.len).cp));
  }
  // unique() only removes neighbours, so the sort must come first. It also makes the slots
  // independent of the order in which the pairs were given.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  out.insert(out.end(), kSignature.begin(), kSignature.end());
  append_le32(out, kVersion);
  append_le32(out, tables.arc_values.size());
  append_le32(out, keys.size());
  std::uint32_t at = 0;
  // Texts "ab" and "c" give the offsets 0, 2, 3: one more than there are texts, so that each text
  // has an end.
  append_le32(out, at);
  for (const std::string& t : tables.arc_values) append_le32(out, at += t.size());
  for (const std::string& t : tables.arc_values) out.insert(out.end(), t.begin(), t.end());
  // Three keys give 8 slots, four give 16, and none gives a single free slot.
  std::uint32_t size = 1;
  while (size <= 2 * keys.size()) size *= 2;  // at most half full, one slot free at least
  std::vector<std::uint64_t> slots(size, 0);
  for (const std::uint64_t k : keys) {
    // Probing wraps round at the mask and must step exactly as holds_two_gram() does, or a stored
    // key would not be found.
    std::uint32_t i = two_gram_home(k, size - 1);
    while (slots[i] != 0) i = (i + 1) & (size - 1);
    slots[i] = k;
  }
  append_le32(out, size);
  for (const std::uint64_t k : slots) append_le64(out, k);
}

bool starts_tables(std::span<const unsigned char> bytes) {
  return bytes.size() >= kSignature.size() && std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) == 0;
}

std::expected<View, std::string> View::open(std::span<const unsigned char> bytes) {
  if (!starts_tables(bytes)) return std::unexpected(std::string("tables : signature absente"));
  const auto truncated = [] { return std::unexpected(std::string("tables : fichier tronqué")); };
  if (bytes.size() < kHead) return truncated();
  const unsigned char* p = bytes.data() + kSignature.size();
  if (const std::uint32_t version = load_le32(p); version != kVersion)
    return std::unexpected(fmt::format("tables : version {} (ce programme lit la version {})", version, kVersion));
  View v;
  v.arc_values_ = load_le32(p + 4);
  v.two_grams_ = load_le32(p + 8);
  // Computed in 64 bits, so that a huge count read from the bytes cannot wrap round and pass the
  // size check.
  const std::uint64_t offsets_bytes = 4 * (std::uint64_t{v.arc_values_} + 1);
  if (bytes.size() - kHead < offsets_bytes) return truncated();
  v.offsets_ = bytes.data() + kHead;
  // Each offset at or after the one before; the last is the texts' size.
  std::uint32_t previous = load_le32(v.offsets_);
  if (previous != 0) return std::unexpected(std::string("tables : textes hors d’ordre"));
  // Rising offsets keep the length subtraction in arc_value() from going below zero, and every
  // text within the last offset.
  for (std::uint32_t i = 1; i <= v.arc_values_; ++i) {
    const std::uint32_t at = load_le32(v.offsets_ + 4 * std::size_t{i});
    if (at < previous) return std::unexpected(std::string("tables : textes hors d’ordre"));
    previous = at;
  }
  const std::uint64_t texts_at = kHead + offsets_bytes;
  const std::uint64_t size_at = texts_at + previous;
  if (bytes.size() < size_at + 4) return truncated();
  const std::uint32_t size = load_le32(bytes.data() + size_at);
  const std::uint64_t end = size_at + 4 + 8 * std::uint64_t{size};
  if (bytes.size() < end) return truncated();
  if (bytes.size() > end) return std::unexpected(std::string("tables : octets en trop"));
  v.texts_ = reinterpret_cast<const char*>(bytes.data() + texts_at);
  v.slots_ = bytes.data() + size_at + 4;
  // A power of two above the count, each two-gram found from its home slot, as many as said.
  const auto bad_table = [] { return std::unexpected(std::string("tables : table des paires invalide")); };
  // The mask only works as a modulo for a power of two.
  if (size == 0 || (size & (size - 1)) != 0 || size <= v.two_grams_) return bad_table();
  v.mask_ = size - 1;
  std::uint32_t held = 0;
  for (std::uint32_t i = 0; i < size; ++i) {
    const std::uint64_t k = v.slot(i);
    if (k == 0) continue;
    ++held;
    // This lookup ends even in a full table, since k is known to sit in some slot. It fails when a
    // free slot lies between k's home and k.
    if (!v.holds_two_gram(k)) return bad_table();
  }
  // With size above the count, an exact match here proves that a free slot exists.
  if (held != v.two_grams_) return bad_table();
  return v;
}

std::uint64_t View::slot(std::uint32_t i) const { return load_le64(slots_ + 8 * std::size_t{i}); }

bool View::holds_two_gram(std::uint64_t key) const {
  // Zero marks a free slot, so it is never a held key; a default-constructed view has no slots and
  // holds nothing.
  if (key == 0 || slots_ == nullptr) return false;
  // A free slot ends the search: open() checked that one is.
  for (std::uint32_t i = two_gram_home(key, mask_);; i = (i + 1) & mask_) {
    const std::uint64_t k = slot(i);
    if (k == key) return true;
    if (k == 0) return false;
  }
}

// The index is not checked: i must be below arc_value_count(). With offsets 0, 2, 3, index 1
// starts at 2 and has length 1.
std::string_view View::arc_value(std::uint32_t i) const {
  const std::uint32_t begin = load_le32(offsets_ + 4 * std::size_t{i});
  return {texts_ + begin, load_le32(offsets_ + 4 * (std::size_t{i} + 1)) - begin};
}

}  // namespace elvarin::spell::eldawg_tables
