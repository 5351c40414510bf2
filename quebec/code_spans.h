// Pieces of a paragraph that are code rather than French: command options, paths, addresses,
// key=value pairs, identifiers with "_" or digits, text between backquotes. The regional check
// annotates nothing inside them (an English word in a command is no anglicism).
//
// Pure function on UTF-8 text, callable from any thread; an ill-formed byte is an ordinary
// character of its piece.
#ifndef ELVARIN_QUEBEC_CODE_SPANS_H_
#define ELVARIN_QUEBEC_CODE_SPANS_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace elvarin::quebec {

struct ByteSpan {
  std::size_t start;
  std::size_t end;  // excluded
};

// The code pieces of `paragraph` in text order, as byte spans. A piece is a run of characters
// between white space, rid of the punctuation that may close or open it in a sentence.
std::vector<ByteSpan> code_spans(std::string_view paragraph);

}  // namespace elvarin::quebec

#endif  // ELVARIN_QUEBEC_CODE_SPANS_H_
