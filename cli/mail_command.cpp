/*
 * Runs the pre-send checks on one message and prints what they find. The input goes from
 * read_input to core::read_message, then to the checks, whose alerts gather in one list; the
 * engine-based count joins it last. A reading failure ends the run with status 1 before any check,
 * whereas an engine that cannot be built costs just its own alert.
 */
#include "cli/mail_command.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "cli/input.h"
#include "cli/output.h"
#include "core/anti_oubli.h"
#include "core/data_location.h"
#include "core/engine.h"

namespace elvarin::cli {

namespace {

// The personal dictionary of the default configuration folder, when it is a regular file.
std::optional<std::filesystem::path> existing_personal_dictionary() {
  auto path = core::personal_dictionary_path();
  std::error_code ec;
  // The error_code overload reports a missing file as false instead of throwing.
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  return path;
}

// The uncorrected-errors alert, if any; an engine that cannot be built skips the check.
std::optional<core::Alert> uncorrected_errors(const core::Message& message) {
  auto engine =
      core::Engine::create({.data_path = std::nullopt, .personal_dictionary = existing_personal_dictionary()});
  if (!engine) {
    // Goes to the error stream so that JSON on the standard output stays parseable.
    print(stderr, fmt::format("Fautes restantes non vérifiées : {}\n", engine.error().message()));
    return std::nullopt;
  }
  return core::anti_oubli::uncorrected_errors(message, **engine);
}

}  // namespace

std::string alerts_text(std::span<const core::Alert> alerts) {
  if (alerts.empty()) return "Rien à signaler.\n";
  std::string text;
  for (const auto& alert : alerts) {
    text += "- " + alert.message;
    if (alert.text) text += fmt::format(" (« {} »)", *alert.text);
    text += '\n';
  }
  return text;
}

int run_anti_oubli(const Arguments& args) {
  const auto input = read_input(args.operand());
  if (!input) {
    print(stderr, fmt::format("Message illisible : {}\n", input.error()));
    return 1;
  }
  const auto message = core::read_message(*input);
  if (!message) {
    print(stderr, fmt::format("Message illisible : {}\n", message.error()));
    return 1;
  }
  auto alerts = core::anti_oubli::check(*message);
  if (!args.has("--sans-fautes"))
    if (auto alert = uncorrected_errors(*message)) alerts.push_back(std::move(*alert));

  print(stdout, args.has("--json") ? core::alerts_to_json(alerts) + "\n" : alerts_text(alerts));
  // Printing comes first, so the alerts are shown whatever the status. Warnings alone leave it at
  // 0; one Error among them makes it 1.
  const bool error = std::any_of(alerts.begin(), alerts.end(),
                                 [](const core::Alert& a) { return a.severity == core::Severity::Error; });
  return error ? 1 : 0;
}

}  // namespace elvarin::cli
