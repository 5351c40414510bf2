// A SAX reader that fills simple table members straight from the bytes of a JSON object,
// without a document tree. It reads only the exact shape the generators write; for any
// other document it answers false and the caller falls back to the strict tree reader of
// common/json.h, which also gives the error message.
#ifndef ELVARIN_MORPH_FAST_RECORD_H_
#define ELVARIN_MORPH_FAST_RECORD_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "morph/string_map.h"

namespace elvarin::morph::fast_record {

using Strings = std::vector<std::string>;   // ["a", "b"]
using IndexMap = StringMap<std::uint32_t>;  // {"a": 0}
using StringLists = std::vector<Strings>;   // [["a", "b"], ["c"]]
using StringListMap = StringMap<Strings>;   // {"a": ["b", "c"]}

struct Field {
  std::string_view name;
  std::variant<Strings*, IndexMap*, StringLists*, StringListMap*> target;
};

// True when `document` is one object holding exactly these members (in any order), each
// of its kind, read whole into the targets. On false the targets hold partial data.
bool read(std::string_view document, std::span<const Field> fields);

// The same for a document that may hold other members (of the kinds sax_parse_plain
// takes) after or between these: they are skipped, and the reading stops once every field
// has been read, so that a look-up that needs the first members of a large table never
// reads the rest. The document is not checked past that point: for the compiled-in
// tables, which read() or the tree reader check whole elsewhere.
bool read_members(std::string_view document, std::span<const Field> fields);

}  // namespace elvarin::morph::fast_record

#endif  // ELVARIN_MORPH_FAST_RECORD_H_
