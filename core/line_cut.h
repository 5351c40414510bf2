// Where a paragraph too long to be checked at once is cut into parts: where a sentence ends as
// the grammar reads one, else between two words as the tokenizer reads them, else between two
// grapheme clusters. The desktop program cuts so that cancelling waits a bounded time, the
// command-line checker so that a line of any length is checked within a bounded memory (both
// through core/text_parts.h).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_CORE_LINE_CUT_H_
#define ELVARIN_CORE_LINE_CUT_H_

#include <cstddef>
#include <string_view>

#include "spell/tokenizer.h"

namespace elvarin::core {

// The end of the part of `paragraph` (one line, any bytes) that starts at `start` (0 or an
// end this gave before), when more than `bound` bytes of it are left; the next part starts
// there. In (start, start + bound]:
// - the end of the last sentence (common/sentences.h, the cut before a capital: after its
//   final signs, closing quotes and spaces of every kind) that ends in the second half;
// - else the start of the last token (of `tokenizer`: the paragraph's tokens from `start`)
//   after ordinary white space, not at a no-break space (U+00A0, U+2007, U+202F);
// - else, in a text of words joined by no-break spaces or quotes, the start of the last token;
// - else (one token longer than the bound) the last grapheme cluster boundary
//   (common/graphemes.h), else a character boundary.
// Never before a mark that joins the cluster before it.
std::size_t line_cut(std::string_view paragraph, std::size_t start, std::size_t bound,
                     const spell::tokenizer::Tokenizer& tokenizer);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_LINE_CUT_H_
