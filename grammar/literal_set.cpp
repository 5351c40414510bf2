#include "grammar/literal_set.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "common/ascii.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace elvarin::grammar::pattern {
namespace {

// Rough frequencies of characters in French prose, per character of text.
constexpr std::pair<std::string_view, double> kAsciiFrequencies[] = {
    {" ", 0.15},        {"e", 0.12},        {"asintrulo", 0.05}, {"dcmp", 0.03},
    {"vfqh.\n", 0.007}, {"gb,xy()", 0.004}, {"zL:-", 0.002},     {"ABCDEFGHIJKMNOPQRSTUVWXYZ0123456789j", 0.001},
};
constexpr std::pair<char32_t, double> kOtherFrequencies[] = {
    {U'é', 0.015}, {U'’', 0.007}, {U'«', 0.004}, {U'»', 0.004},
    {U'è', 0.004}, {U'à', 0.002}, {U'ê', 0.002}, {U'\u00A0', 0.003},
};
constexpr double kOtherAscii = 0.0003;
constexpr double kOtherCharacter = 0.0002;

constexpr std::array<double, 128> kAscii = [] {
  std::array<double, 128> t{};
  t.fill(kOtherAscii);
  for (const auto& [chars, each] : kAsciiFrequencies)
    for (char c : chars) t[static_cast<unsigned char>(c)] = each;
  return t;
}();

// The frequency of each byte: the sum of those of the characters that hold it.
constexpr std::array<double, 256> kBytes = [] {
  std::array<double, 256> t{};
  for (std::size_t b = 0; b < t.size(); ++b) t[b] = b < 0x80 ? kAscii[b] : kOtherCharacter;
  for (const auto& [c, each] : kOtherFrequencies) {
    // Two or three bytes: the characters of the table are below U+10000.
    if (c < 0x800) {
      t[0xC0 | (c >> 6)] += each;
    } else {
      t[0xE0 | (c >> 12)] += each;
      t[0x80 | ((c >> 6) & 0x3F)] += each;
    }
    t[0x80 | (c & 0x3F)] += each;
  }
  return t;
}();

double character_frequency(char32_t c, bool caseless) {
  if (c < 0x80) {
    const auto b = static_cast<char>(c);
    return caseless && ascii::lower(b) ? kAscii[c] + kAscii[static_cast<unsigned char>(ascii::to_upper(b))] : kAscii[c];
  }
  for (const auto& [other, each] : kOtherFrequencies)
    if (other == c) return each;
  return kOtherCharacter;
}

bool caseless_letter(unsigned char b, bool caseless) { return caseless && ascii::letter(static_cast<char>(b)); }

double byte_frequency(unsigned char b, bool caseless) {
  if (!caseless_letter(b, caseless)) return kBytes[b];
  return kBytes[static_cast<unsigned char>(ascii::to_lower(static_cast<char>(b)))] +
         kBytes[static_cast<unsigned char>(ascii::to_upper(static_cast<char>(b)))];
}

// The offset of the byte of `run` that is looked for: the rarest. Among equally rare bytes, the
// last byte of a character beyond ASCII: its first bytes are shared by many characters (« ’ »
// and « ‘ » differ in their third), which a text of the others would hold at every step.
std::size_t anchor_of(std::string_view run, bool caseless) {
  std::size_t anchor = 0;
  double least = byte_frequency(static_cast<unsigned char>(run[0]), caseless);
  for (std::size_t i = 1; i < run.size(); ++i) {
    const auto b = static_cast<unsigned char>(run[i]);
    const double f = byte_frequency(b, caseless);
    const bool ends_character = (b & 0xC0) == 0x80 && (i + 1 == run.size() || (run[i + 1] & 0xC0) != 0x80);
    if (f < least || (f == least && ends_character)) {
      least = f;
      anchor = i;
    }
  }
  return anchor;
}

// How often a text is expected to hold `run`, per character.
double run_frequency(std::string_view run, bool caseless) {
  double p = 1;
  for (std::size_t i = 0; i < run.size();) {
    const auto lead = static_cast<unsigned char>(run[i]);
    const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = len == 1 ? lead : lead & (0x7F >> len);
    for (std::size_t j = 1; j < len && i + j < run.size(); ++j) c = (c << 6) | (run[i + j] & 0x3F);
    p *= character_frequency(c, caseless);
    i += len;
  }
  return p;
}

// Up to this many searches for a single byte (a caseless letter takes two), the text is
// searched once per byte; beyond, it is read byte by byte.
constexpr std::size_t kMostByteSearches = 3;
// With fewer, a text shorter than this many bytes per search is read byte by byte all the same.
constexpr std::size_t kShortPerSearch = 8;

// The cost model, in the time the search for one byte takes per character of text: reading
// byte by byte, checking the runs where their byte is, and running an engine, which the
// test saves on the texts without the runs (as long as a paragraph).
constexpr double kByteSearch = 1;
constexpr double kByteByByte = 8;
constexpr double kCheck = 20;
constexpr double kEngine = 150;
constexpr double kTextChars = 150;

// Whether `text` may hold a decimal digit beyond ASCII: the lead bytes of U+0660 onwards but
// those of U+2000–U+2FFF, where Unicode has none.
bool may_hold_other_digits(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0xD9 && b != 0xE2;
  });
}

}  // namespace

double expected_cost(const std::vector<std::string>& runs, bool caseless) {
  std::array<bool, 256> seen{};
  std::size_t searches = 0;
  double checks = 0, held = 0;
  for (const std::string& r : runs) {
    const auto b = static_cast<unsigned char>(r[anchor_of(r, caseless)]);
    checks += byte_frequency(b, caseless);
    if (!seen[b]) searches += caseless_letter(b, caseless) ? 2 : 1;
    seen[b] = true;
    held += run_frequency(r, caseless);
  }
  const double test =
      (searches <= kMostByteSearches ? kByteSearch * static_cast<double>(searches) : kByteByByte) + kCheck * checks;
  return (test + (1 - std::exp(-kTextChars * held)) * kEngine) / kEngine;
}

LiteralSet::LiteralSet(std::vector<std::string> runs, bool caseless, bool digits, bool whole)
    : caseless_(caseless), digits_(digits), whole_(whole) {
  std::vector<std::pair<std::size_t, std::string>> anchored;
  anchored.reserve(runs.size());
  for (std::string& r : runs) {
    folds_k_ = folds_k_ || (caseless_ && r.find('k') != std::string::npos);
    folds_s_ = folds_s_ || (caseless_ && r.find('s') != std::string::npos);
    const std::size_t offset = anchor_of(r, caseless_);
    anchored.emplace_back(offset, std::move(r));
  }
  std::stable_sort(anchored.begin(), anchored.end(),
                   [](const auto& a, const auto& b) { return a.second[a.first] < b.second[b.first]; });
  std::size_t searches = 0;
  for (auto& [offset, r] : anchored) {
    const auto b = static_cast<unsigned char>(r[offset]);
    if (anchors_.empty() || anchors_.back().byte != b) {
      anchors_.push_back({b, runs_.size(), runs_.size()});
      searches += caseless_letter(b, caseless_) ? 2 : 1;
    }
    ++anchors_.back().end;
    offsets_.push_back(offset);
    runs_.push_back(std::move(r));
  }
  // A search per byte has a set-up cost that a short text does not repay: below some length
  // (all lengths with many bytes), the text is read byte by byte.
  read_below_ = searches > kMostByteSearches ? std::numeric_limits<std::size_t>::max() : kShortPerSearch * searches;
  slots_.assign(256, 0);
  const auto look_for = [&](unsigned char b, std::size_t anchor) {
    slots_[b] = static_cast<std::uint8_t>(anchor + 1);
    if (few_count_ <= kFewBytes) {
      if (few_count_ < kFewBytes) few_bytes_[few_count_] = b;
      ++few_count_;
    }
  };
  for (std::size_t a = 0; a < anchors_.size(); ++a) {
    const unsigned char b = anchors_[a].byte;
    look_for(b, a);
    if (caseless_letter(b, caseless_)) look_for(static_cast<unsigned char>(ascii::to_upper(static_cast<char>(b))), a);
  }
  if (few_count_ > kFewBytes) few_count_ = 0;  // too many for reading sixteen bytes at a time
}

// Inlined into both loops of holds_a_run: it runs at every byte found, in most searches.
[[gnu::always_inline]] inline bool LiteralSet::runs_at(const Anchor& anchor, std::string_view text, std::size_t pos,
                                                       std::size_t hit) const {
  for (std::size_t k = anchor.first; k < anchor.end; ++k) {
    const std::string& run = runs_[k];
    const std::size_t offset = offsets_[k];
    if (hit < pos + offset || text.size() - (hit - offset) < run.size()) continue;
    const char* t = text.data() + (hit - offset);
    std::size_t j = 0;
    if (caseless_) {
      while (j < run.size() && ascii::to_lower(t[j]) == run[j]) ++j;
    } else {
      while (j < run.size() && t[j] == run[j]) ++j;
    }
    if (j == run.size()) return true;
  }
  return false;
}

bool LiteralSet::reads_a_run(std::string_view text, std::size_t pos, bool& ascii) const {
  const std::uint8_t* slots = slots_.data();
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t hit = pos;
#if defined(__SSE2__)
  if (few_count_ != 0 && n - hit >= 16) {
    __m128i wanted[kFewBytes];
    for (std::size_t k = 0; k < few_count_; ++k) wanted[k] = _mm_set1_epi8(static_cast<char>(few_bytes_[k]));
    __m128i high = _mm_setzero_si128();
    // Whether a run is held where one of the 16 bytes from `at` that `valid` marks is looked for.
    const auto holds_in = [&](std::size_t at, unsigned valid) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + at));
      high = _mm_or_si128(high, v);
      __m128i found = _mm_cmpeq_epi8(v, wanted[0]);
      for (std::size_t k = 1; k < few_count_; ++k) found = _mm_or_si128(found, _mm_cmpeq_epi8(v, wanted[k]));
      for (auto bits = static_cast<unsigned>(_mm_movemask_epi8(found)) & valid; bits != 0; bits &= bits - 1) {
        const std::size_t b = at + static_cast<std::size_t>(__builtin_ctz(bits));
        if (runs_at(anchors_[slots[t[b]] - 1], text, pos, b)) return true;
      }
      return false;
    };
    for (; n - hit >= 16; hit += 16)
      if (holds_in(hit, 0xFFFF)) return true;
    // The last bytes, in the sixteen that end the text: those already read are left out.
    if (hit < n && holds_in(n - 16, 0xFFFFu << (16 - (n - hit)))) return true;
    ascii = pos == 0 && _mm_movemask_epi8(high) == 0;
    return false;
  }
#endif
  // Most texts read so are short tags without a byte looked for: four bytes are read and
  // tested at once, with whether they are all ASCII, before the one found is looked at.
  unsigned char high = 0;
  for (; n - hit >= 4; hit += 4) {
    high |= t[hit] | t[hit + 1] | t[hit + 2] | t[hit + 3];
    if ((slots[t[hit]] | slots[t[hit + 1]] | slots[t[hit + 2]] | slots[t[hit + 3]]) == 0) continue;
    for (std::size_t k = hit; k < hit + 4; ++k)
      if (slots[t[k]] != 0 && runs_at(anchors_[slots[t[k]] - 1], text, pos, k)) return true;
  }
  for (; hit < n; ++hit) {
    high |= t[hit];
    if (slots[t[hit]] != 0 && runs_at(anchors_[slots[t[hit]] - 1], text, pos, hit)) return true;
  }
  ascii = pos == 0 && high < 0x80;
  return false;
}

bool LiteralSet::holds_a_run(std::string_view text, std::size_t pos, bool& ascii) const {
  if (text.size() - pos < read_below_) return reads_a_run(text, pos, ascii);
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  for (const Anchor& a : anchors_) {
    const auto upper = static_cast<unsigned char>(ascii::to_upper(static_cast<char>(a.byte)));
    for (const unsigned char b : {a.byte, upper}) {
      if (b != a.byte && !caseless_) break;
      for (const char* p = begin + pos; p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, b, static_cast<std::size_t>(end - p)));
        if (p == nullptr) break;
        if (runs_at(a, text, pos, static_cast<std::size_t>(p - begin))) return true;
      }
      if (upper == a.byte) break;
    }
  }
  return false;
}

bool LiteralSet::may_hold(std::string_view text, std::size_t pos) const {
  if (runs_.empty()) return true;
  if (pos > text.size()) return false;
  bool ascii = false;  // known to be all ASCII, so that none of the checks below can hold
  if (holds_a_run(text, pos, ascii)) return true;
  if (ascii) return false;
  // Characters beyond ASCII that the engines fold to an ASCII letter, or read as digits.
  if (folds_k_ && text.find("\u212A") != std::string_view::npos) return true;
  if (folds_s_ && text.find("\u017F") != std::string_view::npos) return true;
  return digits_ && may_hold_other_digits(text);
}

}  // namespace elvarin::grammar::pattern
