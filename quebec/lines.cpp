/*
 * Cuts data lines at tabs and picks out those to pass over.
 */
#include "quebec/lines.h"

#include "common/split.h"
#include "common/utf8.h"
#include "common/white_space.h"
#include "quebec/text.h"

namespace elvarin::quebec::lines {

std::vector<std::string_view> fields(std::string_view line) { return split(line, '\t'); }

// A "#" after leading white space does not mark a comment.
bool skipped(std::string_view line) { return line.starts_with('#') || is_blank(line) || !utf8::is_valid(line); }

}  // namespace elvarin::quebec::lines
