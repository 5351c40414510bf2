// "mesurer": the engine's build time, cold analyses of a text, a re-analysis after one
// paragraph changed, and the resident memory.
#ifndef ELVARIN_CLI_MEASURE_H_
#define ELVARIN_CLI_MEASURE_H_

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "core/engine.h"

namespace elvarin::cli {

// The sentence with agreement errors put into the first paragraph for the re-analysis.
inline constexpr std::string_view kChangedSentence = " Il sont venu.";

// Runs the command on a built engine; `load` is how long building it took. Exit status.
int run_measure(const core::Engine& engine, const Arguments& args, std::chrono::nanoseconds load);

// In the largest unit that fits, with every significant decimal: 1.5s, 250ms, 12.345µs, 80ns.
std::string format_duration(std::chrono::nanoseconds duration);

// Words ÷ seconds without decimals; "inf" for a zero time.
std::string words_per_second(std::size_t words, std::chrono::nanoseconds elapsed);

// Maximal runs of characters that are not white space.
std::size_t count_words(std::string_view text);

// The text with the changed sentence before its first line feed, or at its end.
std::string with_changed_paragraph(std::string_view text);

// The resident memory in KiB from the text of /proc/self/status (its "VmRSS:" line).
std::optional<std::uint64_t> parse_vm_rss(std::string_view status);
// The same, read from /proc/self/status; none when it cannot be read.
std::optional<std::uint64_t> rss_kib();

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_MEASURE_H_
