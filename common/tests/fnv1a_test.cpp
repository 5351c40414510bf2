#include "common/fnv1a.h"

#include <gtest/gtest.h>

namespace elvarin {
namespace {

// The published FNV-1a values: images written by one build are read by another.
TEST(Fnv1a, GivesThePublishedValues) {
  static_assert(fnv1a32("") == 0x811C9DC5u);
  EXPECT_EQ(fnv1a32("a"), 0xE40C292Cu);
  EXPECT_EQ(fnv1a32("foobar"), 0xBF9CF968u);
}

}  // namespace
}  // namespace elvarin
