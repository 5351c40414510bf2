#include "common/mark_cursor.h"

namespace elvarin {

std::size_t MarkCursor::next(std::size_t from) {
  // Nothing between from_ and found_ is the mark, so the answer stands for any position up to it.
  if (known_ && from >= from_ && from <= found_) return found_;
  known_ = true;
  from_ = from;
  found_ = from >= text_.size() ? std::string_view::npos : text_.find(mark_, from);
  if (work_ != nullptr && from < text_.size())
    work_->bytes += (found_ == std::string_view::npos ? text_.size() : found_ + mark_.size()) - from;
  return found_;
}

}  // namespace elvarin
