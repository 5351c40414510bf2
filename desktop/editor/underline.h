// Underlines of the findings and the rule by which a range follows an edit.
//
// A range moves with the text when the edit lies before it, stays when the edit lies after
// it, and disappears when the edit touches it (or makes its word grow). The rule is the
// findings' own (desktop/model/shift_range.h), so the editor's underlines and highlighted
// finding stay in step with the application's stored findings.
// Value types and pure functions; any thread.
#ifndef ELVARIN_DESKTOP_EDITOR_UNDERLINE_H_
#define ELVARIN_DESKTOP_EDITOR_UNDERLINE_H_

#include "desktop/editor/text_util.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace elvarin::desktop::editor {

// The stroke drawn under a finding, numbered as the engine's categories.
enum class Stroke : std::uint8_t { Spelling = 0, Grammar = 1, Typography = 2, Style = 3, Regional = 4 };
inline constexpr int kStrokeCount = 5;

struct Underline {
  std::size_t start = 0;
  std::size_t end = 0;  // exclusive
  Stroke stroke = Stroke::Spelling;
  std::uint64_t key = 0;  // the finding's key in the application's list
  friend bool operator==(const Underline&, const Underline&) = default;
};

namespace underline {

// Where [start, end) stands after [change_start, change_end) was replaced by `inserted`;
// nullopt when the range must disappear.
std::optional<Range> shift_range(std::size_t start, std::size_t end, std::size_t change_start, std::size_t change_end,
                                 std::string_view inserted);

// shift_range on every entry, in place; entries that disappear are removed, order kept.
void shift_all(std::vector<Underline>& list, std::size_t change_start, std::size_t change_end,
               std::string_view inserted);

// Drops empty entries and those past `text_size`, then sorts stably by (start, end).
std::vector<Underline> normalized(std::vector<Underline> list, std::size_t text_size);

}  // namespace underline
}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_UNDERLINE_H_
