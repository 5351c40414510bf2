// A small rule base for tests: a few regular-expression rules and one tiny graph ("ca va"
// → "ça va"), naming only the functions of its own name tables.
#ifndef ELVARIN_GRAMMAR_TESTS_BUILTIN_RULES_H_
#define ELVARIN_GRAMMAR_TESTS_BUILTIN_RULES_H_

#include "grammar/generated/names.h"
#include "grammar/rules.h"
#include "grammar/tests/image_model.h"

namespace elvarin::grammar::testing {

RulesData builtin_rules();
// The name tables of its functions.
generated::NameTables builtin_tables();
// The fixture encoded and decoded against its tables.
Rules load_builtin_rules();

}  // namespace elvarin::grammar::testing

#endif  // ELVARIN_GRAMMAR_TESTS_BUILTIN_RULES_H_
