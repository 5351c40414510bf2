#include "prose_code/glued_dots.h"

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

constexpr std::string_view kDots = "...";

bool blank(char c) { return c == ' ' || c == '\t'; }

// A name in parts is short; the search back stops there, so a paragraph without blanks stays
// linear.
constexpr std::size_t kMaxNameBytes = 64;

// The chunk between blanks that ends right before `at`, empty when it is longer than a name.
std::string_view chunk_before(std::string_view p, std::size_t at) {
  const std::size_t floor = at > kMaxNameBytes ? at - kMaxNameBytes : 0;
  std::size_t start = at;
  while (start > floor && !blank(p[start - 1])) --start;
  if (start == floor && floor > 0) return {};
  return p.substr(start, at - start);
}

// Whether the bracket expression « [...] » opening at `open` is named after a sign and « et »,
// « ou » or a comma (« *, ? et [...] comme joker »): the class of characters of a pattern. The
// cut of a quotation follows words (« il a dit oui et [...] puis »).
bool named_beside_a_sign(std::string_view p, std::size_t open, std::size_t end) {
  if (end >= p.size() || p[end] != ']' || open < 3) return false;
  std::string_view before = p.substr(0, open);
  if (!before.ends_with(' ')) return false;
  before.remove_suffix(1);
  if (before.ends_with(" et") || before.ends_with(" ou")) {
    before.remove_suffix(3);
  } else if (before.ends_with(',')) {
    before.remove_suffix(1);
  } else {
    return false;
  }
  // A sign of pattern alone; the marks that end a sentence, a bracket or a quotation are prose's.
  constexpr std::string_view kProse = ",.:;)\"'";
  if (before.size() < 2 || kProse.find(before.back()) != std::string_view::npos || ascii::alnum(before.back()) ||
      static_cast<unsigned char>(before.back()) >= 0x80)
    return false;
  const char ahead = before[before.size() - 2];
  return blank(ahead) || ahead == ',';
}

bool glued_in_code(std::string_view p, std::size_t at, std::size_t end) {
  if (at == 0) return false;
  const char before = p[at - 1];
  if (before == '=') return true;
  if (before == ':') {
    // « urn:ietf: »: a name in parts, letters and digits only between its colons.
    const std::string_view chunk = chunk_before(p, at);
    std::size_t colons = 0;
    for (const char c : chunk) {
      if (c == ':') {
        ++colons;
      } else if (!ascii::alnum(c)) {
        return false;
      }
    }
    return colons >= 2 && !chunk.empty() && ascii::alnum(chunk.front());
  }
  if (before == '[')
    return (at >= 2 && ascii::alnum(p[at - 2])) || (end < p.size() && ascii::letter(p[end])) ||
           named_beside_a_sign(p, at - 1, end);
  return false;
}

}  // namespace

std::vector<CodeSpan> glued_dots(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  for (std::size_t at = p.find(kDots); at != std::string_view::npos; at = p.find(kDots, at + kDots.size())) {
    const std::size_t end = at + kDots.size();
    if (end < p.size() && p[end] == '.') {
      // Four dots or more: go on after the whole run.
      std::size_t run_end = end;
      while (run_end < p.size() && p[run_end] == '.') ++run_end;
      at = run_end - kDots.size();
      continue;
    }
    if (glued_in_code(p, at, end)) out.push_back({at, end, CodeKind::Pattern});
  }
  return out;
}

}  // namespace elvarin::prose_code
