/*
 * Checks two readers that fill caller-owned containers from a JSON object. read_members picks out
 * the named fields and skips the rest, while read refuses a member it was not given.
 */
#include "morph/fast_record.h"

#include <gtest/gtest.h>

namespace elvarin::morph::fast_record {
namespace {

struct Targets {
  Strings tags;
  IndexMap words;
};

// read_members of the two fields "tags" (strings) and "words" (word → index).
bool read_two(std::string_view document, Targets& t) {
  // Each field points into t, so a successful read leaves its values there; the container's type
  // sets the expected shape, a list for Strings and an object for IndexMap.
  const Field fields[] = {{"tags", &t.tags}, {"words", &t.words}};
  return read_members(document, fields);
}

TEST(FastRecord, ReadMembersSkipsTheOthersOfEveryKind) {
  const char* documents[] = {
      R"({"tags":["a","b"],"words":{"x":1}})",
      R"({"n":3,"tags":["a","b"],"f":-7,"words":{"x":1}})",
      R"({"o":{"p":[1,{"q":null}],"r":"s"},"tags":["a","b"],"l":[[true,false],-2],"words":{"x":1}})",
      // Stops once both are read: what follows is never looked at.
      R"({"tags":["a","b"],"words":{"x":1},"big":[1,2,3],"broken":)",
  };
  for (const char* document : documents) {
    Targets t;
    EXPECT_TRUE(read_two(document, t)) << document;
    EXPECT_EQ(t.tags, (Strings{"a", "b"})) << document;
    ASSERT_EQ(t.words.size(), 1u) << document;
    EXPECT_EQ(t.words.begin()->second, 1u) << document;
  }
}

// A repeated name is refused both among the members and inside "words".
TEST(FastRecord, ReadMembersRefusesAMissingOrMisshapenField) {
  const char* documents[] = {
      R"({"tags":["a"],"other":{"x":1}})",  // "words" missing
      R"({"tags":["a"],"words":["x"]})",    // "words" not an object
      R"({"tags":["a"],"tags":["b"],"words":{"x":1}})",
      R"({"tags":["a"],"words":{"x":1,"x":2}})",
      "[]",
  };
  // Just the return value is checked, so nothing here fixes what a refused read leaves in t.
  for (const char* document : documents) {
    Targets t;
    EXPECT_FALSE(read_two(document, t)) << document;
  }
}

// The members come in another order than the fields, which read accepts; the extra "n" alone makes
// the second call fail.
TEST(FastRecord, ReadRefusesAnyOtherMember) {
  Targets t;
  const Field fields[] = {{"tags", &t.tags}, {"words", &t.words}};
  EXPECT_TRUE(read(R"({"words":{"x":1},"tags":[]})", fields));
  Targets u;
  const Field more[] = {{"tags", &u.tags}, {"words", &u.words}};
  EXPECT_FALSE(read(R"({"words":{"x":1},"tags":[],"n":3})", more));
}

}  // namespace
}  // namespace elvarin::morph::fast_record
