// Shared helpers of the spelling tests: the images of the development lexicon, the
// lexicon source read back, and hand-made images.
#ifndef ELVARIN_SPELL_TESTS_DICTIONARY_FIXTURE_H_
#define ELVARIN_SPELL_TESTS_DICTIONARY_FIXTURE_H_

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "spell/ibdawg.h"
#include "spell/spelling_variant.h"

namespace elvarin::spell::testing {

std::vector<unsigned char> read_file(const std::string& path);

// The graph of the development lexicon for one variant, built by the build into
// ELVARIN_TEST_DICT_DIR; loaded once.
std::shared_ptr<const Ibdawg> dev_graph(SpellingVariant variant);

// Form → morphology strings in line order, of the lexicon lines the variant keeps.
std::map<std::string, std::vector<std::string>> expected_morphs(const std::string& lexicon_path,
                                                                SpellingVariant variant);

// Every word of a graph (depth first over character arcs) with its morph_strict list.
std::map<std::string, std::vector<std::string>> all_words(const Ibdawg& graph);

// An ELDAWG image of `header` (dumped as is) and `items` stored `width` bytes each.
std::vector<unsigned char> image_of(std::string_view header, const std::vector<std::uint32_t>& items,
                                    unsigned width = 3);

// A small sound graph holding the one word "a" (code 1), items and arcs `b` bytes wide:
// root → node 2 (final, stemming code nChar+1) → tag node 4 (tag nChar+2) → closing pair.
struct TinyGraph {
  nlohmann::ordered_json header;
  std::vector<std::uint32_t> items;
  std::uint32_t final_bit, last_bit;
  unsigned width;
  std::vector<unsigned char> image() const { return image_of(header.dump(), items, width); }
};
TinyGraph tiny_graph(unsigned b = 3);

// One deletion, insertion or substitution of a character turns one word into the other.
bool one_edit_apart(std::string_view a, std::string_view b);

}  // namespace elvarin::spell::testing

#endif  // ELVARIN_SPELL_TESTS_DICTIONARY_FIXTURE_H_
