// Findings built by hand for the pipeline's tests.
#ifndef ELVARIN_DESKTOP_MODEL_TESTS_DIAG_FIXTURE_H_
#define ELVARIN_DESKTOP_MODEL_TESTS_DIAG_FIXTURE_H_

#include "core/types.h"

#include <string>
#include <string_view>
#include <vector>

namespace elvarin::desktop::testing {

// The finding of `rule` on the first occurrence of `word` in `text` at or after `from`.
inline core::Diagnostic diag_on(std::string_view text, std::string_view word, std::string rule,
                                core::Category category = core::Category::Spelling, std::size_t from = 0) {
  core::Diagnostic d;
  d.start = text.find(word, from);
  d.end = d.start + word.size();
  d.category = category;
  d.rule_id = std::move(rule);
  d.text = std::string(word);
  d.message = "Message de " + d.rule_id;
  return d;
}

}  // namespace elvarin::desktop::testing

#endif  // ELVARIN_DESKTOP_MODEL_TESTS_DIAG_FIXTURE_H_
