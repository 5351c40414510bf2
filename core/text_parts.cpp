#include "core/text_parts.h"

#include "common/utf8.h"
#include "common/white_space.h"
#include "core/line_cut.h"
#include "core/paragraphs.h"

namespace elvarin::core {

namespace {

bool is_char_start(std::string_view text, std::size_t pos) {
  return pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}

// The white-space character at `pos` (a character start), if it is one: its length.
std::size_t white_at(std::string_view text, std::size_t pos) {
  const auto d = utf8::decode(text, pos);
  return d && is_white_space(d->cp) ? d->len : 0;
}

// Where a part that starts at `start` of the paragraph reads from: up to kPartContextBytes
// before, after the first white space there.
std::size_t read_start(std::string_view paragraph, std::size_t start) {
  if (start <= kPartContextBytes) return 0;
  std::size_t from = start - kPartContextBytes;
  while (!is_char_start(paragraph, from)) ++from;
  for (std::size_t pos = from; pos < start; ++pos)
    if (const std::size_t len = is_char_start(paragraph, pos) ? white_at(paragraph, pos) : 0) return pos + len;
  return from;
}

// Where a part that ends at `end` reads to: up to kPartContextBytes after, before the last
// white space there.
std::size_t read_end(std::string_view paragraph, std::size_t end) {
  if (paragraph.size() - end <= kPartContextBytes) return paragraph.size();
  std::size_t to = end + kPartContextBytes;
  while (!is_char_start(paragraph, to)) --to;
  for (std::size_t pos = to; pos > end; --pos)
    if (is_char_start(paragraph, pos) && white_at(paragraph, pos) != 0) return pos;
  return to;
}

}  // namespace

std::vector<TextPart> text_parts(std::string_view text, const PartLimits& limits,
                                 const spell::tokenizer::Tokenizer& tokenizer) {
  std::vector<TextPart> parts;
  const auto run = [&](std::size_t from, std::size_t to) {
    parts.push_back({.start = from, .end = to, .read_start = from, .read_end = to});
  };
  std::size_t run_start = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [paragraph, next] = paragraph_at(text, at);
    if (paragraph.text.size() <= limits.paragraph_bytes) {
      at = next;
      if (at - run_start >= limits.run_bytes) {
        run(run_start, at);
        run_start = at;
      }
      continue;
    }
    if (run_start < at) run(run_start, at);
    const std::string_view p = paragraph.text;
    const std::size_t base = paragraph.offset;
    for (std::size_t start = 0; start < p.size();) {
      const std::size_t end =
          p.size() - start > limits.paragraph_bytes ? line_cut(p, start, limits.paragraph_bytes, tokenizer) : p.size();
      parts.push_back({.start = base + start,
                       .end = base + end,
                       .read_start = base + read_start(p, start),
                       .read_end = base + read_end(p, end),
                       .cut = true,
                       .first_of_paragraph = start == 0,
                       .paragraph_start = base,
                       .paragraph_end = base + p.size()});
      start = end;
    }
    run_start = at = next;
  }
  if (run_start < text.size()) run(run_start, text.size());
  return parts;
}

}  // namespace elvarin::core
