/*
 * Tests sax_parse_plain against nlohmann's general parser. A recorder turns each event into text,
 * so two runs can be compared as strings, order and values included. It can also refuse a chosen
 * event, which shows that the parser stops there. Documents outside the plain parser's reach must
 * give false, even valid JSON such as 1.5.
 */
#include "common/json_sax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace elvarin::json {
namespace {

// Writes every event down, so that two parsers can be compared event by event; refuses
// the event numbered `refuse_at` (counting from 0), if any.
class Recorder final : public nlohmann::json_sax<Value> {
 public:
  explicit Recorder(int refuse_at = -1) : refuse_at_(refuse_at) {}
  std::string events;

  bool null() override { return add("null"); }
  bool boolean(bool b) override { return add(b ? "true" : "false"); }
  bool number_integer(number_integer_t n) override { return add("int " + std::to_string(n)); }
  bool number_unsigned(number_unsigned_t n) override { return add("uint " + std::to_string(n)); }
  // The source text is kept rather than the number, so no float formatting enters the comparison.
  bool number_float(number_float_t, const string_t& s) override { return add("float " + s); }
  bool string(string_t& s) override { return add("string " + s); }
  bool binary(binary_t&) override { return add("binary"); }
  // The announced size is recorded too, so both parsers must pass the same one.
  bool start_object(std::size_t n) override { return add("{" + std::to_string(n)); }
  bool key(string_t& k) override { return add("key " + k); }
  bool end_object() override { return add("}"); }
  bool start_array(std::size_t n) override { return add("[" + std::to_string(n)); }
  bool end_array() override { return add("]"); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool add(const std::string& e) {
    events += e + "\n";
    // The event is written before it is refused, so refusing event 3 leaves four lines. The
    // default -1 matches no event, as the count starts at 0.
    return count_++ != refuse_at_;
  }
  int refuse_at_;
  int count_ = 0;
};

std::string events_of_nlohmann(std::string_view text) {
  Recorder r;
  // The last argument makes the parser strict: text after the document is an error.
  EXPECT_TRUE(Value::sax_parse(text.begin(), text.end(), &r, nlohmann::detail::input_format_t::json, true)) << text;
  return r.events;
}

TEST(JsonSaxPlain, GivesTheEventsOfTheGeneralParser) {
  const char* const documents[] = {
      R"({"a":["x","y"],"b":{"k":0,"l":4294967296},"c":[[],["z"]],"d":{}})",
      " \t\r\n[ 1 , [ ] , { \"\" : \"\" } ]\n ",
      R"(["\"\\\/\b\f\n\r\t", "\u00e9\u20AC\ud83d\ude00", "é’😀", "\u0000"])",
      "18446744073709551615",
      R"("")",
  };
  for (const char* d : documents) {
    Recorder plain;
    EXPECT_TRUE(sax_parse_plain(d, plain)) << d;
    EXPECT_EQ(plain.events, events_of_nlohmann(d)) << d;
  }
}

TEST(JsonSaxPlain, RefusesWhatItDoesNotRead) {
  const std::string documents[] = {
      "",
      "   ",
      "{",
      "[1,]",
      "[1 2]",
      R"({"a" 1})",
      R"({"a":1,})",
      "{1:2}",
      "[1]x",
      "[1][2]",
      "tru",
      "[nul]",
      "truex",
      "-",
      "-01",
      "1.5",
      "-1.5",
      "1e3",
      "01",
      "18446744073709551616",
      "-9223372036854775809",  // beyond the reader
      "\"\x01\"",
      "\"\xff\"",
      R"("\x")",
      R"("\u12")",
      R"("\udc00")",
      R"("\ud800x")",
      R"("\ud800\u0041")",
      "\xEF\xBB\xBF[]",  // a byte-order mark
      std::string(128, '[') + std::string(128, ']'),
  };
  for (const std::string& d : documents) {
    Recorder r;
    EXPECT_FALSE(sax_parse_plain(d, r)) << d;
  }
  // One level less than the 128 refused above, so the pair fixes the depth limit at 127.
  Recorder shallow;
  EXPECT_TRUE(sax_parse_plain(std::string(127, '[') + std::string(127, ']'), shallow));
}

TEST(JsonSaxPlain, StopsWhenTheHandlerRefuses) {
  const std::string d = R"({"a":["x",{"b":[]}]})";
  const std::string all = events_of_nlohmann(d);
  // Lines equal events only because no string in this document holds a newline; here there are 11.
  const int count = static_cast<int>(std::count(all.begin(), all.end(), '\n'));
  // Each event is refused in turn, the closing brace included: the text is then read to its end,
  // yet the result must still be false.
  for (int i = 0; i < count; ++i) {
    Recorder r(i);
    EXPECT_FALSE(sax_parse_plain(d, r)) << i;
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), '\n'), i + 1) << i;
  }
}

}  // namespace
}  // namespace elvarin::json
