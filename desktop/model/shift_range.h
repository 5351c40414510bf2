// Keeping a byte range true to the text through one edit.
#ifndef ELVARIN_DESKTOP_MODEL_SHIFT_RANGE_H_
#define ELVARIN_DESKTOP_MODEL_SHIFT_RANGE_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace elvarin::desktop {

struct ByteRange {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  bool operator==(const ByteRange&) const = default;
};

// One change of the text: the bytes [start, end) of the text before it replaced by `inserted`.
struct TextChange {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  std::string_view inserted;
};

// The one change that turns `before` into `after` (both valid UTF-8): what lies between their
// common beginning and their common end, cut at character boundaries. `inserted` views
// `after`. An empty change (start = end, nothing inserted) when the texts are equal.
TextChange change_between(std::string_view before, std::string_view after);

// The range after the change, or none when it must be dropped: a range the change meets,
// a word that grew on either side, an empty range at or inside the change. A range wholly
// after the change moves by the change's length difference; one before it stays.
std::optional<ByteRange> shift_range(ByteRange range, const TextChange& change);

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_MODEL_SHIFT_RANGE_H_
