#include "core/argument_letters.h"

#include <algorithm>

#include "common/ascii.h"
#include "common/white_space.h"

namespace elvarin::core {

namespace {

// The letters that French elides before a vowel (« c’est », « l’arbre »): the apostrophe
// rules would read them as an elided word.
constexpr std::string_view kElidable = "cdjlmnst";

// A call of a function, not a reference to a manual page: the parentheses hold no section
// number (« dup(2) », « ls(1p) »).
bool function_call(std::string_view p, const CodeSpan& s) {
  if (s.kind != CodeKind::Call) return false;
  const std::string_view call = p.substr(s.start, s.end - s.start);
  const std::size_t open = call.find('(');
  if (open == std::string_view::npos || !call.ends_with(')')) return false;
  const std::string_view inner = call.substr(open + 1, call.size() - open - 2);
  return inner.empty() || !ascii::digit(inner.front());
}

// The letter of a chunk such as « c », « (c », « c. », « s, »; npos when the chunk is no lone
// letter that may name an argument.
std::size_t letter_at(std::string_view chunk) {
  std::size_t i = 0;
  while (i < chunk.size() && chunk[i] == '(') ++i;
  std::size_t end = chunk.size();
  while (end > i && std::string_view(".,;:)").find(chunk[end - 1]) != std::string_view::npos) --end;
  if (end != i + 1) return std::string_view::npos;
  return std::string_view(kElidable).find(chunk[i]) != std::string_view::npos ? i : std::string_view::npos;
}

}  // namespace

std::vector<CodeSpan> argument_letters(std::string_view paragraph, std::span<const CodeSpan> found) {
  std::vector<CodeSpan> out;
  if (std::none_of(found.begin(), found.end(), [&](const CodeSpan& s) { return function_call(paragraph, s); }))
    return out;
  for (std::string_view chunk : split_white_space(paragraph))
    if (const std::size_t i = letter_at(chunk); i != std::string_view::npos) {
      const auto start = static_cast<std::size_t>(chunk.data() - paragraph.data()) + i;
      out.push_back({start, start + 1, CodeKind::Identifier});
    }
  return out;
}

}  // namespace elvarin::core
