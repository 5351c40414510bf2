// A looser form of a backtracking-engine pattern that the linear engine can run, to rule out
// texts cheaply: it matches wherever the pattern does, from the same start, and perhaps
// elsewhere. Look-arounds, \b, \B, \K and \G are dropped, back-references read as any text,
// atomic groups and possessive quantifiers as plain ones, a bracket class the linear engine
// cannot write as any one character ([^\W…] as \w).
#ifndef ELVARIN_COMMON_RELAXED_PATTERN_H_
#define ELVARIN_COMMON_RELAXED_PATTERN_H_

#include <optional>
#include <string>
#include <string_view>

namespace elvarin::regex {

// The looser form of `pattern` (the backtracking engine's syntax), or nullopt when the
// pattern holds syntax whose looser form is not written here (conditionals, recursion,
// verbs, \Q, POSIX classes, extended mode…) or when it would match everywhere. The result
// may still be refused by the linear engine, which then rules nothing out.
std::optional<std::string> relaxed_pattern(std::string_view pattern);

}  // namespace elvarin::regex

#endif  // ELVARIN_COMMON_RELAXED_PATTERN_H_
