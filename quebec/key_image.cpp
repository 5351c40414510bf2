/*
 * Reads a binary index laid over a text table, without building any structure of its own.
 * KeyImage::open checks the header, places the sections one after the other and, unless asked for
 * the layout only, verifies each record and slot. Look-ups then go from a text through hash slots
 * to a record number, and from there to views of the image's pool or of the table, so both must
 * outlive the KeyImage and those views. The accessors do not check the numbers they are given.
 */
#include "quebec/key_image.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "common/little_endian.h"
#include "quebec/key_image_layout.h"

namespace elvarin::quebec {
namespace {

using layout::Fields;

std::uint32_t u32_at(std::span<const unsigned char> image, std::size_t at) { return load_le32(image.data() + at); }

// Subtracts rather than adds, so large values cannot wrap: at 10, size 5, whole 12 fails because 5
// exceeds 2. An empty range at the very end passes.
bool within(std::uint64_t at, std::uint64_t size, std::uint64_t whole) { return at <= whole && size <= whole - at; }

}  // namespace

// Linear probing: starts at the hash and steps to the next slot until the text or an empty slot
// turns up. A slot holds the record number plus one, 0 meaning empty. The mask needs a power of
// two as slot count: with 8 slots, slot 7 is followed by (7 + 1) & 7 = 0.
template <class TextOf>
std::optional<std::uint32_t> KeyImage::probe(const unsigned char* slots, std::uint32_t slot_count,
                                             std::string_view wanted, TextOf text_of) {
  if (slot_count == 0) return std::nullopt;
  const std::uint32_t mask = slot_count - 1;
  // At most one lap: the slots of an image opened with its layout only are not checked.
  for (std::uint32_t s = layout::text_hash(wanted) & mask, n = 0; n < slot_count; s = (s + 1) & mask, ++n) {
    const std::uint32_t v = load_le32(slots + 4 * std::size_t{s});
    if (v == 0) return std::nullopt;
    // Different texts may share a starting slot, so only the comparison of the text itself
    // decides.
    if (text_of(v - 1) == wanted) return v - 1;
  }
  return std::nullopt;
}

// Copies the bytes out because a record may lie at an address not aligned for T; T must be
// trivially copyable.
template <class T>
T KeyImage::record(const unsigned char* section, std::uint32_t i) {
  T t;
  std::memcpy(&t, section + static_cast<std::size_t>(i) * sizeof(T), sizeof(T));
  return t;
}

std::expected<KeyImage, std::string> KeyImage::open(std::span<const unsigned char> image, std::string_view table,
                                                    Checks checks) {
  // load_le32 would read the fields on any machine, but record() copies whole structures as they
  // lie in memory.
  static_assert(std::endian::native == std::endian::little, "the image is written little-endian");
  const auto refuse = [](std::string_view why) {
    return std::unexpected(fmt::format("index du lexique régional invalide : {}", why));
  };
  if (image.size() < layout::kHeaderBytes || std::memcmp(image.data(), layout::kSignature.data(), 8) != 0)
    return refuse("signature absente");
  // Field i lies at byte 8 + 4 * i, right after the signature: field 3 is at byte 20.
  std::uint32_t f[layout::kFieldCount];
  for (std::size_t i = 0; i < layout::kFieldCount; ++i) f[i] = u32_at(image, 8 + 4 * i);
  if (f[Fields::kVersion] != kVersion)
    return refuse(fmt::format("version {} (ce programme lit la version {})", f[Fields::kVersion], kVersion));
  if (f[Fields::kImageBytes] != image.size()) return refuse("image tronquée ou allongée");
  // Rows, words and the header are stored as offsets in the table, which mean nothing in another
  // text.
  if (f[Fields::kTableBytes] != table.size()) return refuse("l’image ne vient pas de cette table");

  KeyImage k;
  k.table_ = table;
  k.key_count_ = f[Fields::kKeys];
  k.first_word_count_ = f[Fields::kFirstWords];
  const std::uint32_t rows = f[Fields::kRows];
  const std::uint32_t expressions = f[Fields::kExpressions];
  const std::uint32_t words = f[Fields::kWords];
  k.key_slot_count_ = f[Fields::kKeySlots];
  k.first_word_slot_count_ = f[Fields::kFirstWordSlots];
  // Summed in 64 bits so that large counts cannot wrap before the comparison with the image size.
  // The pool comes last, after the slots of 4 bytes each: 8 key slots and 4 first-word slots take
  // 48 bytes.
  const std::uint64_t pool_at =
      layout::kHeaderBytes + std::uint64_t{k.key_count_} * sizeof(Key) + std::uint64_t{rows} * sizeof(Span) +
      std::uint64_t{k.first_word_count_} * sizeof(FirstWord) + std::uint64_t{expressions} * sizeof(Expression) +
      std::uint64_t{words} * sizeof(Span) + 4 * (std::uint64_t{k.key_slot_count_} + k.first_word_slot_count_);
  if (pool_at + f[Fields::kPoolBytes] != image.size()) return refuse("tailles des sections incohérentes");
  // The probes end on an empty slot: there must be as many as the writer lays out.
  if (k.key_slot_count_ != layout::slot_count(k.key_count_) ||
      k.first_word_slot_count_ != layout::slot_count(k.first_word_count_))
    return refuse("table de hachage de taille inattendue");
  // The sections follow in the same order as in the sum above; a change to one must be made in the
  // other.
  const unsigned char* p = image.data() + layout::kHeaderBytes;
  k.keys_ = p;
  p += std::size_t{k.key_count_} * sizeof(Key);
  k.rows_ = p;
  p += std::size_t{rows} * sizeof(Span);
  k.first_words_ = p;
  p += std::size_t{k.first_word_count_} * sizeof(FirstWord);
  k.expressions_ = p;
  p += std::size_t{expressions} * sizeof(Expression);
  k.words_ = p;
  p += std::size_t{words} * sizeof(Span);
  k.key_slots_ = p;
  p += std::size_t{k.key_slot_count_} * 4;
  k.first_word_slots_ = p;
  k.pool_ = std::string_view(reinterpret_cast<const char*>(image.data()) + pool_at, f[Fields::kPoolBytes]);
  k.header_ = {f[Fields::kHeaderAt], f[Fields::kHeaderSize]};
  // Only the header fields and the section sizes have been compared so far; no record or slot has
  // been read.
  if (checks == Checks::Layout) return k;

  // Every offset is checked once here, so that the look-ups need not.
  const auto in_pool = [&](Span s) { return within(s.at, s.size, k.pool_.size()); };
  const auto in_table = [&](Span s) { return within(s.at, s.size, table.size()); };
  if (!in_table(k.header_)) return refuse("en-tête hors de la table");
  for (std::uint32_t i = 0; i < rows; ++i)
    if (!in_table(record<Span>(k.rows_, i))) return refuse(fmt::format("ligne {} hors de la table", i));
  for (std::uint32_t i = 0; i < words; ++i)
    if (!in_pool(record<Span>(k.words_, i))) return refuse(fmt::format("mot {} hors de l’image", i));
  for (std::uint32_t i = 0; i < k.key_count_; ++i) {
    // A key has at least one row, so row 0 exists for each key of a fully checked image.
    const Key r = k.key_record(i);
    if (!in_pool(r.key) || !in_table(r.word) || r.row_count == 0 || !within(r.first_row, r.row_count, rows))
      return refuse(fmt::format("clé {} hors de l’image", i));
    // Strict order also refuses duplicates. The previous key was checked in the previous round, so
    // its text can be read here.
    if (i > 0 && !(k.key(i - 1) < k.pool_text(r.key))) return refuse(fmt::format("clé {} hors d’ordre", i));
  }
  for (std::uint32_t i = 0; i < expressions; ++i) {
    const Expression e = record<Expression>(k.expressions_, i);
    // An expression has two words or more and leads back to an existing key.
    if (e.key >= k.key_count_ || e.word_count < 2 || !within(e.first_word, e.word_count, words))
      return refuse(fmt::format("expression {} hors de l’image", i));
  }
  for (std::uint32_t i = 0; i < k.first_word_count_; ++i) {
    const FirstWord r = k.first_word_record(i);
    if (!in_pool(r.word) || r.expression_count == 0 || !within(r.first_expression, r.expression_count, expressions))
      return refuse(fmt::format("premier mot {} hors de l’image", i));
    if (i > 0 && !(k.pool_text(k.first_word_record(i - 1).word) < k.pool_text(r.word)))
      return refuse(fmt::format("premier mot {} hors d’ordre", i));
  }
  // Each text is found where the reader looks for it, and nothing else is filed.
  const auto slots_hold = [](const unsigned char* slots, std::uint32_t slot_count, std::uint32_t count, auto text) {
    std::uint32_t filed = 0;
    for (std::uint32_t s = 0; s < slot_count; ++s) {
      const std::uint32_t v = load_le32(slots + 4 * std::size_t{s});
      if (v == 0) continue;
      // Must come before the probes below, which read the text of record v - 1: with 3 records, 3
      // is the highest value a slot may hold.
      if (v > count) return false;
      ++filed;
    }
    // As many filled slots as records, with each record found under its own number, leaves no room
    // for a stray or repeated entry.
    if (filed != count) return false;
    for (std::uint32_t i = 0; i < count; ++i)
      if (probe(slots, slot_count, text(i), text) != std::optional<std::uint32_t>(i)) return false;
    return true;
  };
  if (!slots_hold(k.key_slots_, k.key_slot_count_, k.key_count_, [&](std::uint32_t i) { return k.key(i); }))
    return refuse("table de hachage des clés incohérente");
  if (!slots_hold(k.first_word_slots_, k.first_word_slot_count_, k.first_word_count_,
                  [&](std::uint32_t i) { return k.pool_text(k.first_word_record(i).word); }))
    return refuse("table de hachage des premiers mots incohérente");
  return k;
}

std::string_view KeyImage::key(std::uint32_t k) const { return pool_text(key_record(k).key); }

// Comes from the table, whereas key() comes from the pool.
std::string_view KeyImage::word(std::uint32_t k) const {
  const Span s = key_record(k).word;
  return table_.substr(s.at, s.size);
}

std::uint32_t KeyImage::row_count(std::uint32_t k) const { return key_record(k).row_count; }

// `r` counts within the key and must be below row_count(k): with a first row of 5, `r` 2 reads row
// 7 of the section.
std::string_view KeyImage::row(std::uint32_t k, std::uint32_t r) const {
  const Span s = record<Span>(rows_, key_record(k).first_row + r);
  return table_.substr(s.at, s.size);
}

std::string_view KeyImage::header() const { return table_.substr(header_.at, header_.size); }

// The match is byte for byte, so `wanted` must already be written the way the keys are.
std::optional<std::uint32_t> KeyImage::find(std::string_view wanted) const {
  return probe(key_slots_, key_slot_count_, wanted, [this](std::uint32_t i) { return key(i); });
}

KeyImage::Range KeyImage::expressions(std::string_view first) const {
  const auto f = probe(first_word_slots_, first_word_slot_count_, first,
                       [this](std::uint32_t i) { return pool_text(first_word_record(i).word); });
  // No expression starts with this word: the caller gets a default Range.
  if (!f) return {};
  const FirstWord r = first_word_record(*f);
  // The expressions sharing a first word are consecutive records, so a start and a count describe
  // them all.
  return {r.first_expression, r.expression_count};
}

KeyImage::Expression KeyImage::expression(std::uint32_t i) const { return record<Expression>(expressions_, i); }

// `j` must be below e.word_count. The words of an expression are consecutive spans of the pool:
// with first_word 10, `j` 1 reads span 11.
std::string_view KeyImage::expression_word(const Expression& e, std::uint32_t j) const {
  return pool_text(record<Span>(words_, e.first_word + j));
}

}  // namespace elvarin::quebec
