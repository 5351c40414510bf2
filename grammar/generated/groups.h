// The regex and graph groups of the compiled-in rule base, as the engine runs them.
//
// The rule compiler (tools/rulec) writes them into the build tree (gen_groups.cpp) beside the
// image that holds the same groups: every function name bound to its generated function,
// every pattern a process-wide constant, one per distinct text (compiled at its first
// search, whichever engine build runs it first). Rules::load takes them as they are instead
// of decoding the image's; Rules::decode* still decode an image's own.
#ifndef ELVARIN_GRAMMAR_GENERATED_GROUPS_H_
#define ELVARIN_GRAMMAR_GENERATED_GROUPS_H_

#include <span>

#include "grammar/rules.h"

namespace elvarin::grammar::generated {

extern const std::span<const RuleGroup> PARAGRAPH_GROUPS;
extern const std::span<const RuleGroup> SENTENCE_GROUPS;

}  // namespace elvarin::grammar::generated

#endif  // ELVARIN_GRAMMAR_GENERATED_GROUPS_H_
