// The five sorted name tables through which the rule loader binds the function names of
// the rule base, and their look-ups.
//
// Rows are sorted strictly ascending by the unsigned bytes of their key (a key that begins
// another comes first); no key is empty or repeated. The rule compiler (tools/rulec)
// writes the tables with the rule base, into the build tree (gen_tables.cpp).
#ifndef ELVARIN_GRAMMAR_GENERATED_NAMES_H_
#define ELVARIN_GRAMMAR_GENERATED_NAMES_H_

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "grammar/callbacks.h"

namespace elvarin::grammar::generated {

template <class Fn>
struct NameRow {
  std::string_view key;
  Fn fn;
};

extern const std::span<const NameRow<GraphCondFn>> GRAPHCOND_FNS;  // "_g_cond_…"
extern const std::span<const NameRow<GraphDaFn>> GRAPHDA_FNS;      // "_g_da_…"
extern const std::span<const NameRow<GraphStrFn>> GRAPHSTR_FNS;    // "_g_sugg_…", "_g_tp_…"
extern const std::span<const NameRow<RegexCondFn>> REGEXCOND_FNS;  // "_c_…"
extern const std::span<const NameRow<RegexStrFn>> REGEXSTR_FNS;    // "_s_…", "_p_…"

// Binary search that makes the same number of key comparisons (⌈log2 n⌉ + 1) whether the
// name is present or not. The name must equal a key exactly.
template <class Fn>
std::optional<Fn> find_name(std::span<const NameRow<Fn>> rows, std::string_view name) {
  if (rows.empty()) return std::nullopt;
  std::size_t base = 0;
  std::size_t size = rows.size();
  while (size > 1) {
    const std::size_t half = size / 2;
    const std::size_t mid = base + half;
    if (rows[mid].key <= name) base = mid;
    size -= half;
  }
  if (rows[base].key == name) return rows[base].fn;
  return std::nullopt;
}

std::optional<GraphCondFn> lookup_graphcond(std::string_view name);
std::optional<GraphDaFn> lookup_graphda(std::string_view name);
std::optional<GraphStrFn> lookup_graphstr(std::string_view name);
std::optional<RegexCondFn> lookup_regexcond(std::string_view name);
std::optional<RegexStrFn> lookup_regexstr(std::string_view name);

// A set of tables to bind against: the generated ones, or a test's own.
struct NameTables {
  std::span<const NameRow<GraphCondFn>> graphcond;
  std::span<const NameRow<GraphDaFn>> graphda;
  std::span<const NameRow<GraphStrFn>> graphstr;
  std::span<const NameRow<RegexCondFn>> regexcond;
  std::span<const NameRow<RegexStrFn>> regexstr;
};

NameTables tables();

}  // namespace elvarin::grammar::generated

#endif  // ELVARIN_GRAMMAR_GENERATED_NAMES_H_
