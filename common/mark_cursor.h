// The next occurrence of one mark in a text, for readers that pair an opening sign with the
// closing one after it (« », “ ”, the quotes of a manual page). Asked from positions that
// never go back, it reads the text once over, however many openings come before the closer:
// a forward search per opening mark read the rest of the paragraph each time, the square of
// its length on nested or unclosed marks.
//
// Holds a view of the text, which must outlive it. Not thread-safe; cheap to make one per call.
#ifndef ELVARIN_COMMON_MARK_CURSOR_H_
#define ELVARIN_COMMON_MARK_CURSOR_H_

#include <cstddef>
#include <string_view>

#include "common/search_work.h"

namespace elvarin {

class MarkCursor {
 public:
  // `mark` must not be empty. `work`, when given, is added the bytes each search reads (the
  // searches of several cursors may add to one).
  MarkCursor(std::string_view text, std::string_view mark, SearchWork* work = nullptr)
      : text_(text), mark_(mark), work_(work) {}

  // The first occurrence of the mark at or after `from`, or npos. A position before the last
  // one asked about searches again from there.
  std::size_t next(std::size_t from);

 private:
  std::string_view text_;
  std::string_view mark_;
  SearchWork* work_;
  bool known_ = false;
  std::size_t from_ = 0;   // the position last searched from
  std::size_t found_ = 0;  // the first occurrence at or after from_, or npos
};

}  // namespace elvarin

#endif  // ELVARIN_COMMON_MARK_CURSOR_H_
