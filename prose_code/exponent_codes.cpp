#include "prose_code/exponent_codes.h"

#include <array>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// Words that may stand between two listed codes.
constexpr auto kLinkWords = std::to_array<std::string_view>({"et", "ou"});

// Whether a code starts at `at`: « E » or « e », then « + » or « - », alone as a word.
bool code_at(std::string_view p, std::size_t at) {
  if (at + 2 > p.size() || (p[at] != 'E' && p[at] != 'e') || (p[at + 1] != '+' && p[at + 1] != '-')) return false;
  if (at > 0 && p[at - 1] != ' ') return false;
  return at + 2 == p.size() || std::string_view(" ,;:").find(p[at + 2]) != std::string_view::npos;
}

// Where the next code after the one at `at` would start: past a comma, blanks and one link word.
std::size_t next_start(std::string_view p, std::size_t at) {
  std::size_t i = at + 2;
  if (i < p.size() && p[i] == ',') ++i;
  if (i < p.size() && p[i] == ' ') ++i;
  for (std::string_view w : kLinkWords)
    if (p.substr(i).starts_with(w) && i + w.size() < p.size() && p[i + w.size()] == ' ') return i + w.size() + 1;
  return i;
}

}  // namespace

std::vector<CodeSpan> exponent_codes(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  for (std::size_t at = 0; at < p.size(); ++at) {
    if (!code_at(p, at)) continue;
    std::vector<CodeSpan> run{{at, at + 2, CodeKind::Pattern}};
    for (std::size_t next = next_start(p, at); code_at(p, next); next = next_start(p, next))
      run.push_back({next, next + 2, CodeKind::Pattern});
    if (run.size() >= 2) out.insert(out.end(), run.begin(), run.end());
    at = run.back().end;
  }
  return out;
}

}  // namespace elvarin::prose_code
