#include "prose_code/statement_ellipses.h"

#include <algorithm>
#include <array>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

constexpr auto kEllipses = std::to_array<std::string_view>({"...", "\u2026"});

// Keywords of the statements of the macro languages, as the help writes them (Basic in
// capitals, the scripting languages in lower case).
constexpr auto kKeywords = std::to_array<std::string_view>(
    {"Case",     "Catch",       "Do",   "Each",     "Else", "ElseIf", "End",   "Error",  "Exit",   "For",
     "Function", "GoSub",       "GoTo", "If",       "Loop", "Next",   "On",    "Resume", "Select", "Sub",
     "Then",     "Until",       "Wend", "While",    "With", "case",   "catch", "do",     "else",   "elseif",
     "end",      "endfunction", "for",  "function", "if",   "select", "then",  "try",    "until",  "while"});

// The word of ASCII letters that ends at `end` (after at most one space).
std::string_view word_before(std::string_view p, std::size_t end) {
  if (end > 0 && p[end - 1] == ' ') --end;
  std::size_t start = end;
  while (start > 0 && ascii::letter(p[start - 1])) --start;
  if (start > 0 && p[start - 1] != ' ' && p[start - 1] != '(') return {};
  return p.substr(start, end - start);
}

// The word of ASCII letters that starts at `start` (after at most one space).
std::string_view word_after(std::string_view p, std::size_t start) {
  if (start < p.size() && p[start] == ' ') ++start;
  std::size_t end = start;
  while (end < p.size() && ascii::letter(p[end])) ++end;
  if (end < p.size() && std::string_view(" ,.;:)").find(p[end]) == std::string_view::npos) return {};
  return p.substr(start, end - start);
}

}  // namespace

std::vector<CodeSpan> statement_ellipses(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  for (const std::string_view dots : kEllipses) {
    for (std::size_t at = p.find(dots); at != std::string_view::npos; at = p.find(dots, at + dots.size())) {
      const std::size_t end = at + dots.size();
      if ((at > 0 && p[at - 1] == '.') || (end < p.size() && p[end] == '.')) continue;  // four dots or more
      if (ascii::one_of(kKeywords, word_before(p, at)) && ascii::one_of(kKeywords, word_after(p, end)))
        out.push_back({at, end, CodeKind::Pattern});
    }
  }
  std::sort(out.begin(), out.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
  return out;
}

}  // namespace elvarin::prose_code
