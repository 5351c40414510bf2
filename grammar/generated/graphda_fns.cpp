// Name table of the built-in placeholder rule base. The rule compiler replaces this file
// with the table of the real rule set (same name, same types).
#include "grammar/engine.h"
#include "grammar/generated/names.h"

namespace elvarin::grammar::generated {
namespace {

// Keeps every reading of the token.
bool f_g_da_g0_1(const Parser&, std::int64_t, std::int64_t) { return false; }

constexpr NameRow<GraphDaFn> kRows[] = {
    {"_g_da_g0_1", &f_g_da_g0_1},
};

}  // namespace

constinit const std::span<const NameRow<GraphDaFn>> GRAPHDA_FNS{kRows};

}  // namespace elvarin::grammar::generated
