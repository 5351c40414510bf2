// Position maps: for each byte of a rewritten text, its position in the text it came from.
//
// Stored as runs, not one entry per byte: a run is a stretch of entries that either count
// up by one (bytes kept) or repeat one value (bytes a rewrite added); a paragraph of any
// length with k rewrites takes O(k) runs. Lookups bisect the runs.
#ifndef ELVARIN_GRAMMAR_POSMAP_H_
#define ELVARIN_GRAMMAR_POSMAP_H_

#include <cstddef>
#include <optional>
#include <vector>

namespace elvarin::grammar {

class PosMap {
 public:
  // The empty map: every lookup gives 0.
  PosMap() = default;
  // The map with these entries, one per byte of the described text plus one for its end.
  explicit PosMap(const std::vector<std::size_t>& entries);
  // The identity over a text of `length` bytes (length + 1 entries).
  static PosMap identity(std::size_t length);

  // The number of entries.
  std::size_t size() const { return size_; }
  // Every entry, in order (for tests and traces: as large as the text).
  std::vector<std::size_t> entries() const;
  // The number of runs the entries are stored in.
  std::size_t runs() const { return runs_.size(); }

  // The clamped lookup: the entry at p, the last entry past the end, 0 for an empty map.
  std::size_t operator()(std::size_t p) const;

  // Appends `count` entries: value, value + 1, … (`counting`) or value repeated.
  void append(std::size_t value, std::size_t count, bool counting);

  // After the bytes [s, e) of the described text became `length` bytes: those entries
  // are replaced by one per new byte, the old ones while they last, then the larger of
  // map(s) and map(e), so positions in and after a longer replacement stay in the span.
  void splice(std::size_t s, std::size_t e, std::size_t length);

 private:
  // Entries [at, next run's at): value + (p − at) when counting, else value.
  struct Run {
    std::size_t at;
    std::size_t value;
    bool counting;
  };
  // The entries [from, from + count) of this map, clamped like lookups, appended to `out`.
  void copy_entries(std::size_t from, std::size_t count, PosMap& out) const;
  std::size_t run_end(std::size_t i) const { return i + 1 < runs_.size() ? runs_[i + 1].at : size_; }

  std::vector<Run> runs_;
  std::size_t size_ = 0;
};

// An absent map is the identity.
inline std::size_t map_pos(const std::optional<PosMap>& map, std::size_t p) { return map ? (*map)(p) : p; }

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_POSMAP_H_
