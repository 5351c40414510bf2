// The start of every logical line of the editor's text: 0, then the offset after each line
// feed. A replacement updates only the entries it touches and shifts those after it, so an
// edit at the end of a 64 MiB text costs no scan of the text. UI thread only.
#ifndef ELVARIN_DESKTOP_EDITOR_LINE_INDEX_H_
#define ELVARIN_DESKTOP_EDITOR_LINE_INDEX_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace elvarin::desktop::editor {

// Lines of the text before and after one replacement: lines [first, first + old_count) gave
// way to [first, first + new_count).
struct LineSpan {
  std::size_t first = 0;
  std::size_t old_count = 1;
  std::size_t new_count = 1;
};

class LineIndex {
 public:
  LineIndex() = default;
  explicit LineIndex(std::string_view text) { reset(text); }

  void reset(std::string_view text);
  // [start, end) of the old text was replaced by `inserted`.
  LineSpan replace(std::size_t start, std::size_t end, std::string_view inserted);

  const std::vector<std::size_t>& starts() const { return starts_; }
  std::size_t count() const { return starts_.size(); }
  // The last line whose start is at most `offset`.
  std::size_t line_of(std::size_t offset) const;
  std::size_t start(std::size_t line) const { return starts_[line]; }
  // End of the line's text, its line feed excluded (`text_size` for the last line).
  std::size_t end(std::size_t line, std::size_t text_size) const {
    return line + 1 < starts_.size() ? starts_[line + 1] - 1 : text_size;
  }

 private:
  std::vector<std::size_t> starts_{0};
};

}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_LINE_INDEX_H_
