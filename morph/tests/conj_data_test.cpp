#include "morph/conj_data.h"

#include <gtest/gtest.h>

namespace elvarin::morph::conj {
namespace {

TEST(ConjData, Loads) {
  const ConjData& d = data();
  EXPECT_GT(d.verb_index.size(), 1000u);
}

}  // namespace
}  // namespace elvarin::morph::conj
