// Runs of names of formats in straight quotes, listed with commas alone: « Pour les heures :
// "24h short", "24h long", "12h short", "12h long". », « "Standard (short)", …, "DD/MM/YY",
// "YYYY-MM-DD" ». The program reads such names as written; a French list of labels joins its
// last item with « et » or « ou », or holds no code.
//
// Pure functions; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_FORMAT_LISTS_H_
#define ELVARIN_PROSE_CODE_FORMAT_LISTS_H_

#include <cstddef>
#include <string_view>

namespace elvarin::prose_code {

// A run names formats from this many strings on: three labels may still be French.
inline constexpr std::size_t kMinFormatRun = 4;
// Each name of a format is short; a longer string is a phrase.
inline constexpr std::size_t kMaxFormatBytes = 24;

// Whether `between` (the text between two quoted strings) is a comma alone, maybe with blanks.
bool comma_gap(std::string_view between);

// Whether a piece of `inner` glues digits to letters, as the name of a format does (« 24h »).
bool format_shaped(std::string_view inner);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_FORMAT_LISTS_H_
