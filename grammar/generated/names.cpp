/*
 * Gives each kind of callback a look-up by exact name over its own table, through the shared
 * binary search, with nullopt for an unknown name. The five tables are also handed out together,
 * as views that copy no rows.
 */
#include "grammar/generated/names.h"

namespace elvarin::grammar::generated {

std::optional<GraphCondFn> lookup_graphcond(std::string_view name) { return find_name(GRAPHCOND_FNS, name); }
std::optional<GraphDaFn> lookup_graphda(std::string_view name) { return find_name(GRAPHDA_FNS, name); }
std::optional<GraphStrFn> lookup_graphstr(std::string_view name) { return find_name(GRAPHSTR_FNS, name); }
std::optional<RegexCondFn> lookup_regexcond(std::string_view name) { return find_name(REGEXCOND_FNS, name); }
std::optional<RegexStrFn> lookup_regexstr(std::string_view name) { return find_name(REGEXSTR_FNS, name); }

NameTables tables() { return {GRAPHCOND_FNS, GRAPHDA_FNS, GRAPHSTR_FNS, REGEXCOND_FNS, REGEXSTR_FNS}; }

}  // namespace elvarin::grammar::generated
