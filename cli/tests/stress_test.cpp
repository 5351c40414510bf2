// The whole engine under load: the shared corpora repeated past 300,000 words, analysed by 8
// workers with a morphology cache so small that it empties its shards all the time, so
// that entries vanish while other workers still read theirs; then "mesurer" as a process on
// one copy of the corpora. Meant for the sanitizer runs of CI, which catch what a plain run
// misses.
// Skipped when the corpora do not sit beside the repository.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/measure.h"
#include "cli/tests/run_cli.h"
#include "core/engine.h"

namespace elvarin::cli {
namespace {

constexpr std::size_t kMinWords = 300'000;
constexpr std::size_t kWorkers = 8;
// 16 shards of 4 words: nearly every look-up misses, and full shards are emptied under the
// other workers' feet.
constexpr std::size_t kShardEntries = 4;

std::filesystem::path corpus_folder() {
  const char* env = std::getenv("ELVARIN_SOURCE_ROOT");
  return std::filesystem::path(env != nullptr ? env : ELVARIN_SOURCE_ROOT) / "../shared/corpus";
}

// Both corpora, each ending with a line feed; empty when one is missing.
std::string corpora() {
  std::string text;
  for (const char* name : {"documentation-fr.txt", "technique-fr.txt"}) {
    std::ifstream in(corpus_folder() / name, std::ios::binary);
    if (!in) return {};
    std::stringstream ss;
    ss << in.rdbuf();
    text += ss.str();
    if (!text.ends_with('\n')) text += '\n';
  }
  return text;
}

struct Repeated {
  std::string text;
  std::size_t copies = 0;
  std::size_t copy_bytes = 0;
  std::size_t copy_chars = 0;
};

Repeated repeated_past(std::size_t words, const std::string& copy) {
  Repeated r{.text = {}, .copies = 0, .copy_bytes = copy.size(), .copy_chars = 0};
  for (unsigned char c : copy) r.copy_chars += (c & 0xC0) != 0x80;
  const std::size_t per_copy = count_words(copy);
  for (std::size_t n = 0; n < words; n += per_copy) {
    r.text += copy;
    ++r.copies;
  }
  return r;
}

// The findings of copy `k`, with offsets as if it stood alone.
std::vector<core::Diagnostic> findings_of_copy(const std::vector<core::Diagnostic>& all, const Repeated& r,
                                               std::size_t k) {
  std::vector<core::Diagnostic> out;
  const std::size_t begin = k * r.copy_bytes, end = begin + r.copy_bytes;
  for (core::Diagnostic d : all) {
    if (d.start < begin || d.start >= end) continue;
    d.start -= begin;
    d.end -= begin;
    d.start_char -= k * r.copy_chars;
    d.end_char -= k * r.copy_chars;
    out.push_back(std::move(d));
  }
  return out;
}

// The database places the program below sees in its own folders: only those of the build.
core::DataPlaces build_places() {
  const core::DataPlaces here = core::current_data_places();
  return {.env_data = std::nullopt,
          .executable_dir = here.executable_dir,
          .user_data = std::nullopt,
          .build_data = here.build_data};
}

std::vector<core::Diagnostic> analyse(const core::Engine& engine, std::string_view text) {
  return engine.analyze_text(text, core::AnalysisOptions{});
}

TEST(Stress, EvictingCacheUnderEightWorkersThenMeasureCommand) {
  const std::string copy = corpora();
  if (copy.empty()) GTEST_SKIP() << "corpus absent: " << corpus_folder();
  const Repeated text = repeated_past(kMinWords, copy);

  core::EngineHooks hooks;
  hooks.data_places = build_places();
  hooks.driver.workers = kWorkers;
  hooks.morph_cache_shard_entries = kShardEntries;
  const auto engine = core::Engine::create(core::EngineConfig{}, std::move(hooks));
  ASSERT_TRUE(engine.has_value());
  const auto first = analyse(**engine, text.text);
  (*engine)->clear_cache();
  const auto second = analyse(**engine, text.text);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first == second) << first.size() << " then " << second.size() << " findings";
  const auto reference = findings_of_copy(first, text, 0);
  for (std::size_t k = 1; k < text.copies; ++k)
    EXPECT_TRUE(findings_of_copy(first, text, k) == reference) << "copy " << k;

  // The program, with its default cache and its own workers, finds as many in one copy.
  const auto dir = std::filesystem::temp_directory_path() / ("elvarin-stress-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "empty");
  const auto file = dir / "texte.txt";
  std::ofstream(file, std::ios::binary) << copy;
  const std::string empty = (dir / "empty").string();
  const testing::Outcome o = testing::run_cli({"mesurer", file.string()}, file,
                                              {"PATH=/usr/bin:/bin", "ELVARIN_DATA=" + empty, "HOME=" + empty,
                                               "XDG_DATA_HOME=" + empty, "XDG_CONFIG_HOME=" + empty});
  std::filesystem::remove_all(dir);
  EXPECT_EQ(o.status, 0) << o.err;
  // "Analyse complète n° 1 : … — W mots, D diagnostics, … mots/s".
  const std::string counts = fmt::format("{} mots, {} diagnostics", count_words(copy), reference.size());
  EXPECT_NE(o.out.find("Analyse complète n° 1 : "), std::string::npos) << o.out;
  EXPECT_NE(o.out.find(counts), std::string::npos) << counts << "\n" << o.out;
  EXPECT_NE(o.out.find("Réanalyse après modification d'un paragraphe : "), std::string::npos) << o.out;
}

}  // namespace
}  // namespace elvarin::cli
