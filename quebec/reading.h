// The readers behind QuebecLexicon::parse (internal).
#ifndef ELVARIN_QUEBEC_READING_H_
#define ELVARIN_QUEBEC_READING_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "quebec/lexicon.h"

namespace elvarin::quebec::reading {

// The keys of the lexicon table with their rows; `key_order` receives each key once, in
// table order, and `header` the header line. The rows are views into `text`. `utf8_known`:
// the text is known to be well-formed UTF-8, its lines are not checked again.
QuebecLexicon::EntryMap read_table(std::string_view text, std::vector<std::string>& key_order, std::string_view& header,
                                   bool utf8_known = false);

// The expression index of the entries whose word holds a space, lists in table order, then
// stably sorted by number of words, most first.
QuebecLexicon::ExpressionIndex index_expressions(const QuebecLexicon::EntryMap& entries,
                                                 const std::vector<std::string>& key_order);

// The context patterns, in file order.
std::vector<ContextPattern> read_patterns(std::string_view text);

// An unsigned decimal with an optional leading "+"; 0 when empty, not a number or too large.
std::uint32_t parse_sense_number(std::string_view text);

}  // namespace elvarin::quebec::reading

#endif  // ELVARIN_QUEBEC_READING_H_
