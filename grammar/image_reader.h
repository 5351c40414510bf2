// Reads the values of a rule base image.
//
// Encoding: unsigned integers are little-endian base-128 varints (at most 10 bytes for 64
// bits, the 10th 0 or 1; at most 5 bytes for 32 bits, the 5th at most 15); signed ones are
// zigzag-mapped first (0 → 0, −1 → 1, 1 → 2 …); a boolean is one byte 0 or 1; a text is its
// byte length then UTF-8 bytes; an optional value is a byte 0 (absent) or 1 followed by the
// value; a sequence is its element count then the elements; a variant record is its 32-bit
// index then the fields of that variant. No header, no alignment.
//
// A reader of an image that this build wrote and compiled in (Texts::Trusted) takes its texts
// as the valid UTF-8 the rule compiler wrote, and its decoders take its arc maps as sorted as
// the compiler wrote them; the tests decode that image once with every text and order
// checked. Any other image has its texts checked.
//
// The first error sticks: every later read returns an empty value at once, so a decoder
// can read on and check ok() where it matters.
#ifndef ELVARIN_GRAMMAR_IMAGE_READER_H_
#define ELVARIN_GRAMMAR_IMAGE_READER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace elvarin::grammar {

enum class DecodeError : std::uint8_t {
  UnexpectedEnd,   // the bytes end inside a value
  BadVarint,       // longer than its width allows
  BadBool,         // neither 0 nor 1
  BadUtf8,         // a text that is not valid UTF-8
  BadOptionalTag,  // neither 0 nor 1
  UnknownVariant,  // a variant index that names no variant
};

// The French name of a decoding error, as reported after "règles binaires invalides: ".
std::string_view error_name(DecodeError error);

class ImageReader {
 public:
  enum class Texts : std::uint8_t { Checked, Trusted };

  explicit ImageReader(std::span<const std::uint8_t> bytes, Texts texts = Texts::Checked)
      : pos_(bytes.data()), end_(bytes.data() + bytes.size()), check_texts_(texts == Texts::Checked) {}

  bool ok() const { return !error_; }
  // Whether the image is the compiled-in one (Texts::Trusted).
  bool trusted() const { return !check_texts_; }
  std::optional<DecodeError> error() const { return error_; }
  std::size_t remaining() const { return static_cast<std::size_t>(end_ - pos_); }
  // Where the next value starts.
  const std::uint8_t* position() const { return pos_; }
  // Steps over `n` bytes.
  void skip(std::size_t n) {
    if (n > remaining()) return fail(DecodeError::UnexpectedEnd);
    pos_ += n;
  }

  std::uint64_t u64() { return small() ? *pos_++ : two_bytes() ? pair() : varint(10, 1); }
  std::uint32_t u32() {
    return small()       ? *pos_++
           : two_bytes() ? static_cast<std::uint32_t>(pair())
                         : static_cast<std::uint32_t>(varint(5, 15));
  }
  std::int64_t i64() {
    const std::uint64_t n = u64();
    return static_cast<std::int64_t>(n >> 1) ^ -static_cast<std::int64_t>(n & 1);
  }
  std::int32_t i32() {
    const std::uint32_t n = u32();
    return static_cast<std::int32_t>(n >> 1) ^ -static_cast<std::int32_t>(n & 1);
  }
  bool boolean() { return flag(DecodeError::BadBool); }
  // The tag byte of an optional value: whether the value follows.
  bool present() { return flag(DecodeError::BadOptionalTag); }
  // A text, viewing the image bytes.
  std::string_view text();
  // How many elements of a sequence of `count` to reserve: never more than the bytes left
  // (every element takes at least one byte) nor `cap`, so a corrupt count reserves little.
  std::size_t reserve_hint(std::uint64_t count, std::size_t cap = 4096) const;

  void fail(DecodeError e) {
    if (!error_) error_ = e;
    pos_ = end_;
  }

 private:
  // Most varints are one byte; most others (node numbers) two.
  bool small() const { return pos_ != end_ && *pos_ < 0x80; }
  bool two_bytes() const { return end_ - pos_ >= 2 && pos_[1] < 0x80; }
  std::uint64_t pair() {
    const std::uint64_t v = (pos_[0] & 0x7Fu) | static_cast<std::uint64_t>(pos_[1]) << 7;
    pos_ += 2;
    return v;
  }
  std::uint64_t varint(int max_bytes, std::uint8_t last_max);
  bool flag(DecodeError bad);

  const std::uint8_t* pos_;
  const std::uint8_t* end_;
  bool check_texts_;
  std::optional<DecodeError> error_;
};

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_IMAGE_READER_H_
