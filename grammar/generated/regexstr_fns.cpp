// Name table of the built-in placeholder rule base. The rule compiler replaces this file
// with the table of the real rule set (same name, same types).
#include "grammar/engine.h"
#include "grammar/generated/names.h"

namespace elvarin::grammar::generated {
namespace {

std::string f_s_typo_points_suspension_1(const Parser&, std::string_view, const Caps&) { return "…"; }

constexpr NameRow<RegexStrFn> kRows[] = {
    {"_s_typo_points_suspension_1", &f_s_typo_points_suspension_1},
};

}  // namespace

constinit const std::span<const NameRow<RegexStrFn>> REGEXSTR_FNS{kRows};

}  // namespace elvarin::grammar::generated
