// The conjugation table laid out at build time (elvarin-conj-image writes it from conj.json)
// and read in place, so that the first verb asked parses no document and builds no map.
//
// Layout, little-endian 32-bit words throughout: the signature "ELCONJUG" (8 bytes), the
// version, the image's size in bytes, the counts of type codes, tag rows, verbs, verbs with
// derived words, derived words, suffix-code entries, the suffix-code object count of each of
// the ten tense columns, and the size of the text pool; then the sections in that order:
// type codes (a text each), tag rows (ten numbers each), objects (first entry, entry count;
// the columns one after the other), entries (person, code: two texts), verbs (infinitive,
// type code, tag row; sorted by the infinitive's bytes, each once), verbs with derived words
// (infinitive, first derived word, count; sorted the same way), derived words (a text each),
// then the pool. A text is two words: its offset in the pool and its length in bytes.
//
// open() checks everything a query relies on (sizes, every text inside the pool and valid
// UTF-8, indexes, type codes, suffix codes, the order of the sorted sections), so that the
// queries never meet corrupt data; the compiled-in image, which the build wrote and its tests
// check whole, has its layout checked only. A ConjImage views the bytes, which must outlive it;
// read-only, usable from any thread.
#ifndef ELVARIN_MORPH_CONJ_IMAGE_H_
#define ELVARIN_MORPH_CONJ_IMAGE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morph/conj_data.h"

namespace elvarin::morph::conj {

class ConjImage {
 public:
  static constexpr std::uint32_t kVersion = 1;

  // What open() checks: everything, or the header and the sections' sizes only (an image the
  // build wrote, checked whole by its tests: the texts, codes and orders are a start-up's
  // cost with nothing to find).
  enum class Checks : std::uint8_t { All, Layout };

  // The table of `image`, or the French reason it is not one (truncated, another version,
  // a text or index out of bounds, an invalid code, verbs out of order), as reported after
  // "image de conjugaison invalide : ".
  static std::expected<ConjImage, std::string> open(std::span<const unsigned char> image, Checks checks = Checks::All);

  // The verbs, sorted by the bytes of their infinitive.
  std::size_t verb_count() const { return verbs_; }
  std::string_view infinitive(std::size_t i) const { return text(verb_at_ + 16 * i); }
  VerbEntry entry(std::size_t i) const;
  std::optional<VerbEntry> find(std::string_view infinitive) const;

  // `i` below the counts, as the entries give them.
  std::string_view vtyp(std::uint32_t i) const { return text(vtyp_at_ + 8 * i); }
  TagRow tag_row(std::uint32_t i) const;

  // The suffix-code objects of a tense column (see kTenseKeys).
  std::size_t object_count(std::size_t column) const { return objects_[column]; }
  // The code of `person` in object `k` of the column; none when the object lacks it.
  std::optional<std::string_view> code(std::size_t column, std::size_t k, std::string_view person) const;
  // The (person, code) pairs of that object, in the document's order.
  std::vector<std::pair<std::string_view, std::string_view>> object(std::size_t column, std::size_t k) const;

  // The nouns and adjectives derived from a verb, when the table lists them.
  std::optional<std::vector<std::string>> derived_words(std::string_view infinitive) const;

 private:
  ConjImage() = default;
  std::uint32_t word(std::size_t at) const;
  // The text whose (offset, length) words start at `at`; checked by open().
  std::string_view text(std::size_t at) const;
  // The first object word of column `column`'s object `k`.
  std::size_t object_at(std::size_t column, std::size_t k) const {
    return object_at_ + 8 * (first_object_[column] + k);
  }
  // The row of the sorted section at `at` (rows of `stride` bytes, a text first) whose text is `key`.
  std::optional<std::size_t> search(std::size_t at, std::size_t rows, std::size_t stride, std::string_view key) const;

  const unsigned char* bytes_ = nullptr;
  std::size_t verbs_ = 0, named_ = 0;
  std::array<std::size_t, kTenseColumns> objects_{};
  std::array<std::size_t, kTenseColumns> first_object_{};
  // Byte offsets of the sections.
  std::size_t vtyp_at_ = 0, tags_at_ = 0, object_at_ = 0, entry_at_ = 0, verb_at_ = 0, named_at_ = 0, derived_at_ = 0,
              pool_at_ = 0;
};

// The image of a table read from conj.json (the build's elvarin-conj-image writes it).
std::vector<unsigned char> write_image(const ConjData& data);

}  // namespace elvarin::morph::conj

#endif  // ELVARIN_MORPH_CONJ_IMAGE_H_
