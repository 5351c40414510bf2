// Name table of the built-in placeholder rule base. The rule compiler replaces this file
// with the table of the real rule set (same name, same types).
#include "grammar/engine.h"
#include "grammar/generated/names.h"

namespace elvarin::grammar::generated {
namespace {

// Three full stops not followed by a fourth.
bool f_c_typo_points_suspension_1(const Parser&, std::string_view sentence, std::string_view, const Caps& caps, bool) {
  return caps.end() >= sentence.size() || sentence[caps.end()] != '.';
}

constexpr NameRow<RegexCondFn> kRows[] = {
    {"_c_typo_points_suspension_1", &f_c_typo_points_suspension_1},
};

}  // namespace

constinit const std::span<const NameRow<RegexCondFn>> REGEXCOND_FNS{kRows};

}  // namespace elvarin::grammar::generated
