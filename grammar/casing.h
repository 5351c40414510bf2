// Case adaptation of suggestions and replacements to the text they replace.
#ifndef ELVARIN_GRAMMAR_CASING_H_
#define ELVARIN_GRAMMAR_CASING_H_

#include <string>
#include <string_view>
#include <vector>

namespace elvarin::grammar::engine {

// The first character replaced by its full upper-case mapping ("ßa" gives "SSa").
std::string upper_first(std::string_view s);

// Every suggestion in upper case when `all_upper`, else with an upper-case first
// character; order and count kept.
std::vector<std::string> apply_case(std::vector<std::string> suggestions, bool all_upper);

// Whether the first character of `s` is upper case.
bool first_is_upper(std::string_view s);

}  // namespace elvarin::grammar::engine

#endif  // ELVARIN_GRAMMAR_CASING_H_
