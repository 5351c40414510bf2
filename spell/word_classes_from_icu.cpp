#include "spell/word_classes_from_icu.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace elvarin::spell::word_classes {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// The ranges of the word characters (letters and numbers) and of the decimal digits.
struct Collector {
  std::vector<Range> word;
  std::vector<Range> digit;
};

// Appends [first, last] to ascending ranges, joining a neighbour.
void append(std::vector<Range>& ranges, char32_t first, char32_t last) {
  if (!ranges.empty() && ranges.back().last + 1 == first)
    ranges.back().last = last;
  else
    ranges.push_back({first, last});
}

// Appends the characters [start, limit) to the ranges that want their category.
UBool collect(const void* context, UChar32 start, UChar32 limit, UCharCategory type) {
  auto* c = static_cast<Collector*>(const_cast<void*>(context));
  const auto first = static_cast<char32_t>(start);
  const auto last = static_cast<char32_t>(limit - 1);
  if ((U_MASK(type) & (U_GC_L_MASK | U_GC_N_MASK)) != 0) append(c->word, first, last);
  if ((U_MASK(type) & U_GC_ND_MASK) != 0) append(c->digit, first, last);
  return true;
}

// Adds [first, last] to sorted, disjoint ranges, joining what touches or overlaps.
void add_range(std::vector<Range>& ranges, char32_t first, char32_t last) {
  std::vector<Range> out;
  out.reserve(ranges.size() + 1);
  bool placed = false;
  for (const Range& r : ranges) {
    if (r.last + 1 < first) {
      out.push_back(r);
    } else if (last + 1 < r.first) {
      if (!placed) out.push_back({first, last});
      placed = true;
      out.push_back(r);
    } else {
      first = std::min(first, r.first);
      last = std::max(last, r.last);
    }
  }
  if (!placed) out.push_back({first, last});
  ranges = std::move(out);
}

// "\x{HEX}", upper-case, no leading zeros.
void append_code_point(std::string& out, char32_t c) {
  char hex[8];
  const auto end = std::to_chars(std::begin(hex), std::end(hex), static_cast<std::uint32_t>(c), 16).ptr;
  out += "\\x{";
  for (const char* h = hex; h != end; ++h) out.push_back(*h >= 'a' ? static_cast<char>(*h - 'a' + 'A') : *h);
  out.push_back('}');
}

std::string format_ranges(const std::vector<Range>& ranges) {
  std::string out;
  out.reserve(ranges.size() * 20);
  for (const Range& r : ranges) {
    append_code_point(out, r.first);
    if (r.first == r.last) continue;
    out.push_back('-');
    append_code_point(out, r.last);
  }
  return out;
}

}  // namespace

ClassTexts class_texts_from_icu() {
  Collector c;
  u_enumCharTypes(collect, &c);
  ClassTexts out;
  std::vector<Range> word = c.word;
  add_range(word, U'_', U'_');
  out.word = format_ranges(word);
  add_range(c.word, 0x300, 0x36F);
  out.letters = format_ranges(c.word);
  out.digit = format_ranges(c.digit);
  return out;
}

}  // namespace elvarin::spell::word_classes
