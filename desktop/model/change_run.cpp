#include "desktop/model/change_run.h"

#include <algorithm>

namespace elvarin::desktop {

std::optional<ChangeRun> ChangeRun::of(std::span<const TextChange> changes) {
  ChangeRun run;
  run.steps_.reserve(changes.size());
  std::int64_t delta = 0;
  std::uint64_t free_from = 0;  // where the next change may start, in the current text
  for (const TextChange& c : changes) {
    if (c.end < c.start || c.start < free_from) return std::nullopt;
    const auto start = static_cast<std::uint64_t>(static_cast<std::int64_t>(c.start) - delta);
    run.steps_.push_back({start, start + (c.end - c.start), delta, c});
    delta += static_cast<std::int64_t>(c.inserted.size()) - static_cast<std::int64_t>(c.end - c.start);
    free_from = c.start + c.inserted.size();
  }
  run.total_delta_ = delta;
  return run;
}

std::optional<ByteRange> ChangeRun::shift(ByteRange range) const {
  // Changes that end before the range only move it; those that start after it leave it.
  auto it = std::partition_point(steps_.begin(), steps_.end(), [&](const Step& s) { return s.end < range.start; });
  const std::int64_t before = it == steps_.end() ? total_delta_ : it->delta_before;
  std::optional<ByteRange> r = ByteRange{static_cast<std::uint64_t>(static_cast<std::int64_t>(range.start) + before),
                                         static_cast<std::uint64_t>(static_cast<std::int64_t>(range.end) + before)};
  for (; it != steps_.end() && it->start <= range.end; ++it) {
    r = shift_range(*r, it->change);
    if (!r) return std::nullopt;
  }
  return r;
}

}  // namespace elvarin::desktop
