/*
 * Turns number, standard-reference and unit strings into the spellings that rules suggest, and
 * parses integers. Grouping works on character positions rather than bytes: char_offsets maps each
 * character to its byte offset, and the slicing helpers cut there, so a multi-byte character is
 * never split. format_number puts the grouping by three first, then appends the alternatives that
 * suit the length and leading digits, separated by "|". No state is kept between calls beyond the
 * constant patterns.
 */
#include "grammar/functions/numbers.h"

#include <unicode/uchar.h>

#include <initializer_list>
#include <limits>
#include <vector>

#include "common/case_map.h"
#include "common/utf8.h"
#include "grammar/pattern.h"
#include "grammar/pyfn.h"
#include "common/pystr.h"

namespace elvarin::grammar::functions {
namespace {

constexpr std::string_view kNbsp = "\u00A0";

constinit const StaticPat BINARY("^[01]+$");
constinit const StaticPat NF(
    "^NF[ \u00A0-]?(C|E|P|Q|S|X|Z|EN(?:[ \u00A0-]ISO|))[ \u00A0-]?([0-9]+(?:[/\u2011-][0-9]+|))");
constinit const StaticPat UNIT_SPECIAL("[µ/⁰¹²³⁴⁵⁶⁷⁸⁹Ωℓ·]");
constinit const StaticPat UNIT_NUMBERS("[0-9]");

// Byte offsets of the characters of valid UTF-8 text, and its length last.
std::vector<std::size_t> char_offsets(std::string_view text) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < text.size(); i += utf8::sequence_length(static_cast<unsigned char>(text[i])))
    out.push_back(i);
  out.push_back(text.size());
  return out;
}

// Characters [from, to) of the text.
std::string_view chars(std::string_view text, const std::vector<std::size_t>& offsets, std::size_t from,
                       std::size_t to) {
  return text.substr(offsets[from], offsets[to] - offsets[from]);
}

// The pieces between successive character positions of `cuts`, joined by U+00A0.
std::string join_at(std::string_view text, const std::vector<std::size_t>& offsets,
                    std::initializer_list<std::size_t> cuts) {
  std::string out;
  for (const std::size_t* c = cuts.begin(); c + 1 != cuts.end(); ++c) {
    if (c != cuts.begin()) out.append(kNbsp);
    out.append(chars(text, offsets, c[0], c[1]));
  }
  return out;
}

// Leading and trailing White_Space characters removed.
std::string_view strip(std::string_view text) {
  auto space_at = [&text](std::size_t i) {
    return u_isUWhiteSpace(static_cast<UChar32>(utf8::decode_valid(text, i).cp));
  };
  while (!text.empty() && space_at(0)) text.remove_prefix(utf8::sequence_length(static_cast<unsigned char>(text[0])));
  while (!text.empty()) {
    // Steps back to the first byte of the last character, so a multi-byte space such as U+00A0 is
    // removed whole.
    const std::size_t last = utf8::previous_start(text, text.size());
    if (!space_at(last)) break;
    text.remove_suffix(text.size() - last);
  }
  return text;
}

}  // namespace

std::optional<std::int64_t> py_int(std::string_view text) {
  text = strip(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  bool digits = false;
  for (const char c : text) {
    if (c == '_') continue;
    if (c < '0' || c > '9') return std::nullopt;
    const int d = c - '0';
    // Tests before multiplying, since signed overflow is undefined. With value 922337203685477580,
    // a next digit 7 still fits (2^63 - 1), while 8 lowers the limit to ...579 and gives none.
    if (value > (std::numeric_limits<std::int64_t>::max() - d) / 10) return std::nullopt;
    value = value * 10 + d;
    digits = true;
  }
  if (!digits) return std::nullopt;
  return value;
}

std::string format_groups(std::string_view text, std::size_t n) {
  if (n == 0) return std::string(text);
  const std::vector<std::size_t> offsets = char_offsets(text);
  const std::size_t count = offsets.size() - 1;
  std::string out;
  // The first group holds what is left over: 1 to n characters.
  std::size_t from = 0;
  // Seven characters with n = 3 start with a group of 1, six with a group of 3. What remains is
  // then a multiple of n, so later groups are full and stay within the offsets.
  std::size_t to = count % n == 0 ? std::min(n, count) : count % n;
  while (from < count) {
    if (from != 0) out.append(kNbsp);
    out.append(text.substr(offsets[from], offsets[to] - offsets[from]));
    from = to;
    to = from + n;
  }
  return out;
}

std::string format_number(std::string_view text, bool simple_only) {
  const std::vector<std::size_t> offsets = char_offsets(text);
  const std::size_t count = offsets.size() - 1;
  if (count <= 3) return std::string(text);
  // Only the part before the first comma is grouped, and no alternatives follow: "12345,678" gives
  // "12", U+00A0, "345,678".
  if (const std::size_t comma = text.find(','); comma != std::string_view::npos) {
    return format_groups(text.substr(0, comma), 3) + "," + std::string(text.substr(comma + 1));
  }
  std::string out = format_groups(text, 3);
  if (simple_only) return out;
  const auto add = [&out](std::string_view alternative) { out.append("|").append(alternative); };
  // "10110101" gets "1011", "0101" besides "10", "110", "101".
  if (BINARY.search(text)) add(format_groups(text, 4));
  const bool leading_zero = text.starts_with('0');
  if (count == 9 && leading_zero) {
    add(join_at(text, offsets, {0, 3, 5, 7, 9}));
    add(join_at(text, offsets, {0, 2, 5, 7, 9}));
  }
  if (count == 10) {
    if (leading_zero) {
      add(format_groups(text, 2));
      if (text[1] == '4' && (text[2] == '7' || text[2] == '8' || text[2] == '9')) {
        add(join_at(text, offsets, {0, 4, 6, 8, 10}));
      }
      add(join_at(text, offsets, {0, 3, 6, 8, 10}));
    }
    // Added with or without a leading zero: "0123456789" gives "0123", U+00A0, "456-789".
    add(join_at(text, offsets, {0, 4, 7}) + "-" + std::string(chars(text, offsets, 7, 10)));
  }
  return out;
}

std::string format_nf(std::string_view text) {
  const auto m = NF.find_at(text, 0);
  if (!m) return {};
  std::string code = case_map::upper(m->group(1));
  // "EN-ISO" and "EN ISO" both end up with U+00A0 between the two parts.
  code = pyfn::py_replace(pyfn::py_replace(code, " ", kNbsp), "-", kNbsp);
  const std::string number = pyfn::py_replace(pyfn::py_replace(m->group(2), "/", "\u2011"), "-", "\u2011");
  return "NF" + std::string(kNbsp) + code + std::string(kNbsp) + number;
}

bool mb_unit(std::string_view word) {
  if (UNIT_SPECIAL.search(word)) return true;
  const std::size_t count = utf8::count_chars(word);
  if (count < 2 || count > 15 || !pyfn::py_islower(pyfn::char_slice(word, 0, 1))) return false;
  // An all-lowercase word could be ordinary text, so it needs a digit: "cm2" passes, "km" does
  // not. "kW" has a capital after its first letter and passes below.
  if (pyfn::py_islower(pyfn::char_slice(word, 1))) return UNIT_NUMBERS.search(word);
  return true;
}

}  // namespace elvarin::grammar::functions
