// The walk the small readers share: every place where one of their words starts in a
// paragraph, each turned into a code span or skipped, gathered sorted by start.
//
// Header only; pure as long as `at_word` is; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_WORD_SPANS_H_
#define ELVARIN_PROSE_CODE_WORD_SPANS_H_

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// `at_word(at, word)` gives the span of the occurrence of `word` that starts at byte `at` of
// `paragraph`, or nothing; the spans given, sorted by start.
template <class AtWord>
std::vector<CodeSpan> word_spans(std::string_view paragraph, std::span<const std::string_view> words, AtWord at_word) {
  std::vector<CodeSpan> out;
  for (std::string_view word : words)
    for (std::size_t at = paragraph.find(word); at != std::string_view::npos; at = paragraph.find(word, at + 1))
      if (const std::optional<CodeSpan> span = at_word(at, word)) out.push_back(*span);
  std::sort(out.begin(), out.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
  return out;
}

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_WORD_SPANS_H_
