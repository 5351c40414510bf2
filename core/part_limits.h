// How long the parts are when a text is checked a part at a time (core/text_parts.h).
#ifndef ELVARIN_CORE_PART_LIMITS_H_
#define ELVARIN_CORE_PART_LIMITS_H_

#include <cstddef>
#include <limits>

namespace elvarin::core {

struct PartLimits {
  // A longer paragraph is cut into parts of at most this many bytes (at least 16).
  std::size_t paragraph_bytes = std::size_t{1} << 20;
  // Whole paragraphs go together until they reach this many bytes (the last run may be
  // shorter); kWholeRuns: as many as come between two cut paragraphs.
  std::size_t run_bytes = std::size_t{1} << 20;
  static constexpr std::size_t kWholeRuns = std::numeric_limits<std::size_t>::max();
};

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_PART_LIMITS_H_
