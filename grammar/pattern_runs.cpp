/*
 * Combines sets of runs and turns them into weighed conditions, of which the cheapest is kept.
 */
#include "grammar/pattern_runs.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "common/utf8.h"
#include "grammar/literal_set.h"

namespace elvarin::grammar::pattern {

std::optional<Condition> as_condition(Runs runs, bool caseless) {
  std::vector<std::string>& v = runs.v;
  if (v.size() == 1) {
    if (v[0].empty()) return std::nullopt;
    // `v` refers into `runs`, so the cost must be taken before the move.
    const double cost = expected_cost(v, caseless);
    return Condition{std::move(runs), cost};
  }
  // Shortest first, so that any run which another could hold is already behind it: "cd", "ab",
  // "cab" becomes "ab", "cd", "cab", and "cab" is dropped because it holds "ab".
  std::sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  v.erase(std::unique(v.begin(), v.end()), v.end());
  if (v.empty() || v.front().empty()) return std::nullopt;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Only a shorter run can be held by a run (equal runs are gone).
    const bool holds_kept =
        std::any_of(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(kept),
                    [&](const std::string& k) { return k.size() < v[i].size() && v[i].find(k) != std::string::npos; });
    if (holds_kept) continue;
    // The test avoids moving a string onto itself, which could empty it.
    if (kept != i) v[kept] = std::move(v[i]);
    ++kept;
  }
  v.resize(kept);
  const double cost = expected_cost(v, caseless);
  return Condition{std::move(runs), cost};
}

// On equal costs the earlier condition stays.
void keep_cheaper(std::optional<Condition>& best, std::optional<Condition> c) {
  if (c && (!best || c->cost < best->cost)) best = std::move(c);
}

// The result has |a| × |b| runs, so callers must bound the sizes; an empty set on either side
// gives an empty set.
Runs cross(const Runs& a, const Runs& b) {
  Runs out;
  out.digits = a.digits || b.digits;
  out.v.reserve(a.v.size() * b.v.size());
  for (const std::string& x : a.v)
    for (const std::string& y : b.v) out.v.push_back(x + y);
  return out;
}

// Cuts by UTF-8 length, not by byte; an empty run stays empty.
Runs first_characters(const Runs& runs) {
  Runs out;
  out.digits = runs.digits;
  for (const std::string& r : runs.v)
    out.v.push_back(r.substr(0, r.empty() ? 0 : utf8::sequence_length(static_cast<unsigned char>(r[0]))));
  std::sort(out.v.begin(), out.v.end());
  out.v.erase(std::unique(out.v.begin(), out.v.end()), out.v.end());
  return out;
}

}  // namespace elvarin::grammar::pattern
