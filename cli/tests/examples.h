// The documented examples as a user meets them: elvarin-cli run as a process in folders of
// its own (no lexical database unless a test installs one, no personal dictionary, no
// configuration of the machine), its answers read back as the user sees them.
//
// Each test of these files is a table: one row per example, the expected value as the
// documented behaviour gives it. A row that the project answers otherwise names its entry in
// the departures list of the subsystem's README (`departure`), and asserts our answer; the
// tables check that every such entry is written down.
#ifndef ELVARIN_CLI_TESTS_EXAMPLES_H_
#define ELVARIN_CLI_TESTS_EXAMPLES_H_

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/tests/run_cli.h"
#include "dictionary/tests/fixture.h"

namespace elvarin::cli::examples {

// One finding as `verifier --json` writes it; character offsets from the start of its line.
struct Shown {
  std::string rule_id, category, severity, text, message;
  std::optional<std::string> explanation, url, register_name;
  std::vector<std::string> suggestions;
  std::size_t start_char = 0, end_char = 0;
};

class Cli {
 public:
  Cli();

  // The program with `args`, `input` as its standard input.
  testing::Outcome run(const std::vector<std::string>& args, std::string_view input = "");
  // The same with extra environment variables ("NAME=value").
  testing::Outcome run_with_env(const std::vector<std::string>& args, std::string_view input,
                                const std::vector<std::string>& env);

  // `verifier - --json` once on the lines joined by line feeds (each line is a paragraph of
  // its own): the findings of each line, in order. A program that fails fails the test.
  std::vector<std::vector<Shown>> check_lines(std::span<const std::string> lines,
                                              const std::vector<std::string>& options = {});

  // A file of the run's folder, written with these bytes; its path.
  std::filesystem::path file(std::string_view name, std::string_view bytes) const;
  // The lexical database, written from SQL where ELVARIN_DATA points (dictionary fixture tools).
  void install_database(std::string_view sql) const;
  // The personal dictionary that the mail check reads.
  void write_personal_dictionary(std::string_view text) const;

  const std::filesystem::path& folder() const { return dir_.path(); }
  std::filesystem::path data_folder() const { return dir_ / "data"; }

 private:
  dictionary::testing::TempDir dir_;
  int runs_ = 0;
};

// What a list of suggestions must hold.
struct Suggestions {
  enum class Kind { Exactly, StartsWith, Holds, HoldsNone };
  Kind kind = Kind::Exactly;
  std::vector<std::string> words;

  static Suggestions exactly(std::vector<std::string> w) { return {Kind::Exactly, std::move(w)}; }
  static Suggestions starting(std::vector<std::string> w) { return {Kind::StartsWith, std::move(w)}; }
  static Suggestions holding(std::vector<std::string> w) { return {Kind::Holds, std::move(w)}; }
  static Suggestions holding_none(std::vector<std::string> w) { return {Kind::HoldsNone, std::move(w)}; }
  bool matches(const std::vector<std::string>& list) const;
};

// One example of a finding: a checked line, a flagged text of it, and what it gets. The
// example's words give the documented value; a row with a `departure` holds our answer.
struct FindingRow {
  std::string_view example;
  std::string line;
  std::string text;  // empty: the whole line
  // The rule identifier (a beginning when it ends with "*"); after "!", no finding of that
  // rule; empty: no finding at all.
  std::string_view rule;
  std::optional<Suggestions> suggestions = std::nullopt;
  std::string_view departure = {};                       // the entry of the README's departures list
  std::string_view severity = {};                        // "Error", "Warning" or "Suggestion", when the row says
  std::optional<std::size_t> start_char = std::nullopt;  // in the line, when the row says
};

// Checks all the rows' lines at once (`verifier` with `options`), then each row: with a
// rule, exactly one finding of that rule on the text, with its severity, place and suggestions;
// with "!" or without a rule, no such finding on the text. A departure must be written in `readme`.
void check_rows(Cli& cli, std::span<const FindingRow> rows, std::string_view readme,
                const std::vector<std::string>& options = {});

// The findings of one rule family on one line: those whose rule identifier begins with
// `rule_prefix` ("spell" takes the four spelling rules).
std::vector<Shown> of_rule(const std::vector<Shown>& line, std::string_view rule_prefix);

// Whether `entry` names an entry of the departures list in the README at `readme` (a path
// from the repository root), or in the README that the entry names before a "#"
// ("spell/README.md#frequency-ranking"): the list's rows begin with the entry's name in
// backquotes.
bool departure_written(std::string_view readme, std::string_view entry);

// Whether the build tree holds a lexical database: the search reaches it last and it cannot
// be turned away, so tests of a run without database skip.
bool build_tree_has_database();

// The lines of a text, without their line feeds.
std::vector<std::string> lines_of(std::string_view text);

}  // namespace elvarin::cli::examples

#endif  // ELVARIN_CLI_TESTS_EXAMPLES_H_
