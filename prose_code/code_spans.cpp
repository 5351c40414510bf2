#include "prose_code/code_spans.h"

#include <algorithm>

#include "prose_code/announced_names.h"
#include "prose_code/argument_letters.h"
#include "prose_code/bracketed_signs.h"
#include "prose_code/code_tuples.h"
#include "prose_code/code_words.h"
#include "prose_code/command_line_signs.h"
#include "prose_code/error_values.h"
#include "prose_code/format_string_quotes.h"
#include "prose_code/formula_markup.h"
#include "prose_code/formula_signs.h"
#include "prose_code/glued_dots.h"
#include "prose_code/glued_operations.h"
#include "prose_code/help_code.h"
#include "prose_code/inch_marks.h"
#include "prose_code/letter_ellipses.h"
#include "prose_code/listed_ellipses.h"
#include "prose_code/listed_names.h"
#include "prose_code/listed_signs.h"
#include "prose_code/man_page_quotes.h"
#include "prose_code/named_brackets.h"
#include "prose_code/named_code_words.h"
#include "prose_code/named_dashes.h"
#include "prose_code/number_formats.h"
#include "prose_code/output_tables.h"
#include "prose_code/punctuated_signs.h"
#include "prose_code/short_code_tokens.h"
#include "prose_code/synopsis_ellipses.h"
#include "prose_code/syntax_ellipses.h"
#include "prose_code/table_markup.h"

namespace elvarin::prose_code {

std::vector<CodeSpan> find_code_spans(std::string_view text, std::span<const spell::tokenizer::Token> tokens,
                                      const KnownWord& known) {
  Paragraph paragraph(text, known, tokens);
  std::vector<CodeSpan> out;
  // Each reader sees the spans the readers before it marked; its own go after them. The order
  // matters: a reader keeps off what an earlier one took.
  const auto so_far = [&]() -> const Paragraph& {
    paragraph.set_found(out);
    return paragraph;
  };
  const auto append = [&out](std::vector<CodeSpan> more) { out.insert(out.end(), more.begin(), more.end()); };
  const auto read = [&](CodeReader reader) { append(reader(so_far())); };
  read([](const Paragraph& p) { return man_page_quotes(p); });
  read(backquoted_code);
  read(code_words);
  read(redirected_strings);
  read(named_signs);
  // The letters of arguments see only the spans above; they go in after the tables' cells.
  std::vector<CodeSpan> letters = argument_letters(so_far());
  for (CodeReader reader :
       {argument_words, announced_names, listed_signs, punctuated_signs, named_dashes, inch_marks, error_values,
        named_brackets, named_code_words, letter_a_names, short_code_tokens, glued_operations, synopsis_ellipses,
        format_string_quotes, table_markup, output_table_cells})
    read(reader);
  append(std::move(letters));
  for (CodeReader reader : {command_line_signs, free_code_strings, unknown_words, listed_names, syntax_ellipses,
                            formula_signs, listed_ellipses, letter_ellipses, code_tuples, glued_dots, bracketed_signs,
                            number_format_code, formula_markup, help_code})
    read(reader);
  std::sort(out.begin(), out.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
  // Spans met from different starts may still overlap (a call over later chunks): merge them.
  std::vector<CodeSpan> merged;
  for (const CodeSpan& s : out) {
    if (!merged.empty() && s.start < merged.back().end) {
      merged.back().end = std::max(merged.back().end, s.end);
      continue;
    }
    merged.push_back(s);
  }
  return merged;
}

}  // namespace elvarin::prose_code
