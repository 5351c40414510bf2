// The key index of the regional lexicon table, laid out once (at build time for the
// compiled-in table, by tools/quebec_index) and read in place: the keys in byte order with
// the rows of each, and the expressions of two or more words filed under their first word.
//
// KeyImage is a view: it owns nothing, and the image and the table it indexes must outlive
// it. Opening checks the whole layout (every offset within the image or the table), so a
// look-up never reads outside them; read-only afterwards, usable from any thread.
#ifndef ELVARIN_QUEBEC_KEY_IMAGE_H_
#define ELVARIN_QUEBEC_KEY_IMAGE_H_

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace elvarin::quebec {

class KeyImage {
 public:
  // The layout that write() produces and open() reads; raised on any change of it.
  static constexpr std::uint32_t kVersion = 2;

  // The image of the lexicon table `table` (tab-separated, named columns): what
  // QuebecLexicon::parse reads of it. Rows that break the format are left out.
  static std::string write(std::string_view table);

  // What open() checks: everything, or the header and the sections' sizes only (the
  // compiled-in image, which the build wrote from the compiled-in table and its tests check
  // whole: its offsets and orders are a start-up's cost with nothing to find).
  enum class Checks : std::uint8_t { All, Layout };

  // A view of `image`, laid out by write() from `table`, or the French reason it is not one
  // (truncated, another version, an offset out of bounds, keys out of order…).
  static std::expected<KeyImage, std::string> open(std::span<const unsigned char> image, std::string_view table,
                                                   Checks checks = Checks::All);

  KeyImage() = default;

  std::uint32_t key_count() const { return key_count_; }
  std::string_view key(std::uint32_t k) const;
  // The word as written in the first row of the key.
  std::string_view word(std::uint32_t k) const;
  std::uint32_t row_count(std::uint32_t k) const;
  // Row r of key k (r < row_count(k)), a line of the table.
  std::string_view row(std::uint32_t k, std::uint32_t r) const;
  // The number of the key, or none.
  std::optional<std::uint32_t> find(std::string_view key) const;
  // The table's header line.
  std::string_view header() const;

  // One expression: its key and the words that split_key cuts it into.
  struct Expression {
    std::uint32_t key = 0;
    std::uint32_t first_word = 0;
    std::uint32_t word_count = 0;
  };
  // Expressions first, first + 1… up to first + count.
  struct Range {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  bool has_expressions() const { return first_word_count_ != 0; }
  // The expressions whose first word is `first`, most words first, equal lengths in table order.
  Range expressions(std::string_view first) const;
  Expression expression(std::uint32_t i) const;
  std::string_view expression_word(const Expression& e, std::uint32_t j) const;

 private:
  struct Span {  // the layout of a text in the image
    std::uint32_t at = 0;
    std::uint32_t size = 0;
  };
  struct Key {
    Span key;   // in the pool
    Span word;  // in the table
    std::uint32_t first_row = 0;
    std::uint32_t row_count = 0;
  };
  struct FirstWord {
    Span word;  // in the pool
    std::uint32_t first_expression = 0;
    std::uint32_t expression_count = 0;
  };
  // The records are read with memcpy: the image is bytes, not objects of these types.
  template <class T>
  static T record(const unsigned char* section, std::uint32_t i);
  Key key_record(std::uint32_t k) const { return record<Key>(keys_, k); }
  FirstWord first_word_record(std::uint32_t f) const { return record<FirstWord>(first_words_, f); }
  std::string_view pool_text(Span s) const { return pool_.substr(s.at, s.size); }
  // The number filed in hash slots under `wanted`; `text_of(i)` is the text of number i.
  template <class TextOf>
  static std::optional<std::uint32_t> probe(const unsigned char* slots, std::uint32_t slot_count,
                                            std::string_view wanted, TextOf text_of);

  std::string_view table_;
  std::string_view pool_;
  Span header_;
  const unsigned char* keys_ = nullptr;
  std::uint32_t key_count_ = 0;
  const unsigned char* rows_ = nullptr;
  const unsigned char* first_words_ = nullptr;
  std::uint32_t first_word_count_ = 0;
  const unsigned char* expressions_ = nullptr;
  const unsigned char* words_ = nullptr;  // of the expressions, in the pool
  const unsigned char* key_slots_ = nullptr;
  std::uint32_t key_slot_count_ = 0;
  const unsigned char* first_word_slots_ = nullptr;
  std::uint32_t first_word_slot_count_ = 0;
};

}  // namespace elvarin::quebec

#endif  // ELVARIN_QUEBEC_KEY_IMAGE_H_
