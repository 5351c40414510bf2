// Ibdawg::from_eldawg on arbitrary bytes: it refuses or loads, and whatever it loads can
// be walked and read (words, morphologies, case variants) without leaving its items.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/utf8.h"
#include "spell/ibdawg.h"

namespace {

bool is_scalar(char32_t c) { return c != 0 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The first words of the graph, depth first over character arcs, each read back.
void read_some_words(const elvarin::spell::Ibdawg& g) {
  const auto items = g.items();
  std::vector<std::pair<std::uint32_t, std::string>> stack{{0, ""}};
  for (int budget = 2000; !stack.empty() && budget > 0; --budget) {
    auto [node, word] = std::move(stack.back());
    stack.pop_back();
    if (g.is_final(node)) {
      g.morph_strict(word);
      g.get_morph(word);
      g.is_valid_token(word + "-" + word);
    }
    for (std::size_t i = node;; i += 2) {
      const std::uint32_t value = items[i] & g.arc_mask();
      if (value >= 1 && value <= g.info().n_char && is_scalar(g.chars_by_code()[value]) && word.size() < 64) {
        std::string next = word;
        elvarin::utf8::append(next, g.chars_by_code()[value]);
        stack.emplace_back(items[i + 1], std::move(next));
      }
      if (items[i] & g.last_arc_mask()) break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto graph = elvarin::spell::Ibdawg::from_eldawg({data, size});
  if (!graph) return 0;
  read_some_words(**graph);
  for (const char* w : {"a", "A", "AB", "Ab", "aB", "l'a", "a-b", "\xC3\xA9"}) {
    (*graph)->is_valid_token(w);
    (*graph)->get_morph(w);
  }
  return 0;
}
