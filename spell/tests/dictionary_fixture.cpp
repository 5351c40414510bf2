/*
 * Gives the spelling tests two independent views of the same words: the graphs loaded from built
 * images, and the lexicon source parsed line by line. Both are returned as maps from form to
 * morphology strings, so a test can compare them directly. It also writes ELDAWG images byte by
 * byte, which lets a test spoil a header or an item before loading. The loaded development graphs
 * are the one state kept between calls.
 */
#include "spell/tests/dictionary_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "common/split.h"
#include "common/utf8.h"
#include "spell/chars.h"

namespace elvarin::spell::testing {
namespace {

// Depth-first walk in which one prefix buffer serves the whole recursion: each call must leave it
// as it found it. The walk ends because a node's last arc is flagged and the graph has no cycle.
void collect_words(const Ibdawg& g, std::uint32_t node, std::string& prefix,
                   std::map<std::string, std::vector<std::string>>& out) {
  const auto items = g.items();
  if (g.is_final(node)) out[prefix] = g.morph_strict(prefix);
  for (std::size_t i = node;; i += 2) {
    const std::uint32_t value = items[i] & g.arc_mask();
    // Larger codes are stemming codes and tags, which belong to the morphology and not to the
    // spelling.
    if (value >= 1 && value <= g.info().n_char) {
      const std::size_t len = prefix.size();
      utf8::append(prefix, g.chars_by_code()[value]);
      collect_words(g, items[i + 1], prefix, out);
      // Cuts back to the saved length, since a character may take several bytes in UTF-8.
      prefix.resize(len);
    }
    // Tested after the arc is used, because the flagged arc is itself part of the node.
    if (items[i] & g.last_arc_mask()) break;
  }
}

}  // namespace

std::vector<unsigned char> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<const Ibdawg> dev_graph(SpellingVariant variant) {
  static const std::vector<std::shared_ptr<const Ibdawg>> graphs = [] {
    std::vector<std::shared_ptr<const Ibdawg>> g;
    // The order must be that of the SpellingVariant values, since the variant is used as the index
    // below.
    for (const char* name : {"fr-allvars", "fr-classic", "fr-reform"}) {
      auto d = Ibdawg::from_eldawg(read_file(std::string(ELVARIN_TEST_DICT_DIR) + "/" + name + ".eldawg"));
      if (!d) throw std::runtime_error(d.error().debug());
      g.push_back(*d);
    }
    return g;
  }();
  return graphs[static_cast<std::size_t>(variant)];
}

std::map<std::string, std::vector<std::string>> expected_morphs(const std::string& lexicon_path,
                                                                SpellingVariant variant) {
  const auto bytes = read_file(lexicon_path);
  const std::string text(bytes.begin(), bytes.end());
  // The zero for the full variant matches no mark, so no line is dropped.
  const char left_out = variant == SpellingVariant::Classic ? 'R' : variant == SpellingVariant::Reform1990 ? 'C' : 0;
  std::map<std::string, std::vector<std::string>> out;
  for (std::string_view line : split(text, '\n')) {
    if (line.empty() || line.front() == '#') continue;
    const auto f = split(line, '\t');
    if (f.size() != 4) throw std::runtime_error("bad line: " + std::string(line));
    if (f[3].front() == left_out) continue;
    out[std::string(f[0])].push_back(">" + std::string(f[1]) + "/" + std::string(f[2]) + "/" + std::string(f[3]));
  }
  return out;
}

std::map<std::string, std::vector<std::string>> all_words(const Ibdawg& graph) {
  std::map<std::string, std::vector<std::string>> out;
  std::string prefix;
  collect_words(graph, 0, prefix, out);
  return out;
}

// Layout: 8 bytes of signature, header length on 4 bytes, header, item count on 4 bytes, then the
// items. Numbers are little-endian, and item bits beyond the width are dropped.
std::vector<unsigned char> image_of(std::string_view header, const std::vector<std::uint32_t>& items, unsigned width) {
  std::vector<unsigned char> out;
  auto put32 = [&out](std::uint64_t v) {
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<unsigned char>(v >> (8 * b)));
  };
  for (char c : std::string_view("ELDAWG1\n")) out.push_back(static_cast<unsigned char>(c));
  put32(header.size());
  out.insert(out.end(), header.begin(), header.end());
  put32(items.size());
  for (std::uint32_t v : items) {
    for (unsigned b = 0; b < width; ++b) out.push_back(static_cast<unsigned char>(v >> (8 * b)));
  }
  return out;
}

TinyGraph tiny_graph(unsigned b) {
  TinyGraph t;
  // With 3 bytes the final flag is 0x800000 and the last-arc flag 0x400000.
  t.final_bit = std::uint32_t{1} << (8 * b - 1);
  t.last_bit = std::uint32_t{1} << (8 * b - 2);
  t.width = b;
  t.header = {{"nItemBytes", b},
              {"nBytesArc", b},
              {"nChar", 1},
              {"nAff", 1},
              {"cStemming", "S"},
              {"sLangCode", "fr"},
              {"lArcVal", {"", "a", "0", ":N:m:s/*"}}};
  // Pairs of value and target, where a target is an index into this array. With 3 bytes: 0x400001
  // to 2, 0xC00002 to 4, 0x400003 to 6, then the closing pair.
  t.items = {1 | t.last_bit, 2, 2 | t.final_bit | t.last_bit, 4, 3 | t.last_bit, 6, t.last_bit, 0};
  return t;
}

bool one_edit_apart(std::string_view a, std::string_view b) {
  std::u32string x = to_chars(a), y = to_chars(b);
  if (x.size() < y.size()) std::swap(x, y);
  // Equal words are not one edit apart, and a length difference of two or more cannot be.
  if (x.size() > y.size() + 1 || x == y) return false;
  std::size_t i = 0;
  while (i < y.size() && x[i] == y[i]) ++i;
  const std::size_t skip = x.size() == y.size() ? 1 : 0;  // a substitution also skips y[i]
  // For "chats" and "chat", i is 4 and both rests are empty, so they match. For "ab" and "ba", the
  // rests are "b" and "a": swapping two letters is not one edit.
  return std::u32string_view(x).substr(i + 1) == std::u32string_view(y).substr(std::min(y.size(), i + skip));
}

}  // namespace elvarin::spell::testing
