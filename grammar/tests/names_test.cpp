/*
 * Checks lookup by exact key in tables of function pointers, first in a small table made here,
 * then in the generated ones. Those must be in strict byte order, each key must find its own
 * function, and keys of one table must stay unknown to another.
 */
#include "grammar/generated/names.h"

#include <gtest/gtest.h>

#include "grammar/parser.h"

namespace elvarin::grammar::generated {
namespace {

// Each N is a function of its own, so the pointer found tells which one a key led to. da<11>
// stands in two rows, as two keys may share a function.
template <int N>
bool da(const Parser&, std::int64_t, std::int64_t) {
  return N > 0;
}

// Sorted by bytes: a key that begins another comes first, "1" < "10" < "11" < "2".
constexpr NameRow<GraphDaFn> kRows[] = {
    {"_g_da_g1_1", &da<1>}, {"_g_da_g1_10", &da<10>}, {"_g_da_g1_11", &da<11>},
    {"_g_da_g1_2", &da<2>}, {"_g_da_g3_5", &da<11>},  {"_g_da_g\xC3\xA9_1", &da<3>},
};

TEST(NamesTest, FindsExactKeysOnly) {
  const std::span<const NameRow<GraphDaFn>> rows(kRows);
  struct Case {
    std::string_view name;
    std::optional<GraphDaFn> fn;
  };
  // The misses are near ones: a bare prefix, an extra byte at either end, other case, é as e plus
  // a combining accent. The empty key and "_" sort before the whole table and "~" after it.
  const Case cases[] = {
      {"_g_da_g1_1", &da<1>},
      {"_g_da_g1_10", &da<10>},
      {"_g_da_g1_2", &da<2>},
      {"_g_da_g3_5", &da<11>},
      {"_g_da_g\xC3\xA9_1", &da<3>},
      {"_g_da_g1_", std::nullopt},
      {"_g_da_g1_98", std::nullopt},
      {"=_g_da_g1_1", std::nullopt},
      {"_g_da_g1_1 ", std::nullopt},
      {"_G_DA_G1_1", std::nullopt},
      {"", std::nullopt},
      {"_", std::nullopt},
      {"~", std::nullopt},
      {"_g_da_ge\xCC\x81_1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(find_name(rows, c.name), c.fn) << c.name;
  EXPECT_EQ(find_name(std::span<const NameRow<GraphDaFn>>{}, "_g_da_g1_1"), std::nullopt);
  EXPECT_EQ(find_name(rows.first(1), "_g_da_g1_1"), &da<1>);
}

template <class Fn>
void expect_sorted(std::span<const NameRow<Fn>> rows, std::optional<Fn> (*lookup)(std::string_view)) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_FALSE(rows[i].key.empty());
    if (i > 0) {
      // Strictly less also refuses duplicate keys, of which a lookup could return only one.
      EXPECT_LT(rows[i - 1].key, rows[i].key) << rows[i].key;
    }
    EXPECT_EQ(lookup(rows[i].key), rows[i].fn) << rows[i].key;
  }
}

TEST(NamesTest, GeneratedTablesAreStrictlySorted) {
  expect_sorted(GRAPHCOND_FNS, &lookup_graphcond);
  expect_sorted(GRAPHDA_FNS, &lookup_graphda);
  expect_sorted(GRAPHSTR_FNS, &lookup_graphstr);
  expect_sorted(REGEXCOND_FNS, &lookup_regexcond);
  expect_sorted(REGEXSTR_FNS, &lookup_regexstr);
}

TEST(NamesTest, EachTableSearchesItselfOnly) {
  for (const auto& row : GRAPHDA_FNS) EXPECT_EQ(lookup_graphstr(row.key), std::nullopt) << row.key;
  for (const auto& row : REGEXCOND_FNS) EXPECT_EQ(lookup_regexstr(row.key), std::nullopt) << row.key;
}

}  // namespace
}  // namespace elvarin::grammar::generated
