// Corrupt compiled-in data stops the process with a fixed French message.
#ifndef ELVARIN_MORPH_FATAL_H_
#define ELVARIN_MORPH_FATAL_H_

#include <string_view>

namespace elvarin::morph {

// Writes "`table` invalide: `detail`" to standard error and aborts.
[[noreturn]] void fatal_invalid(std::string_view table, std::string_view detail);

}  // namespace elvarin::morph

#endif  // ELVARIN_MORPH_FATAL_H_
