#include "prose_code/named_brackets.h"

#include <algorithm>
#include <array>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

using Chunks = std::span<const std::string_view>;

// The chunk without the sentence's comma, full stop, semicolon or colon glued after it.
std::string_view without_punctuation(std::string_view chunk) {
  while (chunk.size() > 1 && std::string_view(",.;:").find(chunk.back()) != std::string_view::npos)
    chunk.remove_suffix(1);
  return chunk;
}

bool opening(std::string_view s) { return s == "(" || s == "((" || s == "{" || s == "["; }
bool closing(std::string_view s) { return s == ")" || s == "))" || s == "}" || s == "]"; }
bool bracket(std::string_view chunk) {
  if (chunk.empty() || std::string_view("()[]{}").find(chunk.front()) == std::string_view::npos) return false;
  const std::string_view s = without_punctuation(chunk);
  return opening(s) || closing(s);
}

// A chunk of ASCII signs only (« : », « / », « && »), no bracket nor quote.
bool sign(std::string_view chunk) {
  return !chunk.empty() && std::all_of(chunk.begin(), chunk.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80 && !ascii::letter(c) && !ascii::digit(c) &&
           std::string_view("()[]{}\"'").find(c) == std::string_view::npos;
  });
}

// Signs that are also the sentence's punctuation: beside a bracket they may be what is left of
// a sentence whose names the extraction lost (« (exemple : ) », « (, , ) »).
bool punctuation(std::string_view chunk) {
  return std::all_of(chunk.begin(), chunk.end(),
                     [](char c) { return std::string_view(",.;:!?").find(c) != std::string_view::npos; });
}

bool named_sign(std::string_view chunk) { return sign(chunk) && !punctuation(chunk); }

bool coordination(std::string_view chunk) { return chunk == "et" || chunk == "ou"; }

// Nouns after which « ( et ) » names the two parentheses; elsewhere an empty pair of
// parentheses around « et » is what is left of two names the extraction lost.
bool names_signs(std::string_view chunk) {
  static constexpr std::array kNouns = {"métacaractères", "opérateurs", "parenthèses",
                                        "signes",         "symboles",   "délimiteurs"};
  return std::find(kNouns.begin(), kNouns.end(), chunk) != kNouns.end();
}

// « ( et ) » or « ( ou ) » starting at chunk `open`.
bool empty_pair(Chunks c, std::size_t open) {
  return open + 2 < c.size() && c[open] == "(" && coordination(c[open + 1]) && without_punctuation(c[open + 2]) == ")";
}

// A bracket coordinated with another sign: « { et } », « ( et ) » after « métacaractères »,
// « = ou ( ».
bool coordinated(Chunks c, std::size_t k) {
  const auto named = [&](std::size_t i) { return bracket(c[i]) || named_sign(c[i]); };
  const bool after = k + 2 < c.size() && coordination(c[k + 1]) && named(k + 2);
  const bool before = k >= 2 && coordination(c[k - 1]) && named(k - 2);
  if (!after && !before) return false;
  const std::size_t open = after ? k : k - 2;
  return !empty_pair(c, open) || (open > 0 && names_signs(c[open - 1]));
}

// A bracket pair framing one sign (« un deux-points ( : ) »), or a bracket beside a sign that is
// no punctuation (« (y compris / ) », « ESC $ ) »).
bool beside_sign(Chunks c, std::size_t k) {
  const std::string_view s = without_punctuation(c[k]);
  if (opening(s) && k + 2 < c.size() && sign(c[k + 1]) && closing(without_punctuation(c[k + 2]))) return true;
  if (closing(s) && k >= 2 && sign(c[k - 1]) && opening(c[k - 2])) return true;
  return (opening(s) && k + 1 < c.size() && named_sign(c[k + 1])) || (closing(s) && k > 0 && named_sign(c[k - 1]));
}

// The closing bracket of a form that opens the paragraph (« ( EXPRESSION ) valeur… »): a few
// words without punctuation between; npos when the paragraph opens otherwise.
std::size_t opening_form_end(Chunks c) {
  if (c.empty() || (c[0] != "(" && c[0] != "((")) return std::string_view::npos;
  const std::string_view close = c[0] == "(" ? ")" : "))";
  for (std::size_t j = 1; j < c.size() && j <= 4; ++j) {
    if (c[j] == close) return j > 1 ? j : std::string_view::npos;
    if (c[j].find_first_of(",;.()") != std::string_view::npos) break;
  }
  return std::string_view::npos;
}

}  // namespace

std::vector<CodeSpan> named_brackets(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const std::span<const std::string_view> chunks = paragraph.words();
  if (p.find_first_of("()[]{}") == std::string_view::npos) return {};
  const std::size_t form_end = opening_form_end(chunks);
  std::vector<CodeSpan> out;
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    if (!bracket(chunks[k])) continue;
    const bool in_form = form_end != std::string_view::npos && (k == 0 || k == form_end);
    if (!in_form && !coordinated(chunks, k) && !beside_sign(chunks, k)) continue;
    const auto start = static_cast<std::size_t>(chunks[k].data() - p.data());
    out.push_back({start, start + without_punctuation(chunks[k]).size(), CodeKind::Key});
  }
  return out;
}

}  // namespace elvarin::prose_code
