#include "common/sentences.h"

#include <array>

#include "common/utf8.h"
#include "common/white_space.h"

namespace elvarin::sentences {

namespace {

using Cp = char32_t;

constexpr std::u32string_view kSpaces = U" \t\f\v\u00A0\u202F\u2028\u0085";
constexpr std::u32string_view kClauseSigns = U":;";
constexpr std::u32string_view kClauseSpaces = U" \u00A0\u202F";
constexpr std::u32string_view kClosingAfterSign = U"»”’)";
constexpr std::u32string_view kClosingAfterSpaces = U"»”’";
// Before the capital that tells a sentence end: opening quotes, dashes and spaces.
constexpr std::u32string_view kOpeningSigns = U"«\"“‘–—";
constexpr std::u32string_view kCapitals = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÉÈÊÎÔÇ";
// What may follow a final sign in its sentence when the style notes count words.
constexpr std::u32string_view kClosingRun = U".!?…\")»”";
// Last before a word that starts a sentence.
constexpr std::u32string_view kBeforeSentence = U".!?…:«\"“–—";

bool in(Cp c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

utf8::Decoded char_at(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1};
  if (const auto d = utf8::decode(text, pos)) return *d;
  return {utf8::kReplacement, 1};
}

// Past the characters from `pos` that `keep` accepts.
template <class Keep>
std::size_t skip(std::string_view text, std::size_t pos, Keep keep) {
  while (pos < text.size()) {
    const auto c = char_at(text, pos);
    if (!keep(c.cp)) break;
    pos += c.len;
  }
  return pos;
}

bool is_final_sign(Cp c) { return in(c, kFinalSigns); }

// The bytes that may start a sentence end: the ASCII signs and the lead byte of « … ».
constexpr std::array<bool, 256> kCandidates = [] {
  std::array<bool, 256> table{};
  for (const unsigned char b : std::array<unsigned char, 6>{'.', '!', '?', ':', ';', 0xE2}) table[b] = true;
  return table;
}();

std::size_t next_candidate(std::string_view text, std::size_t pos) {
  while (pos < text.size() && !kCandidates[static_cast<unsigned char>(text[pos])]) ++pos;
  return pos;
}

// An end before a capital whose first final sign is at `pos`; else where to look next.
std::optional<Span> end_before_capital(std::string_view text, std::size_t pos, std::size_t& resume) {
  const std::size_t signs = skip(text, pos, is_final_sign);
  // A later start inside the run of signs ends the same way: look on after it.
  resume = signs;
  std::size_t closing = signs;
  if (closing < text.size()) {
    const auto c = char_at(text, closing);
    if (in(c.cp, kClosingAfterSign)) closing += c.len;
  }
  const std::size_t spaces = skip(text, closing, [](Cp c) { return in(c, kSpaces); });
  if (spaces == closing) return std::nullopt;
  std::size_t end = spaces;
  if (end < text.size()) {
    const auto c = char_at(text, end);
    if (in(c.cp, kClosingAfterSpaces)) end += c.len;
  }
  const std::size_t next = skip(text, end, [](Cp c) { return in(c, kOpeningSigns) || in(c, kSpaces); });
  if (next == text.size() || !in(char_at(text, next).cp, kCapitals)) return std::nullopt;
  return Span{pos, end};
}

std::optional<Span> next_end_before_capital(std::string_view text, std::size_t from) {
  for (std::size_t pos = next_candidate(text, from); pos < text.size(); pos = next_candidate(text, pos)) {
    const auto c = char_at(text, pos);
    if (is_final_sign(c.cp)) {
      std::size_t resume = pos;
      if (const auto end = end_before_capital(text, pos, resume)) return end;
      pos = resume;
    } else if (in(c.cp, kClauseSigns)) {
      const std::size_t spaces = skip(text, pos + 1, [](Cp s) { return in(s, kClauseSpaces); });
      if (spaces > pos + 1) return Span{pos, spaces};
      ++pos;
    } else {
      pos += c.len;
    }
  }
  return std::nullopt;
}

std::optional<Span> next_end_at_final_sign(std::string_view text, std::size_t from) {
  for (std::size_t pos = next_candidate(text, from); pos < text.size(); pos = next_candidate(text, pos)) {
    const auto c = char_at(text, pos);
    if (!is_final_sign(c.cp)) {
      pos += c.len;
      continue;
    }
    const std::size_t run = skip(text, pos + c.len, [](Cp r) { return in(r, kClosingRun); });
    if (run == text.size() || is_white_space(char_at(text, run).cp)) return Span{pos, run};
    pos += c.len;  // « 3.5 », « etc., »: the next sign may still end the sentence
  }
  return std::nullopt;
}

}  // namespace

std::optional<Span> next_end(std::string_view text, std::size_t from, Cut cut) {
  return cut == Cut::BeforeCapital ? next_end_before_capital(text, from) : next_end_at_final_sign(text, from);
}

std::vector<Span> split(std::string_view text, Cut cut) {
  std::vector<Span> out;
  std::size_t start = 0;
  for (auto end = next_end(text, 0, cut); end; end = next_end(text, end->end, cut)) {
    if (end->end > start) out.push_back({start, end->end});
    start = end->end;
  }
  if (cut == Cut::BeforeCapital || !is_blank(text.substr(start))) out.push_back({start, text.size()});
  return out;
}

bool starts_sentence(std::string_view before) {
  const std::string_view trimmed = trim_white_space_end(before);
  if (trimmed.empty()) return true;
  return in(char_at(trimmed, utf8::previous_start(trimmed, trimmed.size())).cp, kBeforeSentence);
}

}  // namespace elvarin::sentences
