/*
 * Times an engine on one text and prints the figures as they come. run_measure counts the words
 * once, repeats a full analysis with the cache cleared before each, then analyses a slightly
 * changed text without clearing it. The other functions format times and rates, prepare the
 * changed text and read the resident memory from /proc.
 */
#include "cli/measure.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "cli/input.h"
#include "cli/output.h"
#include "common/white_space.h"

namespace elvarin::cli {

namespace {

using std::chrono::nanoseconds;

// The whole part, then `digits` decimals with the trailing zeros removed.
std::string with_decimals(std::uint64_t value, std::uint64_t unit, int digits, std::string_view suffix) {
  std::string text = fmt::format("{}", value / unit);
  if (const std::uint64_t fraction = value % unit; fraction != 0) {
    // `unit` must be 10 to the power `digits`, or the padding puts the decimals in the wrong
    // place. For 1050 ns in µs: whole part 1, fraction 50, padded to « 050 », trimmed to « 05 »,
    // giving 1.05µs.
    std::string decimals = fmt::format("{:0{}}", fraction, digits);
    // The fraction is not zero here, so there is a digit other than 0 to find.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    text += '.';
    text += decimals;
  }
  text += suffix;
  return text;
}

nanoseconds since(std::chrono::steady_clock::time_point start) {
  const auto elapsed = std::chrono::duration_cast<nanoseconds>(std::chrono::steady_clock::now() - start);
  return elapsed.count() < 0 ? nanoseconds(0) : elapsed;
}

// Each line is shown as soon as its measurement ends.
void write(const std::string& text) {
  print(stdout, text);
  std::fflush(stdout);
}

// The findings of one analysis; no result (a cancelled call, never here) counts as none.
std::size_t analyse(const core::Engine& engine, std::string_view text) {
  const std::atomic<bool> never{false};
  const auto found = engine.analyze_text_cancellable(text, core::AnalysisOptions{}, never);
  return found ? found->size() : 0;
}

}  // namespace

std::string format_duration(nanoseconds duration) {
  const auto ns = static_cast<std::uint64_t>(std::max<std::int64_t>(duration.count(), 0));
  if (ns >= 1'000'000'000) return with_decimals(ns, 1'000'000'000, 9, "s");
  if (ns >= 1'000'000) return with_decimals(ns, 1'000'000, 6, "ms");
  if (ns >= 1'000) return with_decimals(ns, 1'000, 3, "µs");
  return fmt::format("{}ns", ns);
}

std::string words_per_second(std::size_t words, nanoseconds elapsed) {
  // Tested before the time, so a text without words gives « 0 » even when the measured time is
  // zero.
  if (words == 0) return "0";
  if (elapsed.count() <= 0) return "inf";
  const double seconds = static_cast<double>(elapsed.count()) / 1e9;
  return fmt::format("{:.0f}", static_cast<double>(words) / seconds);
}

std::size_t count_words(std::string_view text) { return split_white_space(text).size(); }

std::string with_changed_paragraph(std::string_view text) {
  std::string out(text);
  const std::size_t line_feed = out.find('\n');
  // Text after the first line feed keeps its content and just moves along: « A. », line feed, « B.
  // » becomes « A. Il sont venu. », line feed, « B. ».
  out.insert(line_feed == std::string::npos ? out.size() : line_feed, kChangedSentence);
  return out;
}

std::optional<std::uint64_t> parse_vm_rss(std::string_view status) {
  while (!status.empty()) {
    const std::size_t nl = status.find('\n');
    std::string_view line = status.substr(0, nl);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with("VmRSS:")) {
      const auto pieces = split_white_space(line);
      // « VmRSS: 1234 kB » splits into three pieces, the second being the number; a line with the
      // label alone gives no value.
      if (pieces.size() < 2) return std::nullopt;
      return parse_unsigned(pieces[1]);
    }
    if (nl == std::string_view::npos) break;
    status.remove_prefix(nl + 1);
  }
  return std::nullopt;
}

std::optional<std::uint64_t> rss_kib() {
  std::ifstream in("/proc/self/status", std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return parse_vm_rss(ss.str());
}

int run_measure(const core::Engine& engine, const Arguments& args, nanoseconds load) {
  const auto text = read_input(args.operand());
  if (!text) {
    std::fputs(fmt::format("Erreur de lecture : {}\n", text.error()).c_str(), stderr);
    return 1;
  }
  std::uint64_t repetitions = 1;
  if (const auto value = args.value_after("--repetitions")) repetitions = parse_unsigned(*value).value_or(1);
  const std::size_t words = count_words(*text);

  write(fmt::format("Chargement du moteur : {}\n", format_duration(load)));
  for (std::uint64_t n = 1; n <= repetitions; ++n) {
    // Without this, runs after the first could reuse cached results and would no longer time a
    // full analysis.
    engine.clear_cache();
    const auto start = std::chrono::steady_clock::now();
    const std::size_t findings = analyse(engine, *text);
    const nanoseconds elapsed = since(start);
    write(fmt::format("Analyse complète n° {} : {} — {} mots, {} diagnostics, {} mots/s\n", n, format_duration(elapsed),
                      words, findings, words_per_second(words, elapsed)));
  }
  // The changed text is built before the clock starts and the cache is left alone, so the figure
  // covers the analysis by itself, with whatever the earlier runs left cached.
  const std::string changed = with_changed_paragraph(*text);
  const auto start = std::chrono::steady_clock::now();
  analyse(engine, changed);
  write(fmt::format("Réanalyse après modification d'un paragraphe : {}\n", format_duration(since(start))));
  if (const auto kib = rss_kib())
    write(fmt::format("Mémoire résidente : {:.1f} Mio\n", static_cast<double>(*kib) / 1024.0));
  return 0;
}

}  // namespace elvarin::cli
