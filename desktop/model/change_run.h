// A run of changes that follow each other left to right, as a replace-all makes them: each
// starts at or after the end of the text the previous one inserted (each change is given in
// the text that the previous ones left). Moving a range through the whole run costs one
// binary search instead of one step per change, and gives what shift_range through each
// change in turn gives.
// Value type; the changes' `inserted` views must outlive the run. Any thread.
#ifndef ELVARIN_DESKTOP_MODEL_CHANGE_RUN_H_
#define ELVARIN_DESKTOP_MODEL_CHANGE_RUN_H_

#include "desktop/model/shift_range.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace elvarin::desktop {

class ChangeRun {
 public:
  // The run, or nullopt when the changes do not follow each other left to right.
  static std::optional<ChangeRun> of(std::span<const TextChange> changes);
  // Where the range of the text before the run stands after it; nullopt when dropped.
  std::optional<ByteRange> shift(ByteRange range) const;

 private:
  struct Step {
    std::uint64_t start = 0;  // the change's place in the text before the run
    std::uint64_t end = 0;
    std::int64_t delta_before = 0;  // what the earlier changes added to the length
    TextChange change;              // as given: in the text the earlier ones left
  };
  std::vector<Step> steps_;
  std::int64_t total_delta_ = 0;
};

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_MODEL_CHANGE_RUN_H_
