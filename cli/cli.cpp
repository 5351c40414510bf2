#include "cli/cli.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "cli/input.h"
#include "cli/mail_command.h"
#include "cli/measure.h"
#include "cli/output.h"
#include "cli/report.h"
#include "cli/usage.h"
#include "cli/word_commands.h"
#include "common/process_exit.h"
#include "common/utf8.h"
#include "core/engine.h"

namespace elvarin::cli {

namespace {

using core::Engine;

// "verifier" checks a text a part of about 1 MiB at a time, a longer line cut into parts of
// at most 1 MiB, so that any accepted input is checked within a bounded memory.
constexpr core::PartLimits kVerifyParts{.paragraph_bytes = std::size_t{1} << 20, .run_bytes = std::size_t{1} << 20};

void print_usage(std::FILE* stream) {
  print(stream, usage_text());
  print(stream, "\n");
}

int run_verify(const Engine& engine, const Arguments& args) {
  const auto text = read_input(args.operand());
  if (!text) {
    print(stderr, fmt::format("Erreur de lecture : {}\n", text.error()));
    return 1;
  }
  const auto to_stdout = [](std::string_view piece) { print(stdout, piece); };
  const bool json = args.has("--json");
  std::optional<core::DiagnosticsJsonWriter> json_writer;
  std::optional<ReportWriter> report_writer;
  if (json) {
    json_writer.emplace(to_stdout);
  } else {
    report_writer.emplace(*text, to_stdout);
  }
  const core::AnalysisOptions options = verify_options(args);
  const std::atomic<bool> never{false};
  bool error = false;
  // Each part's findings are written before the next part is read.
  engine.analyze_text_in_parts(
      *text, options, kVerifyParts,
      [&](std::vector<core::Diagnostic> findings, std::size_t) {
        for (const core::Diagnostic& d : findings) {
          error = error || d.severity == core::Severity::Error;
          if (json) {
            json_writer->add(d);
          } else {
            report_writer->add(d);
          }
        }
      },
      never);
  if (json) {
    json_writer->finish();
    print(stdout, "\n");
  } else {
    report_writer->finish();
  }
  return error ? 1 : 0;
}

// Prints the answer of an information command, which always succeeds.
int answer(const std::string& text) {
  print(stdout, text);
  return 0;
}

// The commands that need an engine; the status, or none for an unknown command.
std::optional<int> dispatch(const Engine& engine, const Arguments& args, std::chrono::nanoseconds load) {
  const std::string_view command = args.command();
  // Words reach the lexicons, which expect UTF-8; file names stay as given.
  const std::string word = utf8::decode_lossy(args.operand());
  if (command == "verifier" || command == "check") return run_verify(engine, args);
  if (command == "definir" || command == "define") return answer(definitions_text(engine, word));
  if (command == "synonymes" || command == "synonyms" || command == "antonymes" || command == "antonyms")
    return answer(relations_text(engine, word, command.starts_with("ant") ? "ant" : "syn"));
  if (command == "conjuguer" || command == "conj") return answer(conjugation_text(engine, word));
  if (command == "analyser" || command == "analyze") return answer(analysis_text(engine, word));
  if (command == "mesurer" || command == "bench") return run_measure(engine, args, load);
  if (command == "provenance") return answer(provenance_text(engine));
  return std::nullopt;
}

}  // namespace

core::AnalysisOptions verify_options(const Arguments& args) {
  core::AnalysisOptions options;
  if (args.has("--international")) options.profile = core::Profile::International;
  if (args.has("--sans-style")) options.check_style = false;
  if (args.has("--sans-regional")) options.show_regional = false;
  if (const auto variant = args.value_after("--variante")) {
    if (*variant == "classique") {
      options.variant = core::SpellingVariant::Classic;
    } else if (*variant == "1990" || *variant == "rectifiee" || *variant == "rectifiée") {
      options.variant = core::SpellingVariant::Reform1990;
    }
  }
  return options;
}

namespace {

int run_command(std::vector<std::string> raw_args) {
  const Arguments args(std::move(raw_args));
  const std::string_view command = args.command();
  if (args.empty() || command == "-h" || command == "aide" || command == "--help") {
    print_usage(stdout);
    return 0;
  }
  if (command == "--version") {
    print(stdout, kVersionLine);
    return 0;
  }
  if (command == "anti-oubli") return run_anti_oubli(args);

  const auto start = std::chrono::steady_clock::now();
  auto engine = Engine::create({});
  const auto load = std::max(std::chrono::nanoseconds(0), std::chrono::steady_clock::now() - start);
  if (!engine) {
    print(stderr, fmt::format("Erreur : {}\n", engine.error().message()));
    return 1;
  }
  const auto status = dispatch(**engine, args, load);
  leave_to_process_exit(std::move(*engine));  // the command is done: the exit frees it faster
  if (status) return *status;
  print(stderr, fmt::format("Commande inconnue : {}\n\n", command));
  print_usage(stderr);
  return 2;
}

}  // namespace

int main(std::vector<std::string> args) {
  const int status = run_command(std::move(args));
  // An answer that did not reach its reader is a failure, whatever the command found.
  if (const auto error = flush_standard_output()) {
    print(stderr, *error + "\n");
    return 2;
  }
  return status;
}

}  // namespace elvarin::cli
