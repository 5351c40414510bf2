/*
 * Pairs a paragraph's straight quotes from left to right and returns two one-byte spans for each
 * pair whose content is short, on one line and holds a printf-style conversion. The content is
 * searched one « % » at a time until a conversion fits.
 */
#include "prose_code/format_string_quotes.h"

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// A message is a line of a program: a longer string is prose in quotes.
constexpr std::size_t kMaxStringBytes = 160;

bool has(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

// Whether a conversion starts at `s[i]`, which is « % ».
bool conversion_at(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && has("-+ #0", s[i])) ++i;
  while (i < s.size() && (ascii::digit(s[i]) || s[i] == '.')) ++i;
  while (i < s.size() && has("hlLqjzt", s[i])) ++i;
  if (i == s.size() || !has("diouxXeEfgGcsp", s[i])) return false;
  // A blank counts as a flag, so in « 50 % de » the scan reaches « d »; the « e » after it rejects
  // the match.
  return i + 1 == s.size() || !ascii::letter(s[i + 1]);
}

bool holds_conversion(std::string_view inner) {
  for (std::size_t i = inner.find('%'); i != std::string_view::npos; i = inner.find('%', i + 1))
    if (conversion_at(inner, i)) return true;
  return false;
}

}  // namespace

std::vector<CodeSpan> format_string_quotes(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  if (p.find('%') == std::string_view::npos) return out;
  for (std::size_t open = p.find('"'); open != std::string_view::npos;) {
    const std::size_t close = p.find('"', open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view inner = p.substr(open + 1, close - open - 1);
    if (inner.size() <= kMaxStringBytes && !has(inner, '\n') && holds_conversion(inner)) {
      out.push_back({open, open + 1, CodeKind::Quoted});
      out.push_back({close, close + 1, CodeKind::Quoted});
    }
    // Resumes past the closing quote even when the pair was rejected, so a closing quote never
    // opens the next pair.
    open = p.find('"', close + 1);
  }
  return out;
}

}  // namespace elvarin::prose_code
