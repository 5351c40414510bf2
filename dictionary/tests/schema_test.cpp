/*
 * Checks the two steps that turn a stored example chunk into records: inflate_raw unpacks the
 * bytes and decode_examples splits the text. They treat damage differently. A corrupt or oversized
 * stream gives nullopt as a whole, while a malformed record is skipped and its neighbours are
 * kept. The helpers rec and ex build the encoded record and the expected result, so that each test
 * states both sides.
 */
#include "dictionary/schema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>

#include "dictionary/tests/fixture.h"

namespace elvarin::dictionary::schema {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char US = kUnitSeparator;
constexpr char RS = kRecordSeparator;

// Joins the four fields in stored order: id, sense number, text, source. The numbers are passed as
// text so that tests can write malformed ones.
std::string rec(std::string_view id, std::string_view sense, std::string_view text, std::string_view source) {
  return std::string(id) + US + std::string(sense) + US + std::string(text) + US + std::string(source);
}

ExampleRecord ex(std::int64_t id, std::uint32_t sense, std::string text, std::optional<std::string> source = {}) {
  return ExampleRecord{id, sense, std::move(text), std::move(source)};
}

// The span does not own its bytes. Passing a temporary string is fine within one call expression,
// but a stored span would dangle.
std::span<const std::byte> bytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

TEST(DecodeExamples, EmptyTextsAndSeparatorsOnlyGiveNothing) {
  EXPECT_THAT(decode_examples(""), IsEmpty());
  // Three separators enclose only empty records, and these are ignored.
  EXPECT_THAT(decode_examples(std::string(3, RS)), IsEmpty());
}

TEST(DecodeExamples, RecordWithEmptySourceHasNoSource) {
  EXPECT_THAT(decode_examples(rec("12", "3", "Il pleut.", "")), ElementsAre(ex(12, 3, "Il pleut.")));
}

TEST(DecodeExamples, TrailingSeparatorChangesNothing) {
  const std::string text = rec("1", "1", "a", "s") + RS + rec("2", "2", "b", "");
  EXPECT_EQ(decode_examples(text + RS), decode_examples(text));
  EXPECT_THAT(decode_examples(text), ElementsAre(ex(1, 1, "a", "s"), ex(2, 2, "b")));
}

// Splitting stops after the third separator, so further ones belong to the source: "Hugo", the
// separator and "Odes" stay one string.
TEST(DecodeExamples, FifthFieldStaysInTheSource) {
  EXPECT_THAT(decode_examples(rec("5", "1", "t", std::string("Hugo") + US + "Odes")),
              ElementsAre(ex(5, 1, "t", std::string("Hugo") + US + "Odes")));
}

TEST(DecodeExamples, RecordsWithFewerThanFourFieldsAreSkipped) {
  // Records of three, two and one fields come before a complete one. That last record has an empty
  // text and sense 0, which shows that the number of fields matters and not whether they are
  // filled.
  const std::string text = std::string("1") + US + "1" + US + "trois champs" + RS + "1" + US + "1" + RS + "seul" + RS +
                           rec("7", "0", "", "");
  EXPECT_THAT(decode_examples(text), ElementsAre(ex(7, 0, "")));
}

// The id must fit a signed 64-bit integer and the sense an unsigned 32-bit one, so the cases sit
// on both sides of each limit. A leading plus and leading zeros are accepted. Spaces, trailing
// letters, a lone sign and the full-width digit make the record invalid.
TEST(DecodeExamples, NumberForms) {
  struct Case {
    std::string id, sense;
    bool kept;
  };
  const Case cases[] = {
      {"+12", "3", true},
      {"-12", "3", true},
      {"12", "+3", true},
      {"12", "-3", false},
      {" 3", "1", false},
      {"1", " 3", false},
      {"3a", "1", false},
      {"1", "3a", false},
      {"+", "1", false},
      {"1", "+", false},
      {"", "1", false},
      {"1", "", false},
      {"-", "1", false},
      {"1", "4294967295", true},
      {"1", "4294967296", false},
      {"9223372036854775807", "1", true},
      {"9223372036854775808", "1", false},
      {"-9223372036854775808", "1", true},
      {"-9223372036854775809", "1", false},
      {"1", "3 ", false},
      {"0x1", "1", false},
      {"１", "1", false},
      {"007", "007", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decode_examples(rec(c.id, c.sense, "t", "")).size(), c.kept ? 1u : 0u) << c.id << " / " << c.sense;
  // Also checks the parsed values, since the table above only counts whether a record was kept.
  EXPECT_THAT(decode_examples(rec("-12", "+3", "t", "")), ElementsAre(ex(-12, 3, "t")));
  EXPECT_THAT(decode_examples(rec("-9223372036854775808", "4294967295", "t", "")),
              ElementsAre(ex(std::numeric_limits<std::int64_t>::min(), 4294967295u, "t")));
}

TEST(DecodeExamples, DuplicatesAreKeptInOrder) {
  const std::string text =
      rec("1", "1", "premier", "") + RS + rec("1", "1", "premier", "") + RS + rec("1", "1", "x", "");
  EXPECT_THAT(decode_examples(text), ElementsAre(ex(1, 1, "premier"), ex(1, 1, "premier"), ex(1, 1, "x")));
}

TEST(DecodeExamples, BadRecordsDoNotHideTheOthers) {
  // The first record has a bad id and the last a negative sense, so only the one between them
  // remains.
  const std::string text = rec("x", "1", "a", "") + RS + rec("2", "1", "b", "") + RS + rec("3", "-1", "c", "");
  EXPECT_THAT(decode_examples(text), ElementsAre(ex(2, 1, "b")));
}

// The second argument keeps the records of one id. It is compared as a number, so "02" matches 2.
// The record "+2" matches as well but is dropped for its sense "x".
TEST(DecodeExamples, OneEntrysRecords) {
  const std::string text = rec("1", "1", "a", "") + RS + rec("2", "1", "b", "s") + RS + rec("+2", "x", "c", "") + RS +
                           rec("02", "3", "d", "");
  EXPECT_THAT(decode_examples(text, 2), ElementsAre(ex(2, 1, "b", "s"), ex(2, 3, "d")));
  EXPECT_THAT(decode_examples(text, 3), IsEmpty());
}

TEST(InflateRaw, RoundTripsARawStream) {
  const std::string text = "Le cheval galope dans la prairie.";
  EXPECT_EQ(inflate_raw(bytes(testing::deflate_raw(text))), text);
  // Even an empty text has a stream that marks its end, so the result is an empty string and not
  // nullopt.
  EXPECT_EQ(inflate_raw(bytes(testing::deflate_raw(""))), "");
}

TEST(InflateRaw, RejectsCorruptTruncatedAndWrappedStreams) {
  const std::string stream = testing::deflate_raw(std::string(5000, 'a') + "fin");
  EXPECT_EQ(inflate_raw(bytes(stream.substr(0, stream.size() / 2))), std::nullopt);
  // Losing a single byte is enough: output already produced is not returned when the end of the
  // stream is missing.
  EXPECT_EQ(inflate_raw(bytes(stream.substr(0, stream.size() - 1))), std::nullopt);
  // No input at all is a truncated stream, unlike the stream of an empty text.
  EXPECT_EQ(inflate_raw({}), std::nullopt);
  // The explicit length is needed because the literal begins with a NUL.
  EXPECT_EQ(inflate_raw(bytes(std::string("\x00\x01\x02\x03\x04", 5))), std::nullopt);
  // A zlib-wrapped stream (header 78 9C) is not a raw stream.
  EXPECT_EQ(inflate_raw(bytes(std::string("\x78\x9C\x4B\x04\x00\x00\x62\x00\x62", 9))), std::nullopt);
}

TEST(InflateRaw, BytesAfterTheEndOfTheStreamAreIgnored) {
  // The end is taken from the stream itself, so the size of the input does not have to match it.
  EXPECT_EQ(inflate_raw(bytes(testing::deflate_raw("abc") + "reste")), "abc");
}

TEST(InflateRaw, OutputBeyondTheCapCountsAsCorrupt) {
  const std::string big(100000, 'z');
  const std::string stream = testing::deflate_raw(big);
  // The cap is inclusive: 100000 bytes pass a cap of 100000, and with 99999 the whole output is
  // refused, not cut short.
  EXPECT_EQ(inflate_raw(bytes(stream), big.size()), big);
  EXPECT_EQ(inflate_raw(bytes(stream), big.size() - 1), std::nullopt);
  EXPECT_EQ(inflate_raw(bytes(stream), 0), std::nullopt);
}

TEST(InflateRaw, DefaultCapStopsAStreamThatInflatesBeyondIt) {
  const std::string bomb = testing::deflate_raw(std::string(kMaxInflatedChunk + 1, '\0'));
  // Confirms that the input stays small, so the refusal below can only come from the size of the
  // output.
  ASSERT_LT(bomb.size(), 64u * 1024);
  EXPECT_EQ(inflate_raw(bytes(bomb)), std::nullopt);
}

}  // namespace
}  // namespace elvarin::dictionary::schema
