/*
 * Opens the binary conjugation table and answers look-ups straight from its bytes. open() reads
 * the counts in the header, derives each section's offset from them and, unless only the layout is
 * asked for, checks the contents too. Queries then work by offset arithmetic: search() finds a row
 * in a sorted section, the row's words lead to other sections, and text() turns an offset and a
 * length into a view of the pool. They do no bounds checks of their own, so indexes must lie below
 * the counts.
 */
#include "morph/conj_image.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/little_endian.h"
#include "common/utf8.h"

namespace elvarin::morph::conj {
namespace {

constexpr std::string_view kSignature = "ELCONJUG";
constexpr std::size_t kTypeCodeLength = 9;
// Signature (two words), version, size, six counts, ten object counts, pool size.
constexpr std::size_t kHeaderBytes = 4 * (2 + 1 + 1 + 6 + kTenseColumns + 1);

}  // namespace

// No bounds check: `at` and the three bytes after it must lie inside the image.
std::uint32_t ConjImage::word(std::size_t at) const { return load_le32(bytes_ + at); }

std::string_view ConjImage::text(std::size_t at) const {
  return {reinterpret_cast<const char*>(bytes_ + pool_at_ + word(at)), word(at + 4)};
}

// A verb row has 16 bytes: the infinitive's offset and length, then the type code index at 8 and
// the tag row index at 12.
VerbEntry ConjImage::entry(std::size_t i) const {
  const std::size_t at = verb_at_ + 16 * i;
  return {word(at + 8), word(at + 12)};
}

// Rows follow one another without gaps: row 2, column 3 is word 23 of the section, at byte 92.
TagRow ConjImage::tag_row(std::uint32_t i) const {
  TagRow row;
  for (std::size_t c = 0; c < kTenseColumns; ++c)
    row[c] = static_cast<std::uint16_t>(word(tags_at_ + 4 * (kTenseColumns * i + c)));
  return row;
}

// Binary search over the half-open range [lo, hi). It relies on rows sorted by bytes, which is
// also how string_view compares; in an unsorted section it would miss existing keys.
std::optional<std::size_t> ConjImage::search(std::size_t at, std::size_t rows, std::size_t stride,
                                             std::string_view key) const {
  std::size_t lo = 0;
  std::size_t hi = rows;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const std::string_view t = text(at + stride * mid);
    if (t == key) return mid;
    if (t < key) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return std::nullopt;
}

std::optional<VerbEntry> ConjImage::find(std::string_view infinitive) const {
  const auto i = search(verb_at_, verbs_, 16, infinitive);
  if (!i) return std::nullopt;
  return entry(*i);
}

// Scans the object's entries in turn; `k` must be below object_count(column). An entry is two
// texts, the person at 0 and the code at 8.
std::optional<std::string_view> ConjImage::code(std::size_t column, std::size_t k, std::string_view person) const {
  const std::size_t at = object_at(column, k);
  const std::size_t first = word(at);
  for (std::size_t e = first; e < first + word(at + 4); ++e)
    if (text(entry_at_ + 16 * e) == person) return text(entry_at_ + 16 * e + 8);
  return std::nullopt;
}

std::vector<std::pair<std::string_view, std::string_view>> ConjImage::object(std::size_t column, std::size_t k) const {
  const std::size_t at = object_at(column, k);
  const std::size_t first = word(at);
  std::vector<std::pair<std::string_view, std::string_view>> out;
  for (std::size_t e = first; e < first + word(at + 4); ++e)
    out.emplace_back(text(entry_at_ + 16 * e), text(entry_at_ + 16 * e + 8));
  return out;
}

// None means that the verb has no row; a row with a count of 0 gives an empty list instead.
std::optional<std::vector<std::string>> ConjImage::derived_words(std::string_view infinitive) const {
  const auto i = search(named_at_, named_, 16, infinitive);
  if (!i) return std::nullopt;
  const std::size_t at = named_at_ + 16 * *i;
  std::vector<std::string> out;
  for (std::size_t d = word(at + 8); d < word(at + 8) + word(at + 12); ++d) out.emplace_back(text(derived_at_ + 8 * d));
  return out;
}

std::expected<ConjImage, std::string> ConjImage::open(std::span<const unsigned char> image, Checks checks) {
  using Error = std::unexpected<std::string>;
  // Has to come first: the header reads below reach up to its last byte, the 84th.
  if (image.size() < kHeaderBytes)
    return Error(fmt::format("tronquée ({} octets, l’en-tête seul en a {})", image.size(), kHeaderBytes));
  ConjImage m;
  m.bytes_ = image.data();
  if (std::string_view(reinterpret_cast<const char*>(image.data()), kSignature.size()) != kSignature)
    return Error("signature absente");
  if (const std::uint32_t v = m.word(8); v != kVersion)
    return Error(fmt::format("version {} au lieu de {}", v, kVersion));
  // Catches both a cut image and one with extra bytes at the end.
  if (const std::uint32_t size = m.word(12); size != image.size())
    return Error(fmt::format("{} octets au lieu des {} annoncés", image.size(), size));
  const std::uint64_t vtyps = m.word(16), rows = m.word(20), verbs = m.word(24), named = m.word(28),
                      derived = m.word(32), entries = m.word(36), pool = m.word(40 + 4 * kTenseColumns);
  // Running total over the columns, which share one section: counts of 3, 2 and 4 make the first
  // objects 0, 3 and 5.
  std::uint64_t objects = 0;
  for (std::size_t c = 0; c < kTenseColumns; ++c) {
    m.first_object_[c] = objects;
    m.objects_[c] = m.word(40 + 4 * c);
    objects += m.objects_[c];
  }
  // Each section's size, in 64 bits: no count can overflow the sum.
  const std::uint64_t sizes[] = {
      8 * vtyps, 4 * kTenseColumns * rows, 8 * objects, 16 * entries, 16 * verbs, 16 * named, 8 * derived, pool};
  std::uint64_t at = kHeaderBytes;
  // Same order as `sizes`, which is the order of the sections in the image.
  std::size_t* const starts[] = {&m.vtyp_at_, &m.tags_at_,  &m.object_at_,  &m.entry_at_,
                                 &m.verb_at_, &m.named_at_, &m.derived_at_, &m.pool_at_};
  // A start is clamped to the image so that the cast cannot lose bits. Clamping happens only when
  // the sum overshoots, and the comparison after the loop then refuses the image.
  for (std::size_t s = 0; s < std::size(sizes); ++s) {
    *starts[s] = static_cast<std::size_t>(std::min<std::uint64_t>(at, image.size()));
    at += sizes[s];
  }
  if (at != image.size()) return Error(fmt::format("sections de {} octets dans une image de {}", at, image.size()));
  m.verbs_ = verbs;
  m.named_ = named;
  // From here on the sections are known to fit the image, but not that the offsets and indexes
  // stored in them are in range.
  if (checks == Checks::Layout) return m;

  // Every text inside the pool and valid UTF-8: the pool is, and each text starts and ends
  // between two characters.
  const std::string_view all(reinterpret_cast<const char*>(image.data()) + m.pool_at_, pool);
  if (!utf8::is_valid(all)) return Error("textes non UTF-8");
  // The pool's end is tested first because all[pool] does not exist. Bytes of the form 10xxxxxx
  // continue a character: 0xA9, the second byte of "é", gives 0x80 under the mask, so no text may
  // start or end there.
  const auto between = [&](std::uint64_t at) {
    return at == pool || (static_cast<unsigned char>(all[at]) & 0xC0) != 0x80;
  };
  const auto bad_text = [&](std::size_t where) {
    const std::uint64_t offset = m.word(where), end = offset + m.word(where + 4);
    // Testing `end` first also bounds `offset`, so between() reads inside the pool. The sum is 64
    // bits wide and cannot wrap.
    return end > pool || !between(offset) || !between(end);
  };
  // Checks `pairs` texts at the head of each row. These calls must precede the checks below, which
  // read the texts or print them in messages.
  const auto texts = [&](std::size_t first, std::uint64_t count, std::size_t stride, std::size_t pairs,
                         std::string_view section) -> std::optional<std::string> {
    for (std::uint64_t i = 0; i < count; ++i)
      for (std::size_t p = 0; p < pairs; ++p)
        if (bad_text(first + stride * i + 8 * p)) return fmt::format("texte {} de la section {} invalide", i, section);
    return std::nullopt;
  };
  if (auto e = texts(m.vtyp_at_, vtyps, 8, 1, "des types")) return Error(*e);
  if (auto e = texts(m.entry_at_, entries, 16, 2, "des suffixes")) return Error(*e);
  if (auto e = texts(m.verb_at_, verbs, 16, 1, "des verbes")) return Error(*e);
  if (auto e = texts(m.named_at_, named, 16, 1, "des dérivés")) return Error(*e);
  if (auto e = texts(m.derived_at_, derived, 8, 1, "des mots dérivés")) return Error(*e);

  for (std::uint32_t i = 0; i < vtyps; ++i) {
    const std::string_view code = m.vtyp(i);
    if (code.size() != kTypeCodeLength || !utf8::is_ascii(code))
      return Error(fmt::format("code de type « {} » invalide (9 caractères ASCII attendus)", code));
  }
  // tag_row() narrows each word to 16 bits, so 65536 would read as 0. An index past its column's
  // objects is accepted, as pattern_code() gives none for it.
  for (std::uint64_t i = 0; i < rows * kTenseColumns; ++i)
    if (m.word(m.tags_at_ + 4 * i) > 0xFFFF)
      return Error(fmt::format("ligne d’étiquettes {} invalide", i / kTenseColumns));
  for (std::size_t c = 0; c < kTenseColumns; ++c) {
    for (std::size_t k = 0; k < m.objects_[c]; ++k) {
      const std::size_t o = m.object_at(c, k);
      // The entry range must be known to fit before object() walks it.
      if (std::uint64_t{m.word(o)} + m.word(o + 4) > entries)
        return Error(fmt::format("objet {} de « {} » hors des suffixes", k, kTenseKeys[c]));
      const auto pairs = m.object(c, k);
      for (std::size_t j = 0; j < pairs.size(); ++j) {
        const auto& [person, code] = pairs[j];
        if (!code.empty() && static_cast<unsigned char>(code[0]) < '0')
          return Error(fmt::format("code de suffixe invalide « {} » ({} {})", code, kTenseKeys[c], person));
        // code() returns the first match, so a second entry for the same person could never be
        // reached.
        for (std::size_t before = 0; before < j; ++before)
          if (pairs[before].first == person)
            return Error(fmt::format("personne « {} » en double ({} {})", person, kTenseKeys[c], k));
      }
    }
  }
  for (std::size_t i = 0; i < verbs; ++i) {
    const VerbEntry e = m.entry(i);
    if (e.vtyp >= vtyps || e.tags >= rows)
      return Error(fmt::format("indice hors limites pour « {} »", m.infinitive(i)));
    // The strict comparison refuses duplicates as well as disorder; find() depends on both.
    if (i > 0 && !(m.infinitive(i - 1) < m.infinitive(i)))
      return Error(fmt::format("verbes non triés à « {} »", m.infinitive(i)));
  }
  for (std::size_t i = 0; i < named; ++i) {
    const std::size_t row = m.named_at_ + 16 * i;
    // Added in 64 bits, so a large first index cannot wrap round to a small sum.
    if (std::uint64_t{m.word(row + 8)} + m.word(row + 12) > derived)
      return Error(fmt::format("mots dérivés de « {} » hors de la section", m.text(row)));
    // The previous row starts 16 bytes earlier.
    if (i > 0 && !(m.text(row - 16) < m.text(row)))
      return Error(fmt::format("dérivés non triés à « {} »", m.text(row)));
  }
  return m;
}

}  // namespace elvarin::morph::conj
