// The longest run of bytes that every match of a pattern contains, found on the
// pattern's text, so that a search can refuse a text without it before running an engine.
#ifndef ELVARIN_GRAMMAR_REQUIRED_LITERAL_H_
#define ELVARIN_GRAMMAR_REQUIRED_LITERAL_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace elvarin::grammar::pattern {

struct RequiredLiteral {
  std::string bytes;      // empty when no run is certain
  bool caseless = false;  // the pattern starts with "(?i)": `bytes` is ASCII in lower case
};

// Empty when no run is certain: a top-level alternation, an inline flag other than a
// plain or look-around group (or a whole-pattern "(?i)"), an escape that takes an argument
// (\p{L}, \x{e9}), or no literal outside classes, escapes and the groups that may be skipped
// (quantified by ?, * or braces, look-behind, negative look-ahead) or that alternate. A
// character followed by a quantifier leaves the run ("mes?" needs "me"). Under "(?i)" the
// run holds ASCII characters only, lower-cased.
RequiredLiteral required_literal(std::string_view source);

// Whether `text` holds `literal` at `pos` or after (always, for an empty literal). A caseless
// literal is looked for in any ASCII case, and is taken as held by a text with a character
// that case-folds to an ASCII letter of it (KELVIN SIGN for « k », LONG S for « s »).
bool may_hold(std::string_view text, const RequiredLiteral& literal, std::size_t pos = 0);

}  // namespace elvarin::grammar::pattern

#endif  // ELVARIN_GRAMMAR_REQUIRED_LITERAL_H_
