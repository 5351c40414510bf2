#include "prose_code/paired_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "common/ascii.h"
#include "prose_code/name_words.h"
#include "prose_code/word_spans.h"

namespace elvarin::prose_code {

namespace {

// The words joining the two names, with their spaces.
constexpr auto kJoins = std::to_array<std::string_view>({" et ", " ou "});
constexpr std::size_t kMaxNameWords = 4;

// The small words a confusion is written with (« là » for « la »): a name holding one is left
// to the rules, which then still see the fault.
constexpr auto kConfusable = std::to_array<std::string_view>(
    {"a", "à", "là", "ou", "où", "et", "est", "ces", "ses", "se", "ce", "on", "ont", "son", "sont"});
// The shared first word is a word of the name, not a small word before it (« À la cellule »).
constexpr std::size_t kMinFirstWordBytes = 4;
// Words that elide before a vowel: a name opening with a vowel after them keeps the elision
// finding of the prose (« des noms tels que Ethernet PCI ou Ethernet USB » asks « qu'Ethernet »).
constexpr auto kEliding =
    std::to_array<std::string_view>({"de", "que", "le", "la", "ne", "je", "me", "te", "se", "ce"});

// A word with a stop, or a sign alone (the « - » of a menu path, whose typography stays checked).
bool has_stop(std::string_view word) {
  return word.find_first_of(kNameStops) != std::string_view::npos || (word.size() == 1 && !ascii::letter(word[0]));
}

// A word a name cannot hold: a confusable word, or one with a stop.
bool outside_name(std::string_view word) {
  return has_stop(word) || std::find(kConfusable.begin(), kConfusable.end(), word) != kConfusable.end();
}

// The word of `p` that ends at byte `end`, from the space before it (or the start).
std::size_t word_start_before(std::string_view p, std::size_t end) {
  const std::size_t space = end == 0 ? std::string_view::npos : p.rfind(' ', end - 1);
  return space == std::string_view::npos ? 0 : space + 1;
}

// Whether the name starting at `start` opens with a vowel right after a word that elides.
bool after_eliding_word(std::string_view p, std::size_t start) {
  if (start < 2) return false;
  const bool vowel =
      std::string_view("AEIOUYH").find(p[start]) != std::string_view::npos || p.substr(start).starts_with("É");
  if (!vowel) return false;
  const std::size_t before = word_start_before(p, start - 1);
  return std::find(kEliding.begin(), kEliding.end(), p.substr(before, start - 1 - before)) != kEliding.end();
}

// The start of the first name that ends at `end` and starts with `first`, and its number of
// words (two at least); nothing when a stop, the start of a sentence or the length ends it.
std::optional<std::pair<std::size_t, std::size_t>> first_name(std::string_view p, std::size_t end,
                                                              std::string_view first) {
  for (std::size_t words = 1; words <= kMaxNameWords && end > 0; ++words) {
    const std::size_t start = word_start_before(p, end);
    const std::string_view word = p.substr(start, end - start);
    if (word.empty() || outside_name(word)) return std::nullopt;
    if (words >= 2 && word == first) {
      if (start == 0) return std::nullopt;
      const std::size_t before = word_start_before(p, start - 1);
      if (start - 1 == before || has_stop(p.substr(before, start - 1 - before))) return std::nullopt;
      return std::pair{start, words};
    }
    if (start == 0) return std::nullopt;
    end = start - 1;
  }
  return std::nullopt;
}

// The end of the second name that starts at `start` with `words` words, the last one cut
// before a stop that follows it; nothing when the sentence ends earlier.
std::optional<std::size_t> second_name_end(std::string_view p, std::size_t start, std::size_t words) {
  std::size_t at = start;
  for (std::size_t n = 1; n <= words; ++n) {
    const std::size_t space = p.find(' ', at);
    const std::size_t end = space == std::string_view::npos ? p.size() : space;
    const std::string_view word = p.substr(at, end - at);
    const std::size_t stop = word.find_first_of(kNameStops);
    if (outside_name(word.substr(0, stop))) return std::nullopt;
    if (stop != std::string_view::npos) return n == words && stop > 0 ? std::optional{at + stop} : std::nullopt;
    if (n == words) return end;
    if (end == p.size()) return std::nullopt;
    at = end + 1;
  }
  return std::nullopt;
}

}  // namespace

std::vector<CodeSpan> paired_names(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  return word_spans(p, kJoins, [p](std::size_t at, std::string_view join) -> std::optional<CodeSpan> {
    const std::size_t second = at + join.size();
    const std::string_view first = word_at(p, second);
    if (first.size() < kMinFirstWordBytes || !capitalised(first) || has_stop(first)) return std::nullopt;
    const auto name = first_name(p, at, first);
    if (!name || after_eliding_word(p, name->first)) return std::nullopt;
    const std::optional<std::size_t> end = second_name_end(p, second, name->second);
    if (!end) return std::nullopt;
    return CodeSpan{name->first, *end, CodeKind::Label};
  });
}

}  // namespace elvarin::prose_code
