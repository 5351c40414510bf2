#include "prose_code/listed_names.h"

#include <algorithm>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// An item of such a list: lower-case ASCII letters, digits and underscores, starting with a
// letter, with the list's comma glued after it or not.
struct Item {
  std::string_view word;
  bool comma = false;
};

bool item_word(std::string_view w) {
  return !w.empty() && ascii::lower(w.front()) &&
         std::all_of(w.begin(), w.end(), [](char c) { return ascii::lower(c) || ascii::digit(c) || c == '_'; });
}

Item item_of(std::string_view chunk) {
  Item it;
  if (chunk.ends_with(',')) {
    chunk.remove_suffix(1);
    it.comma = true;
  }
  if (item_word(chunk)) it.word = chunk;
  return it;
}

bool code_like(std::string_view w) {
  return std::any_of(w.begin(), w.end(), [](char c) { return ascii::digit(c) || c == '_'; });
}

bool joins(std::string_view chunk) { return chunk == "et" || chunk == "ou"; }

// The known words of the list starting at chunk `k`, appended to `out` when the list holds
// names of code; returns the chunk after the list.
std::size_t read_list(std::string_view p, std::span<const std::string_view> chunks, std::size_t k,
                      const KnownWord& known, std::vector<CodeSpan>& out) {
  std::vector<std::string_view> items;
  std::size_t i = k;
  for (;;) {
    const Item it = item_of(chunks[i]);
    if (it.word.empty()) break;
    items.push_back(it.word);
    ++i;
    if (it.comma && i < chunks.size()) continue;
    if (!it.comma && i + 1 < chunks.size() && joins(chunks[i])) {
      ++i;
      continue;
    }
    break;
  }
  if (items.size() < 2) return k + 1;
  const auto unknown = std::count_if(items.begin(), items.end(), [&](std::string_view w) { return !known(w); });
  const bool names = unknown >= 2 || std::any_of(items.begin(), items.end(), code_like);
  if (names)
    for (std::string_view w : items)
      if (known(w) && !code_like(w)) {
        const auto start = static_cast<std::size_t>(w.data() - p.data());
        out.push_back({start, start + w.size(), CodeKind::Identifier});
      }
  return std::max(i, k + 1);
}

}  // namespace

std::vector<CodeSpan> listed_names(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const std::span<const std::string_view> chunks = paragraph.words();
  const KnownWord& known = paragraph.known();
  std::vector<CodeSpan> out;
  for (std::size_t k = 0; k < chunks.size();) k = read_list(p, chunks, k, known, out);
  return out;
}

}  // namespace elvarin::prose_code
