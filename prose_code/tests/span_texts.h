// The texts of code spans and the case tables the readers' tests share.
#ifndef ELVARIN_PROSE_CODE_TESTS_SPAN_TEXTS_H_
#define ELVARIN_PROSE_CODE_TESTS_SPAN_TEXTS_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code::testing {

// The bytes of `p` that each span covers, in the spans' order.
inline std::vector<std::string> span_texts(std::string_view p, const std::vector<CodeSpan>& spans) {
  std::vector<std::string> out;
  for (const CodeSpan& s : spans) out.emplace_back(p.substr(s.start, s.end - s.start));
  return out;
}

// A paragraph and what is expected of it (span texts, or findings).
using TextCases = std::vector<std::pair<std::string_view, std::vector<std::string>>>;

}  // namespace elvarin::prose_code::testing

#endif  // ELVARIN_PROSE_CODE_TESTS_SPAN_TEXTS_H_
