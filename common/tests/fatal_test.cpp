/*
 * Checks both outcomes of keep_or_die: a value yields a pointer to it, an error ends the process
 * with a message.
 */
#include "common/fatal.h"

#include <gtest/gtest.h>

namespace elvarin {
namespace {

TEST(KeepOrDie, KeepsParsedDataForTheWholeProcess) {
  static const int* const kept = keep_or_die<int>("table.json", 42);  // held like the tables it serves
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(*kept, 42);
}

TEST(KeepOrDieDeathTest, CorruptDataStopsWithAFrenchMessageNamingIt) {
  // The call runs in a child process, whose error output is matched as a regular expression.
  EXPECT_DEATH(keep_or_die<int>("conj.json", std::unexpected(std::string("membre manquant « dVerb »"))),
               "conj.json invalide : membre manquant « dVerb »");
}

}  // namespace
}  // namespace elvarin
