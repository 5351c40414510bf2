#include "prose_code/short_code_tokens.h"

#include <array>
#include <optional>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

constexpr auto kModifiers =
    std::to_array<std::string_view>({"M-", "C-", "S-", "Meta-", "Ctrl-", "Control-", "Contrôle-", "Alt-"});
constexpr std::string_view kSigns = "!\"#$%&'*+,-./:;<=>?@[\\]^_`{|}~";
// What may follow a token in the sentence around it.
constexpr std::string_view kAfter = ",.;:)";

bool has(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

// The chunk without an opening parenthesis before it.
std::size_t opening(std::string_view chunk) { return chunk.starts_with('(') ? 1 : 0; }

// The length of a chord at the start of `s` (« M-- », « C-x », « Contrôle-Y »), none otherwise.
// A sign as the key leaves nothing after it but the sentence's marks, which it cannot tell
// from a second sign, so the chunk must end there or with one mark.
std::optional<std::size_t> chord(std::string_view s) {
  for (std::string_view m : kModifiers) {
    if (!s.starts_with(m) || s.size() <= m.size()) continue;
    const char key = s[m.size()];
    if (!ascii::letter(key) && !ascii::digit(key) && !has(kSigns, key)) return std::nullopt;
    const std::string_view rest = s.substr(m.size() + 1);
    if (rest.empty() || (rest.size() == 1 && has(kAfter, rest[0]))) return m.size() + 1;
    return std::nullopt;
  }
  return std::nullopt;
}

// « C:, »: a capital and a colon before a comma.
bool drive(std::string_view s) { return s.size() == 3 && ascii::upper(s[0]) && s[1] == ':' && s[2] == ','; }

}  // namespace

std::vector<CodeSpan> short_code_tokens(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const std::span<const std::string_view> chunks = paragraph.words();
  std::vector<CodeSpan> out;
  for (std::string_view chunk : chunks) {
    const std::size_t skip = opening(chunk);
    const std::string_view s = chunk.substr(skip);
    // Every modifier and every drive letter opens with a capital; most words do not.
    if (s.empty() || !ascii::upper(s[0])) continue;
    const auto start = static_cast<std::size_t>(s.data() - p.data());
    if (const auto n = chord(s))
      out.push_back({start, start + *n, CodeKind::Key});
    else if (drive(s))
      out.push_back({start, start + 2, CodeKind::Path});
  }
  return out;
}

}  // namespace elvarin::prose_code
