/*
 * Reads a plain subset of JSON in one pass and sends each value to a handler as an event. It
 * refuses fractions, exponents and integers beyond 64 bits as well as bad syntax, and answers only
 * true or false, with no reason or position. Events go out while reading, so after a false the
 * handler may hold part of a document, which the caller must discard.
 */
#include "common/json_sax.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/utf8.h"

namespace elvarin::json {
namespace {

// The handler's way of saying that the number of elements is not known in advance.
constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

// Keeps a cursor in the text and a stack of open containers. It holds only a view and a reference,
// so the text and the handler must outlive it.
class PlainReader {
 public:
  PlainReader(std::string_view text, nlohmann::json_sax<Value>& handler) : s_(text), h_(handler) {}

  bool run() {
    // Reads the root, or opens it and reads on through its first values. In [1,[2]] this call
    // stops after 1; the loop takes the comma, opens the inner array and reads 2, then closes both
    // arrays in two turns.
    if (!value()) return false;
    while (!open_.empty()) {
      // After a value inside a container: a comma and the next one, or the container's end.
      const bool in_object = open_.back() == '{';
      if (accept(',')) {
        // A comma must be followed by a member or a value, so a trailing comma is refused.
        if ((in_object && !key()) || !value()) return false;
      } else if (accept(in_object ? '}' : ']')) {
        open_.pop_back();
        if (!(in_object ? h_.end_object() : h_.end_array())) return false;
      } else {
        return false;
      }
    }
    skip_space();
    // Anything but white space after the root makes the text invalid.
    return pos_ == s_.size();
  }

 private:
  // One value; a container is only opened here (its elements follow in run()), unless
  // it is empty.
  bool value() {
    skip_space();
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_];
    if (c == '{' || c == '[') {
      ++pos_;
      // The same limit as the document builder's, tested before the start event is sent.
      if (open_.size() + 1 >= kMaxDepth) return false;
      const bool object = c == '{';
      if (!(object ? h_.start_object(kUnknownSize) : h_.start_array(kUnknownSize))) return false;
      // An empty container ends here and never enters open_.
      if (accept(object ? '}' : ']')) return object ? h_.end_object() : h_.end_array();
      open_.push_back(c);
      // Only a first element is read by recursion, so the call depth is bounded by kMaxDepth and
      // not by the number of elements.
      return (!object || key()) && value();
    }
    if (c == '"') {
      auto text = string();
      return text && h_.string(*text);
    }
    if (c == 't' || c == 'f' || c == 'n') return literal();
    if (c == '-') {
      ++pos_;
      const auto n = number();
      // 2^63, the size of the lowest signed value, which has no positive counterpart.
      constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
      // 0 - n in unsigned arithmetic, read back as signed: exact from -2^63 to 0.
      return n && *n <= kMost && h_.number_integer(static_cast<std::int64_t>(std::uint64_t{0} - *n));
    }
    // Any other character also comes here and is refused because number() finds no digit.
    const auto n = number();
    return n && h_.number_unsigned(*n);
  }

  bool literal() {
    for (const auto& [word, event] : {std::pair<std::string_view, int>{"true", 1}, {"false", 0}, {"null", -1}}) {
      // Only the start is compared. In "trueish" the word is taken, then the caller fails on the
      // "i", which is neither a separator nor the end.
      if (s_.substr(pos_, word.size()) != word) continue;
      pos_ += word.size();
      return event < 0 ? h_.null() : h_.boolean(event == 1);
    }
    return false;
  }

  // A member name and its colon.
  bool key() {
    skip_space();
    auto name = string();
    // The handler gets the name before the colon is checked, so a missing colon is found after the
    // event.
    return name && h_.key(*name) && accept(':');
  }

  // An unsigned integer as JSON writes it: no sign, fraction, exponent or leading zero.
  std::optional<std::uint64_t> number() {
    const std::size_t start = pos_;
    std::uint64_t n = 0;
    for (; pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; ++pos_) {
      const auto d = static_cast<std::uint64_t>(s_[pos_] - '0');
      // Tests n * 10 + d before computing it, since unsigned overflow would wrap unnoticed. With n
      // = 1844674407370955161, d = 5 reaches the maximum exactly and passes, while for d = 6 the
      // bound drops to 1844674407370955160 and the number is refused.
      if (n > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return std::nullopt;
      n = n * 10 + d;
    }
    const std::size_t digits = pos_ - start;
    if (digits == 0 || (digits > 1 && s_[start] == '0')) return std::nullopt;
    // The digits alone would read as a valid integer: 1.5 must fail here and not be taken as 1.
    if (pos_ < s_.size() && (s_[pos_] == '.' || s_[pos_] == 'e' || s_[pos_] == 'E')) return std::nullopt;
    return n;
  }

  std::optional<std::string> string() {
    if (pos_ >= s_.size() || s_[pos_] != '"') return std::nullopt;
    ++pos_;
    std::string out;
    for (;;) {
      const std::size_t run = pos_;
      while (pos_ < s_.size() && s_[pos_] != '"' && s_[pos_] != '\\' && static_cast<unsigned char>(s_[pos_]) >= 0x20)
        ++pos_;
      const std::string_view raw = s_.substr(run, pos_ - run);
      // A run stops only at ASCII bytes or the end of the text, so checking runs one by one never
      // splits a multi-byte character.
      if (!utf8::is_valid(raw)) return std::nullopt;
      out.append(raw);
      if (pos_ >= s_.size()) return std::nullopt;
      const char c = s_[pos_++];
      if (c == '"') return out;
      if (c != '\\' || !escape(out)) return std::nullopt;  // a control character, or a bad escape
    }
  }

  // The escape after a backslash, appended to `out`.
  bool escape(std::string& out) {
    if (pos_ >= s_.size()) return false;
    switch (s_[pos_++]) {
      case '"': out.push_back('"'); return true;
      case '\\': out.push_back('\\'); return true;
      case '/': out.push_back('/'); return true;
      case 'b': out.push_back('\b'); return true;
      case 'f': out.push_back('\f'); return true;
      case 'n': out.push_back('\n'); return true;
      case 'r': out.push_back('\r'); return true;
      case 't': out.push_back('\t'); return true;
      case 'u': break;
      default: return false;
    }
    auto cp = hex4();
    // A low surrogate cannot come first.
    if (!cp || (*cp >= 0xDC00 && *cp <= 0xDFFF)) return false;
    if (*cp >= 0xD800 && *cp <= 0xDBFF) {  // a surrogate pair
      if (s_.substr(pos_, 2) != "\\u") return false;
      pos_ += 2;
      const auto low = hex4();
      if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
      // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
    }
    utf8::append(out, *cp);
    return true;
  }

  // Reads exactly four digits in either case, the highest first: 00e9 gives 14 * 16 + 9 = 233.
  std::optional<char32_t> hex4() {
    if (pos_ + 4 > s_.size()) return std::nullopt;
    char32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = s_[pos_++];
      char32_t d;
      if (c >= '0' && c <= '9') {
        d = static_cast<char32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        d = static_cast<char32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        d = static_cast<char32_t>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
      v = v * 16 + d;
    }
    return v;
  }

  void skip_space() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
  }

  // Skips white space, then takes `c` if it is next. On a mismatch the other character stays
  // unread, so run() can try a comma first and then the closing bracket.
  bool accept(char c) {
    skip_space();
    if (pos_ >= s_.size() || s_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  nlohmann::json_sax<Value>& h_;
  std::vector<char> open_;  // "{" or "[" for each open container
};

}  // namespace

bool sax_parse_plain(std::string_view text, nlohmann::json_sax<Value>& handler) {
  return PlainReader(text, handler).run();
}

}  // namespace elvarin::json
