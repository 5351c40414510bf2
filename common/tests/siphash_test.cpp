#include "common/siphash.h"

#include <gtest/gtest.h>

#include <string>

namespace elvarin {
namespace {

std::string counting_bytes(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(i));
  return s;
}

// Reference vectors of SipHash-2-4 (key 00 01 … 0f, message 00 01 … n-1): they check the
// rounds, the key schedule and the tail block that SipHash-1-3 shares.
TEST(SipHash, MatchesTheReferenceVectors) {
  const std::uint64_t k0 = 0x0706050403020100ULL, k1 = 0x0f0e0d0c0b0a0908ULL;
  struct Case {
    std::size_t len;
    std::uint64_t hash;
  } cases[] = {
      {0, 0x726fdb47dd0e0e31ULL},
      {1, 0x74f839c593dc67fdULL},
      {7, 0xab0200f58b01d137ULL},
      {8, 0x93f5f5799a932462ULL},
  };
  for (const auto& c : cases) EXPECT_EQ(siphash(2, 4, k0, k1, counting_bytes(c.len)), c.hash) << c.len;
}

TEST(SipHash, OneThreeDependsOnRoundsKeysAndEveryByte) {
  const std::string msg = "dictionnaire";
  EXPECT_NE(siphash13(msg), siphash(2, 4, 0, 0, msg));
  EXPECT_NE(siphash13(msg), siphash13(msg, 1, 0));
  EXPECT_NE(siphash13(msg), siphash13("dictionnairf"));
  EXPECT_NE(siphash13(""), siphash13(std::string(1, '\0')));  // the length is hashed
  EXPECT_EQ(siphash13(msg), siphash13(std::string(msg)));
}

}  // namespace
}  // namespace elvarin
