// Edit distances of the suggestion search, over characters.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "spell/char_player.h"
#include "spell/str_transform.h"

namespace elvarin::spell::str_transform {
namespace {

// Words up to this length get the weighted distance, in a table on the stack.
constexpr std::size_t kWeightedMax = 40;

// A match found earlier by distance_sift4_chars: its position in each text, and whether it has
// already been charged as a transposition.
struct Offset {
  std::int64_t c1, c2;
  bool trans;
};

// Cell d[i][j] holds the cheapest way from the first i characters of s1 to the first j of s2. The
// table starts uninitialised, so row 0 and column 0 are filled first, and neither text may exceed
// kWeightedMax.
double weighted_dl(std::u32string_view s1, std::u32string_view s2) {
  std::array<std::array<double, kWeightedMax + 2>, kWeightedMax + 2> d;
  const std::size_t l1 = s1.size(), l2 = s2.size();
  for (std::size_t i = 0; i <= l1; ++i) d[i][0] = static_cast<double>(i);
  for (std::size_t j = 0; j <= l2; ++j) d[0][j] = static_cast<double>(j);
  for (std::size_t i = 1; i <= l1; ++i) {
    for (std::size_t j = 1; j <= l2; ++j) {
      const double c = char_player::distance_between_chars(s1[i - 1], s2[j - 1]);
      double v = std::min({d[i - 1][j - 1] + c, d[i][j - 1] + 1.0, d[i - 1][j] + 1.0});
      // A swap of neighbours costs c, the weight of the current pair: "ab" to "ba" costs 1 instead
      // of 2 when that pair has no table weight.
      if (i >= 2 && j >= 2 && s1[i - 1] == s2[j - 2] && s1[i - 2] == s2[j - 1]) v = std::min(v, d[i - 2][j - 2] + c);
      d[i][j] = v;
    }
  }
  return d[l1][l2];
}

// Unit weights, three rolling rows (the transposition looks two rows back).
std::uint64_t unit_dl(std::u32string_view s1, std::u32string_view s2) {
  const std::size_t l2 = s2.size();
  // The rows of the thread's previous call, reused: every candidate of a search is measured.
  thread_local std::vector<std::uint64_t> before, prev, cur;
  before.assign(l2 + 1, 0);
  prev.assign(l2 + 1, 0);
  cur.assign(l2 + 1, 0);
  // prev starts as row 0. The zeros in before are never read, since a transposition needs i >= 2
  // and by then before holds row 0.
  for (std::size_t j = 0; j <= l2; ++j) prev[j] = j;
  for (std::size_t i = 1; i <= s1.size(); ++i) {
    cur[0] = i;
    for (std::size_t j = 1; j <= l2; ++j) {
      const std::uint64_t c = s1[i - 1] == s2[j - 1] ? 0 : 1;
      std::uint64_t v = std::min({prev[j - 1] + c, cur[j - 1] + 1, prev[j] + 1});
      if (i >= 2 && j >= 2 && s1[i - 1] == s2[j - 2] && s1[i - 2] == s2[j - 1]) v = std::min(v, before[j - 2] + c);
      cur[j] = v;
    }
    // The two swaps rotate the rows without copying. The finished row ends up in prev, which is
    // why the result is read there, and an empty s1 gives l2.
    std::swap(before, prev);
    std::swap(prev, cur);
  }
  return prev[l2];
}

}  // namespace

// Approximates the distance by walking two cursors forward and counting matches, without a table.
// max_offset bounds how far a mismatch looks ahead.
std::uint64_t distance_sift4_chars(std::u32string_view s1, std::u32string_view s2, std::int64_t max_offset) {
  const auto l1 = static_cast<std::int64_t>(s1.size());
  const auto l2 = static_cast<std::int64_t>(s2.size());
  if (l1 == 0) return static_cast<std::uint64_t>(l2);
  if (l2 == 0) return static_cast<std::uint64_t>(l1);
  auto at1 = [&s1](std::int64_t i) { return s1[static_cast<std::size_t>(i)]; };
  auto at2 = [&s2](std::int64_t i) { return s2[static_cast<std::size_t>(i)]; };

  std::int64_t c1 = 0, c2 = 0, common = 0, run = 0, trans = 0;
  thread_local std::vector<Offset> offsets;  // reused like unit_dl's rows
  offsets.clear();
  while (c1 < l1 && c2 < l2) {
    if (at1(c1) == at2(c2)) {
      ++run;
      bool is_trans = false;
      for (std::size_t k = 0; k < offsets.size();) {
        Offset& o = offsets[k];
        if (c1 <= o.c1 || c2 <= o.c2) {
          // The two matches cross.
          is_trans = std::abs(c2 - c1) >= std::abs(o.c2 - o.c1);
          // The match with the larger shift is charged; an older one is marked so that it is not
          // charged twice.
          if (is_trans) {
            ++trans;
          } else if (!o.trans) {
            o.trans = true;
            ++trans;
          }
          break;
        }
        if (c1 > o.c2 && c2 > o.c1) {
          // Here k stays put, because erasing moves the next entry into its place.
          offsets.erase(offsets.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
          ++k;
        }
      }
      offsets.push_back({c1, c2, is_trans});
    } else {
      common += run;
      run = 0;
      // Both cursors restart from the smaller position, which lies inside both texts. For "abc"
      // and "xabc" with max_offset 2, i = 1 finds the "a" of s2, three characters match and the
      // result is 4 - 3 = 1.
      c1 = c2 = std::min(c1, c2);
      for (std::int64_t i = 0; i < max_offset && (c1 + i < l1 || c2 + i < l2); ++i) {
        if (c1 + i < l1 && at1(c1 + i) == at2(c2)) {
          // One less than the target, as the increments after the branch apply here too; a cursor
          // may briefly be -1, hence the signed type.
          c1 += i - 1;
          c2 -= 1;
          break;
        }
        if (c2 + i < l2 && at1(c1) == at2(c2 + i)) {
          c1 -= 1;
          c2 += i - 1;
          break;
        }
      }
    }
    ++c1;
    ++c2;
    if (c1 >= l1 || c2 >= l2) {
      common += run;
      run = 0;
      c1 = c2 = std::min(c1, c2);
    }
  }
  return static_cast<std::uint64_t>(std::max(l1, l2) - (common + run) + trans);
}

double distance_damerau_levenshtein_x_chars(std::u32string_view s1, std::u32string_view s2) {
  if (s1 == s2) return 0.0;
  // One text over the limit is enough to give the pair unit weights.
  if (s1.size() <= kWeightedMax && s2.size() <= kWeightedMax) return weighted_dl(s1, s2);
  return static_cast<double>(unit_dl(s1, s2));
}

std::uint64_t distance_damerau_levenshtein_chars(std::u32string_view s1, std::u32string_view s2) {
  return unit_dl(s1, s2);
}

}  // namespace elvarin::spell::str_transform
