/*
 * Builds the paragraph that the readers share and answers what the checks ask of the spans:
 * overlap, spelling, masking.
 */
#include "prose_code/code_span.h"

#include <algorithm>

#include "common/no_destructor.h"
#include "common/sorted_spans.h"
#include "common/white_space.h"

namespace elvarin::prose_code {

namespace {

bool knows_nothing(std::string_view) { return false; }

// Paragraph keeps only a pointer to its KnownWord, so the default must be an object that lives on
// after the constructor returns.
const KnownWord& no_known_words() {
  static const NoDestructor<KnownWord> known(knows_nothing);
  return *known;
}

}  // namespace

Paragraph::Paragraph(std::string_view text) : Paragraph(text, no_known_words()) {}

Paragraph::Paragraph(std::string_view text, const KnownWord& known, std::span<const spell::tokenizer::Token> tokens)
    : text_(text), words_(split_white_space(text)), tokens_(tokens), known_(&known) {}

bool overlaps_code(std::span<const CodeSpan> spans, std::size_t start, std::size_t end) {
  return sorted_spans::overlaps(spans, start, end);
}

bool hides_spelling(CodeKind kind) { return kind != CodeKind::UnknownWord && kind != CodeKind::Label; }

std::string mask_code(std::string_view paragraph, std::span<const CodeSpan> spans) {
  std::string out(paragraph);
  // One underscore per byte, not per character, keeps later offsets valid: a two-byte « é »
  // becomes « __ ». Each span must lie within the text.
  for (const CodeSpan& s : spans)
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(s.start), out.begin() + static_cast<std::ptrdiff_t>(s.end),
              '_');
  return out;
}

}  // namespace elvarin::prose_code
