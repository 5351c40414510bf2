/*
 * Compares the bytes embedded in the program with the fixture file read at run time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "common/tests/embedded_fixture.h"

TEST(Embed, ReadsTheFileBackByteForByte) {
  std::ifstream in(EMBED_FIXTURE_PATH, std::ios::binary);
  ASSERT_TRUE(in);
  const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto embedded = embedded_fixture();
  ASSERT_FALSE(file.empty());
  // The sizes must agree first: std::equal with three iterators reads as many bytes from the file
  // as are embedded.
  ASSERT_EQ(embedded.size(), file.size());
  EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), file.begin()));
}
