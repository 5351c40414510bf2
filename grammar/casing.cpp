/*
 * Adapts texts to a wanted case through the shared case mapping, and tests the case of a first
 * character.
 */
#include "grammar/casing.h"

#include "common/case_map.h"
#include "common/utf8.h"
#include "grammar/pyfn.h"
#include "common/pystr.h"

namespace elvarin::grammar::engine {

std::string upper_first(std::string_view s) { return case_map::upper_first(s); }

std::vector<std::string> apply_case(std::vector<std::string> suggestions, bool all_upper) {
  for (std::string& s : suggestions) s = all_upper ? case_map::upper(s) : upper_first(s);
  return suggestions;
}

bool first_is_upper(std::string_view s) {
  if (s.empty()) return false;
  // Tested alone: "Abc" as a whole is not upper case.
  return pyfn::py_isupper(s.substr(0, utf8::sequence_length(static_cast<unsigned char>(s[0]))));
}

}  // namespace elvarin::grammar::engine
