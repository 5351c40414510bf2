/*
 * Checks the JSON parser and the record reader on short literal documents. parse gives a value or
 * an error with its text, line and column, and the typed getters then read that value, giving
 * nothing when the kind does not fit. record takes a parsed object or array with a member list and
 * gives one pointer per member, in list order, or an error text.
 */
#include "common/json.h"

#include <gtest/gtest.h>

#include <string>

namespace elvarin::json {
namespace {

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonParse, AcceptsDocumentsAndTellsIntegersFromFloats) {
  // The raw é and its escape must decode to the same character, so b reads as éé; blanks around
  // the document are accepted.
  auto v = parse(" {\"a\": [1, -2, 3.0, 1e2], \"b\": \"é\\u00e9\", \"c\": null, \"d\": true}\n\t ");
  ASSERT_TRUE(v) << v.error().message();
  EXPECT_TRUE(get_int((*v)["a"][0]).has_value());
  EXPECT_EQ(*get_int((*v)["a"][1]), -2);
  // The spelling decides the kind, not the value: 3.0 and 1e2 are whole numbers yet stay floats,
  // while the integer 1 also reads as a float.
  EXPECT_FALSE(get_int((*v)["a"][2]).has_value());
  EXPECT_FALSE(get_int((*v)["a"][3]).has_value());
  EXPECT_DOUBLE_EQ(*get_float((*v)["a"][0]), 1.0);
  EXPECT_EQ(*get_string((*v)["b"]), "éé");
  EXPECT_FALSE(get_uint((*v)["a"][1]).has_value());
  EXPECT_TRUE(*get_bool((*v)["d"]));
}

TEST(JsonParse, RefusesWithLineAndColumn) {
  struct Case {
    std::string text;
    std::string what;
    // The position is where reading stopped: column 4 is the closing quote of the second a, column
    // 10 the brace after tru. A column of 0 means that it is not compared.
    std::size_t line, column;
  } cases[] = {
      {"{\"a\": 1,\n \"a\": 2}", "membre en double « a »", 2, 4},
      {"[1, 2]\n  x", "texte après la fin du document", 2, 3},
      {"{\"a\": tru}", "littéral invalide", 1, 10},
      {"[1 2]", "syntaxe JSON invalide", 1, 4},
      {"", "fin de texte inattendue", 1, 1},
      {"[1,\n2,", "fin de texte inattendue", 2, 3},
      {"[1e400]", "nombre hors limites", 1, 0},
      {"{\"size\": 18446744073709551616}", "nombre hors limites", 1, 0},
      {"[-9223372036854775809]", "nombre hors limites", 1, 0},
  };
  for (const auto& c : cases) {
    auto v = parse(c.text);
    ASSERT_FALSE(v) << c.text;
    EXPECT_NE(v.error().what.find(c.what), std::string::npos) << v.error().what;
    EXPECT_EQ(v.error().line, c.line) << c.text;
    if (c.column) {
      EXPECT_EQ(v.error().column, c.column) << c.text;
    }
    EXPECT_NE(v.error().message().find("à la ligne"), std::string::npos);
  }
}

TEST(JsonParse, NestingStopsBelow128Levels) {
  EXPECT_TRUE(parse(nested(127)).has_value());
  auto deep = parse(nested(128));
  ASSERT_FALSE(deep);
  EXPECT_EQ(deep.error().what, "imbrication trop profonde");
  EXPECT_FALSE(parse(nested(100000)).has_value());  // no stack overflow
}

TEST(JsonParse, RepeatedMemberInNestedObject) {
  auto v = parse(R"({"x": {"k": 1, "j": 2, "k": 3}})");
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().what, "membre en double « k »");
}

TEST(JsonRecord, ObjectInAnyOrderOrArrayInMemberOrder) {
  // Only note may be absent, which leaves its pointer null; inconnu matches no member and is
  // passed over.
  const Member members[] = {{"nom"}, {"age"}, {"note", true}};
  auto obj = parse(R"({"age": 3, "inconnu": [1], "nom": "Léa"})");
  ASSERT_TRUE(obj);
  auto r = record(*obj, members);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*get_string(*(*r)[0]), "Léa");
  EXPECT_EQ(*get_int(*(*r)[1]), 3);
  EXPECT_EQ((*r)[2], nullptr);

  auto arr = parse(R"(["Léa", 3, "x"])");
  auto ra = record(*arr, members);
  ASSERT_TRUE(ra) << ra.error();
  EXPECT_EQ(*get_string(*(*ra)[2]), "x");
}

TEST(JsonRecord, MissingMemberWrongShapeAndWrongLength) {
  // Both members are required, so an array must hold exactly two values: one and three are
  // refused.
  const Member members[] = {{"nom"}, {"age"}};
  auto missing = record(*parse(R"({"nom": "Léa"})"), members);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "membre manquant « age »");
  EXPECT_FALSE(record(*parse("3"), members).has_value());
  EXPECT_FALSE(record(*parse(R"(["Léa"])"), members).has_value());
  EXPECT_FALSE(record(*parse(R"(["Léa", 1, 2])"), members).has_value());
}

}  // namespace
}  // namespace elvarin::json
