/*
 * Runs elvarin-cli in a temporary folder and turns its JSON findings into values that table tests
 * can compare. A Cli creates its folders first, and each run passes them on as environment
 * variables, so a database or personal dictionary has to be written before the run that should
 * read it. check_rows sends the lines of a whole table through check_lines in one process, and
 * check_lines hands each finding back to the line it starts on. Departure names are looked up in
 * the README text of the source tree, apart from the program's run.
 */
#include "cli/tests/examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace elvarin::cli::examples {
namespace {

std::optional<std::string> optional_text(const nlohmann::json& value) {
  if (value.is_null()) return std::nullopt;
  return value.get<std::string>();
}

}  // namespace

Cli::Cli() {
  for (const char* sub : {"data", "home", "share", "config"}) std::filesystem::create_directories(dir_ / sub);
}

testing::Outcome Cli::run(const std::vector<std::string>& args, std::string_view input) {
  return run_with_env(args, input, {});
}

testing::Outcome Cli::run_with_env(const std::vector<std::string>& args, std::string_view input,
                                   const std::vector<std::string>& env) {
  // The caller's entries go after the defaults, and a repeated name stays in the list twice rather
  // than being replaced.
  std::vector<std::string> all{"PATH=/usr/bin:/bin", "ELVARIN_DATA=" + data_folder().string(),
                               "HOME=" + (dir_ / "home").string(), "XDG_DATA_HOME=" + (dir_ / "share").string(),
                               "XDG_CONFIG_HOME=" + (dir_ / "config").string()};
  all.insert(all.end(), env.begin(), env.end());
  // The counter gives each run an input file of its own, stdin-1, then stdin-2, so a later run
  // leaves earlier input in place.
  return testing::run_cli(args, file("stdin-" + std::to_string(++runs_), input), all);
}

std::vector<std::vector<Shown>> Cli::check_lines(std::span<const std::string> lines,
                                                 const std::vector<std::string>& options) {
  std::string text;
  std::vector<std::size_t> starts;  // byte and character offset of each line
  std::vector<std::size_t> char_starts;
  std::size_t chars = 0;
  for (const std::string& line : lines) {
    starts.push_back(text.size());
    char_starts.push_back(chars);
    text += line;
    text += '\n';
    // Counts every byte but UTF-8 continuation bytes (10xxxxxx), so a character counts once. After
    // a first line « Été », 5 bytes and 3 characters, the next line starts at byte 6 and character
    // 4.
    for (const char c : line) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    ++chars;
  }
  std::vector<std::string> args{"verifier", "-", "--json"};
  args.insert(args.end(), options.begin(), options.end());
  const testing::Outcome o = run(args, text);
  std::vector<std::vector<Shown>> out(lines.size());
  EXPECT_TRUE(o.status == 0 || o.status == 1) << o.err;
  // Without exceptions, broken JSON parses to a discarded value, which is no array and so ends in
  // the failure below, with the program's output shown.
  const nlohmann::json found = nlohmann::json::parse(o.out, nullptr, false);
  if (!found.is_array()) {
    ADD_FAILURE() << "verifier --json wrote no array: " << o.out << o.err;
    return out;
  }
  for (const nlohmann::json& f : found) {
    const std::size_t start = f.at("start").get<std::size_t>();
    const std::size_t line =
        static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), start) - starts.begin()) - 1;
    Shown s{.rule_id = f.at("rule_id"),
            .category = f.at("category"),
            .severity = f.at("severity"),
            .text = f.at("text"),
            .message = f.at("message"),
            .explanation = optional_text(f.at("explanation")),
            .url = optional_text(f.at("url")),
            .register_name = optional_text(f.at("register")),
            .suggestions = f.at("suggestions").get<std::vector<std::string>>(),
            .start_char = f.at("start_char").get<std::size_t>() - char_starts[line],
            .end_char = f.at("end_char").get<std::size_t>() - char_starts[line]};
    out[line].push_back(std::move(s));
  }
  return out;
}

std::filesystem::path Cli::file(std::string_view name, std::string_view bytes) const {
  const auto path = dir_ / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void Cli::install_database(std::string_view sql) const {
  dictionary::testing::write_database(data_folder() / "elvarin-fr-2026.sqlite", sql);
}

void Cli::write_personal_dictionary(std::string_view text) const {
  file("config/elvarin/personal-dictionary.txt", text);
}

bool Suggestions::matches(const std::vector<std::string>& list) const {
  const auto has = [&](const std::string& w) { return std::find(list.begin(), list.end(), w) != list.end(); };
  switch (kind) {
    case Kind::Exactly: return list == words;
    // The size test comes first because this form of std::equal reads as many items of list as
    // words has.
    case Kind::StartsWith: return list.size() >= words.size() && std::equal(words.begin(), words.end(), list.begin());
    case Kind::Holds: return std::all_of(words.begin(), words.end(), has);
    case Kind::HoldsNone: return std::none_of(words.begin(), words.end(), has);
  }
  return false;
}

void check_rows(Cli& cli, std::span<const FindingRow> rows, std::string_view readme,
                const std::vector<std::string>& options) {
  std::vector<std::string> lines;
  for (const FindingRow& r : rows) lines.push_back(r.line);
  const auto found = cli.check_lines(lines, options);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FindingRow& r = rows[i];
    SCOPED_TRACE(std::string(r.example) + " — " + r.line);
    if (!r.departure.empty()) {
      EXPECT_TRUE(departure_written(readme, r.departure)) << r.departure << " in " << readme;
    }
    const bool none = r.rule.empty() || r.rule.starts_with('!');
    // « !typo_* » becomes the prefix « typo_ » with none set; an empty rule stays empty and later
    // matches every finding on the text.
    std::string_view rule = r.rule.starts_with('!') ? r.rule.substr(1) : r.rule;
    const bool prefix = rule.ends_with('*');
    if (prefix) rule.remove_suffix(1);
    std::vector<Shown> on_text;
    for (const Shown& s : found[i]) {
      if (!r.text.empty() && s.text != r.text) continue;
      if (rule.empty() || (prefix ? s.rule_id.starts_with(rule) : s.rule_id == rule)) on_text.push_back(s);
    }
    if (none) {
      // front() is reached only when the expectation fails, so there is a finding to show.
      EXPECT_TRUE(on_text.empty()) << on_text.front().rule_id << " on « " << on_text.front().text << " »";
      continue;
    }
    // A fatal assertion: it leaves check_rows, so on_text[0] exists below and the rows after a
    // failing one go unchecked.
    ASSERT_EQ(on_text.size(), 1u) << "findings of the line: " << found[i].size();
    if (!r.severity.empty()) {
      EXPECT_EQ(on_text[0].severity, r.severity);
    }
    if (r.start_char) {
      EXPECT_EQ(on_text[0].start_char, *r.start_char);
    }
    if (r.suggestions) {
      EXPECT_TRUE(r.suggestions->matches(on_text[0].suggestions)) << ::testing::PrintToString(on_text[0].suggestions);
    }
  }
}

std::vector<Shown> of_rule(const std::vector<Shown>& line, std::string_view rule_prefix) {
  std::vector<Shown> out;
  for (const Shown& s : line)
    if (s.rule_id.starts_with(rule_prefix)) out.push_back(s);
  return out;
}

bool departure_written(std::string_view readme, std::string_view entry) {
  if (const std::size_t hash = entry.find('#'); hash != std::string_view::npos) {
    readme = entry.substr(0, hash);
    entry = entry.substr(hash + 1);
  }
  const std::string text = dictionary::testing::read_source_file(readme);
  // The line feed ties the match to the start of a row, and the closing backquote keeps « plain »
  // from matching « plain-ordinals ».
  return text.find("\n| `" + std::string(entry) + "` |") != std::string::npos;
}

bool build_tree_has_database() {
  return std::filesystem::exists(std::filesystem::path(ELVARIN_SOURCE_ROOT) / "build/data/elvarin-fr-2026.sqlite");
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  // A final line feed adds no empty line, but empty lines inside the text are kept.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace elvarin::cli::examples
