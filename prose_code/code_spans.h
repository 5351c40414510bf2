// The code spans of one paragraph: the paragraph is cut once and handed to every reader of
// this library in turn; their spans are gathered, sorted by start and merged where they
// overlap.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_CODE_SPANS_H_
#define ELVARIN_PROSE_CODE_CODE_SPANS_H_

#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"
#include "spell/tokenizer.h"

namespace elvarin::prose_code {

// `tokens` are the paragraph's tokens (without markers); `known` decides UnknownWord spans and
// the other readers' French words. Byte ranges of `paragraph`, sorted by start, never
// overlapping.
std::vector<CodeSpan> find_code_spans(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens,
                                      const KnownWord& known);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_CODE_SPANS_H_
