/*
 * Builds and edits position maps held as sorted runs. New entries go through append, which merges
 * them into the last run where it can, and splice rebuilds the whole map from copied stretches of
 * the old one. Lookups clamp to the last entry.
 */
#include "grammar/posmap.h"

#include <algorithm>

namespace elvarin::grammar {

PosMap::PosMap(const std::vector<std::size_t>& entries) {
  for (std::size_t e : entries) append(e, 1, true);
}

PosMap PosMap::identity(std::size_t length) {
  PosMap map;
  map.append(0, length + 1, true);
  return map;
}

std::vector<std::size_t> PosMap::entries() const {
  std::vector<std::size_t> out;
  out.reserve(size_);
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const Run& r = runs_[i];
    for (std::size_t p = r.at; p < run_end(i); ++p) out.push_back(r.counting ? r.value + (p - r.at) : r.value);
  }
  return out;
}

std::size_t PosMap::operator()(std::size_t p) const {
  if (size_ == 0) return 0;
  p = std::min(p, size_ - 1);
  const auto after =
      std::upper_bound(runs_.begin(), runs_.end(), p, [](std::size_t q, const Run& r) { return q < r.at; });
  // The first run starts at 0 and the map is not empty, so `after` is never the first run.
  const Run& r = *(after - 1);
  return r.counting ? r.value + (p - r.at) : r.value;
}

void PosMap::append(std::size_t value, std::size_t count, bool counting) {
  if (count == 0) return;
  if (!runs_.empty()) {
    Run& last = runs_.back();
    const std::size_t length = size_ - last.at;
    // A run of one entry, or one appended entry, reads either way.
    const bool last_counts = last.counting || length == 1, last_repeats = !last.counting || length == 1;
    // A single entry takes its direction from what follows: 7 then 8 becomes a counting run, 7
    // then 7 a repeating one.
    const bool new_counts = counting || count == 1, new_repeats = !counting || count == 1;
    if (last_counts && new_counts && last.value + length == value) {
      last.counting = true;
      size_ += count;
      return;
    }
    if (last_repeats && new_repeats && last.value == value) {
      last.counting = false;
      size_ += count;
      return;
    }
  }
  runs_.push_back({size_, value, counting || count == 1});
  size_ += count;
}

// Splits runs where needed, giving each piece its value at `from`. An empty map supplies zeros, as
// its lookup does.
void PosMap::copy_entries(std::size_t from, std::size_t count, PosMap& out) const {
  if (size_ == 0) {
    out.append(0, count, false);
    return;
  }
  if (from < size_ && count > 0) {
    auto i = static_cast<std::size_t>(
        std::upper_bound(runs_.begin(), runs_.end(), from, [](std::size_t q, const Run& r) { return q < r.at; }) -
        runs_.begin() - 1);
    for (; i < runs_.size() && count > 0 && from < size_; ++i) {
      const Run& r = runs_[i];
      const std::size_t n = std::min(run_end(i) - from, count);
      out.append(r.counting ? r.value + (from - r.at) : r.value, n, r.counting);
      from += n;
      count -= n;
    }
  }
  out.append((*this)(size_ - 1), count, false);  // entries past the end: the last one
}

// Needs s <= e, as the subtraction is unsigned. On identity(5), splice(1, 3, 4) keeps 0, copies 1
// 2, adds 3 3 (the larger of map(1) and map(3)) and resumes with 3 4 5: eight entries for seven
// bytes and the end.
void PosMap::splice(std::size_t s, std::size_t e, std::size_t length) {
  const std::size_t old_length = e - s;
  const std::size_t beyond = std::max((*this)(s), (*this)(e));
  const std::size_t kept = std::min(length, old_length);
  const std::size_t cut = std::min(s, size_);
  const std::size_t resume = std::clamp(e, cut, size_);
  // A separate map, because the copies below still read the old runs.
  PosMap out;
  out.runs_.reserve(runs_.size() + 2);
  copy_entries(0, cut, out);
  copy_entries(s, kept, out);
  out.append(beyond, length - kept, false);
  copy_entries(resume, size_ - resume, out);
  *this = std::move(out);
}

}  // namespace elvarin::grammar
