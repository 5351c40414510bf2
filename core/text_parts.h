// How a text is checked a part at a time, so that neither its findings nor the work between
// two looks at the cancel flag grow with it: runs of whole paragraphs, and each paragraph
// longer than a part cut into parts (core/line_cut.h). A part of a cut paragraph is read with
// some of its neighbours' text on each side, so that nothing at a cut reads as the edge of a
// line: it gives the findings that start in it, its neighbours those that start in theirs.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_CORE_TEXT_PARTS_H_
#define ELVARIN_CORE_TEXT_PARTS_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/part_limits.h"
#include "spell/tokenizer.h"

namespace elvarin::core {

// The text a part of a cut paragraph reads on each side of it, at most (less at a paragraph's
// edge): the words around a cut, and a sentence or two.
inline constexpr std::size_t kPartContextBytes = 1024;

// One part, in byte offsets of the text.
struct TextPart {
  std::size_t start = 0;  // the bytes whose findings it gives
  std::size_t end = 0;
  std::size_t read_start = 0;  // the bytes the engine reads for it
  std::size_t read_end = 0;
  // A part of a paragraph cut into parts: the paragraph (without its line end), and whether
  // this part is its first. Runs of whole paragraphs read exactly their bytes.
  bool cut = false;
  bool first_of_paragraph = false;
  std::size_t paragraph_start = 0;
  std::size_t paragraph_end = 0;
  friend bool operator==(const TextPart&, const TextPart&) = default;
};

// The parts of `text` in order: runs of whole paragraphs (core/paragraphs.h), line ends
// included, and the parts of each paragraph longer than `limits.paragraph_bytes`, which cover
// it without a gap and are each at most that long (a single character longer stays whole).
// The line end after a cut paragraph is in no part; every other byte is in exactly one. An
// empty text has none.
std::vector<TextPart> text_parts(std::string_view text, const PartLimits& limits,
                                 const spell::tokenizer::Tokenizer& tokenizer);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_TEXT_PARTS_H_
