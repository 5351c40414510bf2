// Rows of program output and of character tables left in a paragraph: cells of numbers, sizes,
// percentages and hexadecimal codes (« 128K... 256K- : 394 18097 6.2% », « 054 44 2C , 154 108
// 6C l »), or a run of such numbers inside prose (a table of figures that the extraction joined
// to the sentence before it). Their signs, letters and numbers are cells, not French: the
// typography and number rules would read « 2C , » as a space before a comma and « 18097 » as
// an amount to group.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_OUTPUT_TABLES_H_
#define ELVARIN_PROSE_CODE_OUTPUT_TABLES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The cells of such rows, as Identifier spans sorted by start; empty for a paragraph of prose.
std::vector<CodeSpan> output_table_cells(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_OUTPUT_TABLES_H_
