/*
 * Looks a pattern up by binary search in a sorted table of ready-made literal sets, and works the
 * set out from the pattern's text when the table has no entry.
 */
#include "grammar/stored_literal_sets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "grammar/required_literal.h"

namespace elvarin::grammar::pattern {

const StoredLiteralSet* stored_literal_set(std::string_view source) {
  const auto sets = stored_literal_sets();
  const auto it = std::lower_bound(sets.begin(), sets.end(), source,
                                   [](const StoredLiteralSet& s, std::string_view t) { return s.source < t; });
  // lower_bound gives the first source not less than the one sought, which may be a different
  // pattern, hence the equality test.
  return it == sets.end() || it->source != source ? nullptr : &*it;
}

LiteralSet literal_set_of(std::string_view source) {
  const StoredLiteralSet* it = stored_literal_set(source);
  if (it == nullptr) return required_literals(source);
  // A stored entry without runs yields a default set; its flags are not read.
  if (it->run_count == 0) return {};
  const auto runs = stored_literal_runs().subspan(it->first_run, it->run_count);
  return LiteralSet(std::vector<std::string>(runs.begin(), runs.end()), (it->flags & StoredLiteralSet::kCaseless) != 0,
                    (it->flags & StoredLiteralSet::kDigits) != 0, (it->flags & StoredLiteralSet::kWhole) != 0);
}

}  // namespace elvarin::grammar::pattern
