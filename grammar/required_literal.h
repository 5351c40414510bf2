// The longest run of bytes that every match of a pattern contains, found on the
// pattern's text, so that a search can refuse a text without it before running an engine.
#ifndef ELVARIN_GRAMMAR_REQUIRED_LITERAL_H_
#define ELVARIN_GRAMMAR_REQUIRED_LITERAL_H_

#include <string>
#include <string_view>

namespace elvarin::grammar::pattern {

// Empty when no run is certain: a top-level alternation, an inline flag other than a
// plain or look-around group, an escape that takes an argument (\p{L}, \x{e9}), or no
// literal outside groups, classes and escapes. A
// character followed by a quantifier leaves the run ("mes?" needs "me").
std::string required_literal(std::string_view source);

}  // namespace elvarin::grammar::pattern

#endif  // ELVARIN_GRAMMAR_REQUIRED_LITERAL_H_
