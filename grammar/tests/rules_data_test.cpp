/*
 * Checks the binary layout of the rule base in both directions: ImageWriter and encode turn data
 * into bytes, and decode must give equal data back or name the exact error. one_rule() and full()
 * supply the data. Some refusal tests change one byte of an image at an offset found by writing
 * the same fields up to it, so a change to a fixture or to the field order must be followed in the
 * offset helpers.
 */
#include "grammar/rules_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "grammar/tests/builtin_rules.h"
#include "grammar/tests/image_writer.h"

namespace elvarin::grammar {
namespace {

using namespace rules_data;
using testing::encode;
using testing::ImageWriter;
using Bytes = std::vector<std::uint8_t>;

// One paragraph group with one rule whose single action holds `group`, priority `priority`.
RulesData one_rule(std::int64_t group, std::int32_t priority) {
  RulesData d;
  d.paragraph_groups = {RegexGroupData{"", {{"x", false, "#1p", "r", priority, {{"", "-", "", group, "m", ""}}}}}};
  return d;
}

// Everything the format can hold, each field at least once.
RulesData full() {
  RulesData d = testing::builtin_rules();
  NodeData n;
  n.values = {{"<start>", 1}};
  // One arc has no exclusion and the other an empty one, so the round trip shows that the format
  // keeps the two apart.
  n.regex_values = {{"^a", std::nullopt, 1}, {"b", std::string(), 1}};
  n.lemmas = {{"être", 1}};
  n.phonetic = {{"tard!", 1}};
  n.morphs = {{":Y\u00AC:N", 1}};
  n.regex_morphs = {{":[NA].*:[me]:s", ":(?:G|V0)", 1}};
  n.multi_token_morphs = {{":LW", std::nullopt, 1}};
  n.tags = {{"_Tit_", 1}};
  n.token_types = {{"NUM", 1}};
  n.jump = 1;
  n.rule_arcs = {{"#1768", 1}};
  n.action_ids = {"g1__x__b1_a1_1"};
  d.graphs.push_back({"graphe1", {n, NodeData{}}});
  d.graph_actions.push_back(
      {"g1__x__b1_a1_1", {"#7", "", "", "-", "", {std::monostate{}, true, std::int64_t{-3}, std::string("<")}}});
  return d;
}

// Unsigned values go out seven bits at a time, lowest first, with the high bit set on every byte
// but the last: 2161 is 16 * 128 + 113, hence 0xF1 (113 + 128), 0x10. Signed values are first
// folded so that small negatives stay short: 0, -1, 1, -2 become 0, 1, 2, 3, and 4 becomes 8.
TEST(RulesDataTest, IntegersAreWrittenAsTheFormatSays) {
  struct Case {
    std::int64_t value;
    bool is_signed;
    Bytes bytes;
  };
  const Case cases[] = {
      {0, false, {0x00}},          {4, true, {0x08}},           {-1, true, {0x01}},
      {1, true, {0x02}},           {-2, true, {0x03}},          {2161, false, {0xF1, 0x10}},
      {5331, false, {0xD3, 0x29}}, {127, false, {0x7F}},        {128, false, {0x80, 0x01}},
  };
  for (const auto& c : cases) {
    ImageWriter w;
    if (c.is_signed) w.i64(c.value);
    else w.u64(static_cast<std::uint64_t>(c.value));
    EXPECT_EQ(w.bytes, c.bytes) << c.value;
  }
}

// The extremes matter because folding the sign uses every bit: the smallest 64-bit value becomes
// 2^64 - 1, which needs all ten bytes.
TEST(RulesDataTest, SignedValuesRoundTrip) {
  constexpr auto i64min = std::numeric_limits<std::int64_t>::min();
  constexpr auto i64max = std::numeric_limits<std::int64_t>::max();
  constexpr auto i32min = std::numeric_limits<std::int32_t>::min();
  constexpr auto i32max = std::numeric_limits<std::int32_t>::max();
  const std::pair<std::int64_t, std::int32_t> cases[] = {{0, 0}, {-1, 4}, {i64min, i32min}, {i64max, i32max}};
  for (const auto& [group, priority] : cases) {
    const auto d = decode(encode(one_rule(group, priority)));
    ASSERT_TRUE(d) << group;
    const auto& rule = std::get<RegexGroupData>(d->paragraph_groups[0]).rules[0];
    EXPECT_EQ(rule.actions[0].group, group);
    EXPECT_EQ(rule.priority, priority);
  }
}

// A field added to the format is tested here only once full() gives it a value other than its
// default.
TEST(RulesDataTest, EveryFieldRoundTrips) {
  const RulesData d = full();
  const auto back = decode(encode(d));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, d);
}

TEST(RulesDataTest, EmptyValuesTakeTheSmallestEncoding) {
  ImageWriter w;
  w.node(NodeData{});
  EXPECT_EQ(w.bytes, Bytes(12, 0x00));  // eleven empty sequences and an absent jump
  EXPECT_EQ(encode(RulesData{}), Bytes(8, 0x00));
  EXPECT_EQ(decode(Bytes(8, 0x00)), RulesData{});
}

// Length is judged apart from value: ten continuation bytes and a 0x00 are refused though they add
// up to 0. 0x0F as fifth byte still fits 32 bits (15 << 28), so it fails only as a variant, while
// 0x10 would set bit 32. The 2^63 count has to end in missing bytes, which rules out reserving
// room for it before reading.
TEST(RulesDataTest, BadVarintsAreRefused) {
  struct Case {
    Bytes bytes;
    DecodeError error;
  };
  const Case cases[] = {
      // 64-bit counts: at most 10 bytes, the 10th 0 or 1 (2^63 groups then run out of bytes).
      {{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x02}, DecodeError::BadVarint},
      {{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, DecodeError::BadVarint},
      {{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, DecodeError::UnexpectedEnd},
      // A 32-bit variant index: at most 5 bytes, the 5th at most 15.
      {{0x01, 0x80, 0x80, 0x80, 0x80, 0x10}, DecodeError::BadVarint},
      {{0x01, 0x80, 0x80, 0x80, 0x80, 0x0F}, DecodeError::UnknownVariant},
      {{0x01, 0x80}, DecodeError::UnexpectedEnd},
  };
  for (const auto& c : cases) {
    const auto d = decode(c.bytes);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error(), c.error) << error_name(c.error);
  }
}

// A cut inside a text must be noticed from its length before its UTF-8 is checked: "être" cut
// after its first byte would otherwise give BadUtf8.
TEST(RulesDataTest, ACutImageIsInvalidWhereverItIsCut) {
  const Bytes image = encode(full());
  for (std::size_t n = 0; n < image.size(); ++n) {
    const auto d = decode(std::span(image).first(n));
    ASSERT_FALSE(d) << n;
    EXPECT_EQ(d.error(), DecodeError::UnexpectedEnd) << n;
  }
}

TEST(RulesDataTest, BytesAfterTheLayoutAreIgnored) {
  Bytes image = encode(full());
  image.insert(image.end(), {0xFF, 0x02, 0xC3});
  const auto d = decode(image);
  ASSERT_TRUE(d);
  EXPECT_EQ(*d, full());
}

// Offsets of single values, found by writing the image up to them.
std::size_t case_insensitive_offset() {
  // Has to write the same values as one_rule(), up to and including the pattern "x"; the next byte
  // is the boolean.
  ImageWriter w;
  w.u64(1);  // one paragraph group
  w.u64(0);  // regular-expression group
  w.text("");
  w.u64(1);  // one rule
  w.text("x");
  return w.bytes.size();
}

RulesData one_empty_node() {
  RulesData d;
  d.graphs = {{"g", {NodeData{}}}};
  return d;
}

std::size_t jump_tag_offset() {
  ImageWriter w;
  w.u64(0);
  w.u64(0);
  w.u64(1);  // one graph
  w.text("g");
  w.u64(1);  // one node
  // Adding 9 holds only because the node is empty, each empty sequence taking one byte.
  return w.bytes.size() + 9;  // after its first nine sequences
}

TEST(RulesDataTest, InvalidBytesAreRefused) {
  struct Case {
    const char* what;
    Bytes bytes;
    DecodeError error;
  };
  Bytes bad_bool = encode(one_rule(0, 4));
  bad_bool[case_insensitive_offset()] = 0x02;
  Bytes bad_tag = encode(one_empty_node());
  bad_tag[jump_tag_offset()] = 0x02;
  // 0xC3 opens a two-byte sequence and "(" cannot continue it; the writer lets such a text
  // through, so the decoder is what refuses it.
  RulesData bad_text = one_rule(0, 4);
  std::get<RegexGroupData>(bad_text.paragraph_groups[0]).rules[0].pattern = "\xC3(";
  RulesData bad_arg;
  bad_arg.graph_actions = {{"a", {"#1", "", "", "-", "", {std::int64_t{1}}}}};
  Bytes bad_arg_bytes = encode(bad_arg);
  // The argument variant index, before its value and the four empty tables at the end.
  bad_arg_bytes[bad_arg_bytes.size() - 6] = 0x04;
  const Case cases[] = {
      {"02 for a boolean", bad_bool, DecodeError::BadBool},
      {"02 for an optional value", bad_tag, DecodeError::BadOptionalTag},
      {"a cut UTF-8 sequence", encode(bad_text), DecodeError::BadUtf8},
      {"group variant 2", {0x01, 0x02}, DecodeError::UnknownVariant},
      {"argument variant 4", bad_arg_bytes, DecodeError::UnknownVariant},
  };
  for (const auto& c : cases) {
    const auto d = decode(c.bytes);
    ASSERT_FALSE(d) << c.what;
    EXPECT_EQ(d.error(), c.error) << c.what;
  }
}

// The messages of a failed Rules::decode end with these names, and rules_test.cpp compares them
// whole.
TEST(RulesDataTest, ErrorsHaveFrenchNames) {
  EXPECT_EQ(error_name(DecodeError::UnexpectedEnd), "fin inattendue des données");
  EXPECT_EQ(error_name(DecodeError::BadBool), "booléen invalide");
}

}  // namespace
}  // namespace elvarin::grammar
