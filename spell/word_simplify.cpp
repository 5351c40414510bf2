// Word folding for the suggestion search: long runs shortened, sound-alike simplified
// forms (accents folded as everywhere, then a few letters and signs merged), superscript digits.
#include <algorithm>
#include <array>
#include <optional>

#include "common/ascii.h"
#include "common/case_map.h"
#include "common/fold.h"
#include "common/utf8.h"
#include "spell/chars.h"
#include "common/pystr.h"
#include "spell/str_transform.h"

namespace elvarin::spell::str_transform {
namespace {

// What the sound-alike form makes of one lower-case ASCII character: 0 to drop it.
constexpr char32_t ascii_sound_alike(char32_t c) {
  switch (c) {
    case U'\'':
    case U'-':
    case U'`': return 0;
    case U'k': return U'q';
    case U'y': return U'i';
    default: return c;
  }
}

// What it makes of one character beyond ASCII the accent folding keeps: empty to drop it,
// or the text it becomes. Characters that stay themselves give nullopt.
std::optional<std::u32string_view> sound_alike(char32_t c) {
  switch (c) {
    case U'´':
    case U'ʼ':
    case U'՚':
    case U'‘':
    case U'’':
    case U'‛':
    case U'′':
    case U'‵':
    case U'Ꞌ':
    case U'ꞌ': return U"";
    case U'ſ': return U"s";
    case U'¹':
    case U'₁': return U"1";
    case U'²':
    case U'₂': return U"2";
    case U'³':
    case U'₃': return U"3";
    case U'⁰':
    case U'₀': return U"0";
    case U'⁴':
    case U'₄': return U"4";
    case U'⁵':
    case U'₅': return U"5";
    case U'⁶':
    case U'₆': return U"6";
    case U'⁷':
    case U'₇': return U"7";
    case U'⁸':
    case U'₈': return U"8";
    case U'⁹':
    case U'₉': return U"9";
    case U'ﬀ': return U"ff";
    case U'ﬁ': return U"fi";
    case U'ﬂ': return U"fl";
    case U'ﬃ': return U"ffi";
    case U'ﬄ': return U"ffl";
    case U'ﬅ': return U"ft";
    case U'ﬆ': return U"st";
    default: return std::nullopt;
  }
}

// Every run of one character shrinks to one, except runs of "e", which keep two; in place.
void squeeze_repetitions(std::u32string& s) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool same_next = i + 1 < s.size() && s[i + 1] == s[i];
    if (same_next && (s[i] != U'e' || (i + 2 < s.size() && s[i + 2] == U'e'))) continue;
    s[kept++] = s[i];
  }
  s.resize(kept);
}

// Every occurrence of `from`, left to right without overlap, becomes `to`, no longer than
// `from`: written in place, behind what is still to read.
void replace_all(std::u32string& s, std::u32string_view from, std::u32string_view to) {
  if (s.find(from) == std::u32string::npos) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (std::u32string_view(s).substr(i, from.size()) == from) {
      std::copy(to.begin(), to.end(), s.begin() + static_cast<std::ptrdiff_t>(out));
      out += to.size();
      i += from.size();
    } else {
      s[out++] = s[i++];
    }
  }
  s.resize(out);
}

// Whether `s` holds one of the pairs that the merges of simplify_word_chars rewrite ("au"
// being part of "eau"): most words hold none, and then every merge leaves them alone.
bool has_merged_pair(std::u32string_view s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const char32_t a = s[i], b = s[i + 1];
    if (((a == U'a' || a == U'e') && b == U'i') || (a == U'a' && b == U'u') || (a == U'p' && b == U'h')) return true;
  }
  return false;
}

// The lower-case ASCII word through the sound-alike merges of its characters.
void append_ascii_sound_alike(std::string_view word, std::u32string& s) {
  for (const char ch : word) {
    if (const char32_t merged = ascii_sound_alike(ascii::to_lower(static_cast<char32_t>(ch)))) s.push_back(merged);
  }
}

// The word beyond ASCII, lower-cased as a whole, then folded and merged character by character.
void append_sound_alike(std::string_view word, std::u32string& s) {
  const std::string lowered = case_map::lower(word);
  for (std::size_t at = 0; at < lowered.size();) {
    const auto [c, len] = utf8::decode_valid(lowered, at);
    at += len;
    if (c < 0x80) {  // already lower case: no accent to fold
      if (const char32_t merged = ascii_sound_alike(c)) s.push_back(merged);
      continue;
    }
    // Accents first, then the sound-alike merges on the pieces, in place. A piece that
    // becomes several characters (a ligature) is the whole folded form of its character.
    const std::size_t from = s.size();
    fold::append_folded(c, s);
    std::size_t kept = from;
    for (std::size_t i = from; i < s.size(); ++i) {
      if (s[i] < 0x80) {
        if (const char32_t merged = ascii_sound_alike(s[i])) s[kept++] = merged;
        continue;
      }
      const auto merged = sound_alike(s[i]);
      if (!merged) {
        s[kept++] = s[i];
      } else if (merged->size() == 1) {
        s[kept++] = merged->front();
      } else if (!merged->empty()) {
        s.resize(kept);
        s.append(*merged);
        kept = s.size();
        break;
      }
    }
    s.resize(kept);
  }
}

}  // namespace

std::string clean_word(std::string_view word) {
  std::string out;
  out.reserve(word.size());
  std::size_t run_start = 0;
  while (run_start < word.size()) {
    const auto [c, len] = utf8::decode_valid(word, run_start);
    std::size_t run_end = run_start + len;
    std::size_t count = 1;
    while (run_end < word.size() && word.substr(run_end, len) == word.substr(run_start, len)) {
      run_end += len;
      ++count;
    }
    const std::size_t kept = (count >= 3 && c != U'\n') ? 2 : count;
    for (std::size_t k = 0; k < kept; ++k) out.append(word.substr(run_start, len));
    run_start = run_end;
  }
  return out;
}

void simplify_word_chars(std::string_view word, std::u32string& s) {
  s.clear();
  s.reserve(word.size());
  if (utf8::is_ascii(word)) {
    append_ascii_sound_alike(word, s);
  } else {
    append_sound_alike(word, s);
  }
  squeeze_repetitions(s);
  if (!has_merged_pair(s)) return;
  replace_all(s, U"eau", U"o");
  replace_all(s, U"au", U"o");
  replace_all(s, U"ei", U"e");
  replace_all(s, U"ai", U"ei");
  replace_all(s, U"ph", U"f");
}

std::u32string simplify_word_chars(std::string_view word) {
  std::u32string s;
  simplify_word_chars(word, s);
  return s;
}

std::string simplify_word(std::string_view word) { return from_chars(simplify_word_chars(word)); }

std::string numbers_to_exponent(std::string_view text) {
  static constexpr std::array<char32_t, 10> kSuperscript = {U'⁰', U'¹', U'²', U'³', U'⁴', U'⁵', U'⁶', U'⁷', U'⁸', U'⁹'};
  std::string out;
  out.reserve(text.size() + 8);
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') {
      utf8::append(out, kSuperscript[static_cast<std::size_t>(ch - '0')]);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

}  // namespace elvarin::spell::str_transform
