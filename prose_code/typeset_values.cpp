#include "prose_code/typeset_values.h"

#include <algorithm>
#include <array>

#include "common/ascii.h"
#include "common/mark_cursor.h"

namespace elvarin::prose_code {

namespace {

// A value is one short word.
constexpr std::size_t kMaxValueBytes = 16;
// Listed values are close to one another: « «v», «prix» ou «p» ».
constexpr std::size_t kMaxGapBytes = 12;

struct Marks {
  std::string_view open;
  std::string_view close;
};
constexpr auto kMarks = std::to_array<Marks>({{"\u00AB", "\u00BB"}, {"\u201C", "\u201D"}});
constexpr auto kLinkWords = std::to_array<std::string_view>({"et", "ou"});

struct Value {
  std::size_t start;  // the opening mark
  std::size_t end;    // past the closing mark
  std::string_view inner;
};

bool one_word(std::string_view s) {
  return !s.empty() && s.size() <= kMaxValueBytes &&
         std::all_of(s.begin(), s.end(), [](char c) { return ascii::letter(c) || ascii::digit(c); });
}

bool digits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), ascii::digit); }

// The one-word strings between the marks, in the order of the text.
std::vector<Value> values_of(std::string_view p, SearchWork* work) {
  std::vector<Value> out;
  for (const Marks& m : kMarks) {
    MarkCursor closing(p, m.close, work);
    for (std::size_t at = p.find(m.open); at != std::string_view::npos; at = p.find(m.open, at + 1)) {
      const std::size_t from = at + m.open.size();
      const std::size_t close = closing.next(from);
      if (close == std::string_view::npos) break;
      if (one_word(p.substr(from, close - from)))
        out.push_back({at, close + m.close.size(), p.substr(from, close - from)});
    }
  }
  std::sort(out.begin(), out.end(), [](const Value& a, const Value& b) { return a.start < b.start; });
  return out;
}

// Between two listed values: separators and link words only.
bool linked(std::string_view between) {
  if (between.size() > kMaxGapBytes) return false;
  for (std::size_t pos = 0; pos < between.size();) {
    const std::size_t end = std::min(between.find_first_of(" ,;/()", pos), between.size());
    if (end > pos && !ascii::one_of(kLinkWords, between.substr(pos, end - pos))) return false;
    pos = end + 1;
  }
  return true;
}

// Code by itself: digits, or a letter in parentheses (« («c») »).
bool code_alone(std::string_view p, const Value& v) {
  if (digits(v.inner)) return true;
  return v.inner.size() == 1 && v.start > 0 && p[v.start - 1] == '(' && v.end < p.size() && p[v.end] == ')';
}

}  // namespace

std::vector<CodeSpan> typeset_values(const Paragraph& paragraph, SearchWork* work) {
  const std::string_view p = paragraph.text();
  const std::vector<Value> values = values_of(p, work);
  std::vector<CodeSpan> out;
  for (std::size_t first = 0; first < values.size();) {
    std::size_t last = first;
    while (last + 1 < values.size() && linked(p.substr(values[last].end, values[last + 1].start - values[last].end)))
      ++last;
    // A list is code when one of its values is digits or a single letter.
    const bool list =
        last > first && std::any_of(values.begin() + first, values.begin() + last + 1,
                                    [](const Value& v) { return v.inner.size() == 1 || digits(v.inner); });
    for (std::size_t i = first; i <= last; ++i)
      if (list || code_alone(p, values[i])) out.push_back({values[i].start, values[i].end, CodeKind::Quoted});
    first = last + 1;
  }
  return out;
}

}  // namespace elvarin::prose_code
