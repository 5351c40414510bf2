// The runs of bytes one of which every match of a pattern contains, read from the pattern's
// text, so that a search can refuse a text without any of them before running an engine.
#ifndef ELVARIN_GRAMMAR_REQUIRED_LITERAL_H_
#define ELVARIN_GRAMMAR_REQUIRED_LITERAL_H_

#include <string_view>

#include "grammar/literal_set.h"

namespace elvarin::grammar::pattern {

// The set of runs that costs least to test (see expected_cost), or none when no set is certain
// or worth testing. Within a sequence, runs of characters, escapes of one character, small
// classes, \d (as 0 to 9) and alternations whose every branch gives a set are joined into
// longer runs while at most 32 stay, and the cheapest of the sets met is kept. Groups that may
// be skipped (quantified by ?, * or {0,…}) and look-around but the positive look-ahead give no
// run; a repeated group gives its own set. Under a whole-pattern "(?i)" ASCII letters are read
// in lower case, the Latin-1 letters and « œ » give both their cases, and other letters with
// case give no run. Inline flags elsewhere, \Q…\E, and constructs this reader does not follow
// (conditions, recursion, verbs, most escapes of letters) give no set.
LiteralSet required_literals(std::string_view source);

}  // namespace elvarin::grammar::pattern

#endif  // ELVARIN_GRAMMAR_REQUIRED_LITERAL_H_
