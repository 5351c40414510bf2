// Lays out a table read from conj.json as the image that ConjImage reads in place.
#include <algorithm>
#include <string_view>
#include <vector>

#include "common/little_endian.h"
#include "morph/conj_image.h"

namespace elvarin::morph::conj {
namespace {

// The sections' words and the pool, filled in layout order.
class Writer {
 public:
  void number(std::uint32_t v) { append_le32(words_, v); }
  // Writes a text as two numbers, its offset and its length, both counted in bytes. The offset is
  // measured from the start of the pool and must be taken before the bytes are appended. On an
  // empty pool, "ab" then "c" give (0, 2) and (2, 1).
  void text(std::string_view t) {
    number(static_cast<std::uint32_t>(pool_.size()));
    number(static_cast<std::uint32_t>(t.size()));
    pool_.insert(pool_.end(), t.begin(), t.end());
  }
  std::vector<unsigned char> finish(const std::vector<std::uint32_t>& header) {
    // The array behind the literal ends with a zero byte, which the -1 leaves out, so eight bytes
    // are copied.
    std::vector<unsigned char> out(std::begin("ELCONJUG"), std::end("ELCONJUG") - 1);
    append_le32(out, ConjImage::kVersion);
    // The size covers the whole image, including itself. At this point `out` holds 12 bytes, and
    // the 2 stands for the size and the pool length, which are written around the header. A header
    // of 9 numbers thus puts the words at byte 12 + 4 * 11 = 56.
    const std::size_t size = out.size() + 4 * (header.size() + 2) + words_.size() + pool_.size();
    append_le32(out, static_cast<std::uint32_t>(size));
    for (const std::uint32_t h : header) append_le32(out, h);
    append_le32(out, static_cast<std::uint32_t>(pool_.size()));
    out.insert(out.end(), words_.begin(), words_.end());
    out.insert(out.end(), pool_.begin(), pool_.end());
    return out;
  }

 private:
  std::vector<unsigned char> words_;
  std::vector<unsigned char> pool_;
};

// The keys in byte order, whatever order the map iterates in. They are views into the map, which
// must stay unchanged while they are used.
template <typename Map>
std::vector<std::string_view> sorted_keys(const Map& map) {
  std::vector<std::string_view> keys;
  keys.reserve(map.size());
  for (const auto& [key, value] : map) keys.emplace_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

std::vector<unsigned char> write_image(const ConjData& data) {
  Writer w;
  for (const std::string& code : data.vtyps) w.text(code);
  for (const TagRow& row : data.tag_rows)
    for (const std::uint16_t t : row) w.number(t);
  // Counts the entries of the objects already passed, so each object records where its own begin.
  // Sizes 2, 0 and 3 give (0, 2), (2, 0) and (2, 3).
  std::uint32_t entries = 0;
  for (const auto& column : data.patterns) {
    for (const PatternObject& object : column) {
      w.number(entries);
      w.number(static_cast<std::uint32_t>(object.size()));
      entries += static_cast<std::uint32_t>(object.size());
    }
  }
  // This pass must visit the objects in the same order as the one above, or the recorded starts
  // would point at other objects' entries.
  for (const auto& column : data.patterns) {
    for (const PatternObject& object : column) {
      for (const auto& [person, code] : object) {
        w.text(person);
        w.text(code);
      }
    }
  }
  const auto verbs = sorted_keys(data.verb_index);
  for (const std::string_view verb : verbs) {
    const VerbEntry& e = *find(data.verb_index, verb);
    w.text(verb);
    w.number(e.vtyp);
    w.number(e.tags);
  }
  const auto named = sorted_keys(data.verb_names);
  std::uint32_t derived = 0;
  for (const std::string_view verb : named) {
    const auto count = static_cast<std::uint32_t>(find(data.verb_names, verb)->size());
    w.text(verb);
    w.number(derived);
    w.number(count);
    derived += count;
  }
  // The words follow in the order of `named`, which the starts and counts just written assume.
  for (const std::string_view verb : named)
    for (const std::string& word : *find(data.verb_names, verb)) w.text(word);

  // Built last because `derived` and `entries` are totals known only after the passes above.
  std::vector<std::uint32_t> header = {static_cast<std::uint32_t>(data.vtyps.size()),
                                       static_cast<std::uint32_t>(data.tag_rows.size()),
                                       static_cast<std::uint32_t>(verbs.size()),
                                       static_cast<std::uint32_t>(named.size()),
                                       derived,
                                       entries};
  for (const auto& column : data.patterns) header.push_back(static_cast<std::uint32_t>(column.size()));
  return w.finish(header);
}

}  // namespace elvarin::morph::conj
