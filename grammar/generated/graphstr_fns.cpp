// Name table of the built-in placeholder rule base. The rule compiler replaces this file
// with the table of the real rule set (same name, same types).
#include "grammar/engine.h"
#include "grammar/generated/names.h"

namespace elvarin::grammar::generated {
namespace {

std::string f_g_sugg_g0_1(const Parser&, std::int64_t, std::int64_t) { return "ça"; }

constexpr NameRow<GraphStrFn> kRows[] = {
    {"_g_sugg_g0_1", &f_g_sugg_g0_1},
};

}  // namespace

constinit const std::span<const NameRow<GraphStrFn>> GRAPHSTR_FNS{kRows};

}  // namespace elvarin::grammar::generated
