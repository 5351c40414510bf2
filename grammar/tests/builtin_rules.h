// The small placeholder rule base compiled into the program until the rule compiler
// produces the real one: a few regular-expression rules and one tiny graph, naming only
// functions of the placeholder name tables in grammar/generated/.
//
// grammar/data/builtin-rules.bin is this fixture encoded; write_builtin_image rewrites it
// and a test checks that both agree.
#ifndef ELVARIN_GRAMMAR_TESTS_BUILTIN_RULES_H_
#define ELVARIN_GRAMMAR_TESTS_BUILTIN_RULES_H_

#include "grammar/tests/image_model.h"

namespace elvarin::grammar::testing {

RulesData builtin_rules();

}  // namespace elvarin::grammar::testing

#endif  // ELVARIN_GRAMMAR_TESTS_BUILTIN_RULES_H_
