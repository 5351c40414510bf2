/*
 * Asks the main graph first, then the community and personal graphs, each skipped when null, and
 * last the user's words; the first acceptance ends the search.
 */
#include "core/word_validity.h"

namespace elvarin::core {

bool is_valid_word(const spell::SpellChecker& checker, std::string_view word) {
  if (checker.main().is_valid(word)) return true;
  if (const auto* g = checker.community(); g != nullptr && g->is_valid(word)) return true;
  if (const auto* g = checker.personal(); g != nullptr && g->is_valid(word)) return true;
  return checker.is_user_word(word);
}

}  // namespace elvarin::core
