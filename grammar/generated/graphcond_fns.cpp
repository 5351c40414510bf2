// Name table of the built-in placeholder rule base. The rule compiler replaces this file
// with the table of the real rule set (same name, same types).
#include "grammar/engine.h"
#include "grammar/generated/names.h"

namespace elvarin::grammar::generated {
namespace {

// "ca va": always applies.
bool f_g_cond_g0_1(const Parser&, std::int64_t, std::int64_t, bool, std::string_view, std::string_view) { return true; }

constexpr NameRow<GraphCondFn> kRows[] = {
    {"_g_cond_g0_1", &f_g_cond_g0_1},
};

}  // namespace

constinit const std::span<const NameRow<GraphCondFn>> GRAPHCOND_FNS{kRows};

}  // namespace elvarin::grammar::generated
